/*
 * Reads, writes and watches documents through requests on the shared connection. A versioned write
 * adds a "reads" entry, by which the server refuses the commit once the document has changed. A
 * transaction circles through Attempt and Conclude: read, run the body, commit against the version
 * read, and start over after a conflict. Listening goes by path: RequestSnapshots asks the server,
 * snapshots arrive as events, and Deliver hands them to that path's watchers. A new socket knows
 * of no listeners, so ResumeListeners asks again whenever one is opened.
 */
#include "platform/cloud/Documents.h"

#include <QSet>

#include "platform/engine/Log.h"

namespace orvane {
namespace {

// Of transactions that race, one wins each round, so this many can race and all count.
constexpr int kTransactionAttempts = 32;
constexpr double kFirstConflictPause = 0.02, kLongestConflictPause = 0.5;
constexpr double kListenAgainSeconds = 2;

CloudResult<DocumentSnapshot> SnapshotIn(const CloudAnswer& answer) {
    if (!answer.Ok()) return {{answer.error}};
    JsonReader in(answer.value);
    DocumentSnapshot snapshot{.exists = in.Bool("exists"), .version = in.Int64("version")};
    if (snapshot.exists) snapshot.data = in.Map("data");
    // An unreadable answer must never pass for a missing document, which callers would create.
    if (!in.Ok()) return {{cloud_error::kUnavailable}};
    return {{}, std::move(snapshot)};
}

// The kind is itself the key of the value: a merge gives {"writes": [{"path": "c/id", "merge":
// {...}}]}.
Json CommitOf(const QString& path, const char* kind, const Json& value) {
    return {{"writes", Json::array({Json{{"path", path}, {kind, value}}})}};
}

}  // namespace

struct Documents::Watcher {
    QString path;
    Listener listener;
    // Unset until the first delivery, so the first snapshot always differs from it, even that of a
    // missing document.
    std::optional<DocumentSnapshot> seen;
    bool stopped = false;
};

struct Documents::RunningTransaction {
    QString path;
    std::function<void(Transaction&)> body;
    Promise<CloudStatus> promise;
    int conflicts = 0;
    Alarm pause;
};

Documents::Documents(Connection& connection) : connection_(connection) {
    connection_.OnNewSocket.Subscribe(this, &Documents::ResumeListeners);
    connection_.OnEvent.Subscribe(this, [this](const QString& name, const Json& event) {
        if (name == "doc.snapshot") Deliver(event);
    });
}

Task<CloudResult<DocumentSnapshot>> Documents::Get(const DocumentPath& path) {
    return Transform(connection_.Request("doc.get", {{"path", path.ToString()}}), this, SnapshotIn);
}

Task<CloudStatus> Documents::Set(const DocumentPath& path, const Json& data) {
    return Write(path, "set", data);
}

Task<CloudStatus> Documents::Merge(const DocumentPath& path, const Json& data) {
    return Write(path, "merge", data);
}

Task<CloudStatus> Documents::Delete(const DocumentPath& path) {
    return Write(path, "delete", true);
}

Task<CloudStatus> Documents::Write(const DocumentPath& path, const char* kind, const Json& value) {
    return StatusOf(connection_.Request("doc.commit", CommitOf(path.ToString(), kind, value)),
                    this);
}

Task<CloudResult<qint64>> Documents::SetAt(const DocumentPath& path, const Json& data,
                                           qint64 version) {
    return WriteAt(path, "set", data, version);
}

Task<CloudResult<qint64>> Documents::MergeAt(const DocumentPath& path, const Json& data,
                                             qint64 version) {
    return WriteAt(path, "merge", data, version);
}

Task<CloudResult<qint64>> Documents::WriteAt(const DocumentPath& path, const char* kind,
                                             const Json& value, qint64 version) {
    const std::string name = path.ToString().toStdString();
    Json commit = CommitOf(path.ToString(), kind, value);
    // Keyed by the same path as the write, so the commit holds only for the version the caller
    // saw.
    commit["reads"][name] = version;
    const auto writing = connection_.Request("doc.commit", std::move(commit));
    return Transform(writing, this, [name](const CloudAnswer& answer) -> CloudResult<qint64> {
        if (!answer.Ok()) return {{answer.error}};
        const auto written =
            json::AsInt64(json::Field(json::Field(answer.value, "versions"), name));
        // Without it the next write could not say what it builds on.
        if (!written) return {{cloud_error::kUnavailable}};
        return {{}, *written};
    });
}

Task<CloudStatus> Documents::Transact(const DocumentPath& path,
                                      std::function<void(Transaction&)> body) {
    // Shared, because the callbacks of each round hold it after this method has returned.
    const auto transaction = std::make_shared<RunningTransaction>();
    transaction->path = path.ToString();
    transaction->body = std::move(body);
    Attempt(transaction);
    return transaction->promise.GetTask();
}

void Documents::Attempt(const std::shared_ptr<RunningTransaction>& transaction) {
    const auto reading = connection_.Request("doc.get", {{"path", transaction->path}});
    reading.Then(this, [this, transaction](const CloudAnswer& answer) {
        const auto read = SnapshotIn(answer);
        if (!read.Ok()) return Conclude(transaction, read);
        Transaction run{.snapshot = read.value};
        transaction->body(run);
        // A body that sets nothing ends the transaction as a success, without a commit.
        if (!run.replacement) return Conclude(transaction, {});
        Json commit = CommitOf(transaction->path, "set", *run.replacement);
        // The version comes from the very answer the body saw, so a change made while the body's
        // commit is under way shows up as a conflict.
        commit["reads"][transaction->path.toStdString()] = json::Field(answer.value, "version");
        connection_.Request("doc.commit", std::move(commit))
            .Then(this, std::bind_front(&Documents::Conclude, this, transaction));
    });
}

/// Only a conflict is tried again: after any other failure the write may have happened.
void Documents::Conclude(const std::shared_ptr<RunningTransaction>& transaction,
                         const CloudStatus& status) {
    // The counter rises only on a conflict. The 32nd one is handed to the caller as it is, so
    // there are at most 31 pauses.
    if (status.error != cloud_error::kConflict ||
        ++transaction->conflicts == kTransactionAttempts) {
        return transaction->promise.Resolve(status);
    }
    // The first pause is 0.01 to 0.02 seconds; from the sixth conflict on, 0.64 is cut to 0.5 and
    // the pause is 0.25 to 0.5. The next attempt reads the document afresh.
    transaction->pause.Set(
        BackOff(transaction->conflicts, kFirstConflictPause, kLongestConflictPause),
        Guard(this, [this, transaction] { Attempt(transaction); }));
}

ListenerRegistration Documents::Listen(const DocumentPath& path, QObject* owner,
                                       Listener listener) {
    const auto watcher =
        std::make_shared<Watcher>(Watcher{path.ToString(), Guard(owner, std::move(listener))});
    // Added before the request: if that has to dial, ResumeListeners already asks for this path
    // too, and Deliver drops the second, equal snapshot.
    watchers_.push_back(watcher);
    RequestSnapshots(watcher->path);
    // The pointer only fills the handle and is not owned by it. The work is in the deleter, which
    // runs when the last copy of the registration goes and holds the watcher until then.
    return {watcher.get(), Guard(this, [this, watcher](void*) { StopListening(watcher); })};
}

void Documents::ResumeListeners() {
    // Watchers of the same document share one request, so each path is asked for once.
    QSet<QString> paths;
    for (const auto& watcher : watchers_) paths.insert(watcher->path);
    for (const QString& path : paths) RequestSnapshots(path);
}

void Documents::RequestSnapshots(const QString& path) {
    const auto request = connection_.Request("doc.listen", {{"path", path}});
    request.Then(this, [this, path](const CloudAnswer& answer) {
        if (answer.IsTransient()) {
            // One alarm serves every path, as ResumeListeners asks for them all. After a lasting
            // refusal no alarm is set, but the watcher stays and is asked for again with the next
            // socket.
            listenAgain_.Set(kListenAgainSeconds, [this] { ResumeListeners(); });
        } else if (!answer.Ok()) {
            Log::Info(QString("Cannot listen to %1: %2").arg(path, answer.error));
        }
    });
}

void Documents::StopListening(const std::shared_ptr<Watcher>& watcher) {
    // Deliver may be walking a copy of the list that still holds this watcher; the flag keeps it
    // from being called there.
    watcher->stopped = true;
    std::erase(watchers_, watcher);
    const auto sharesPath = [&](const auto& other) { return other->path == watcher->path; };
    // The others on this path still need the server's snapshots, so only the last one to leave
    // ends them. Without a socket there is nothing to end.
    if (std::ranges::none_of(watchers_, sharesPath)) {
        connection_.Tell("doc.unlisten", {{"path", watcher->path}});
    }
}

void Documents::Deliver(const Json& event) {
    const auto snapshot = SnapshotIn({{}, event});
    if (!snapshot.Ok()) return;
    const QString path = JsonReader(event).Text("path");
    // Walks a copy, since a listener may start or stop listeners and so change watchers_ during
    // the loop.
    for (const auto& watcher : std::vector(watchers_)) {
        // After a reconnection the server sends the present state again; comparing it with `seen`
        // keeps an unchanged document from being reported twice.
        if (watcher->stopped || watcher->path != path || watcher->seen == snapshot.value) continue;
        watcher->seen = snapshot.value;
        watcher->listener(snapshot.value);
    }
}

}  // namespace orvane
