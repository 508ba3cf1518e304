/*
 * Reads, writes and watches documents for one client. A commit is stored first and then published
 * as whole snapshots, which reach listeners through the broker. Forward decides by version and
 * read rights what a listener gets, so late or repeated snapshots do no harm. If the client is
 * behind, the newest snapshot is kept back for CatchUp, which runs when the socket has room again.
 */
#include "server/realtime/DocumentSession.h"

#include <charconv>

#include "server/realtime/Replies.h"

namespace orvane::server {
namespace {

constexpr size_t kMostListeners = 64;

/// The version comes first so that each listener can read it without parsing the document.
constexpr std::string_view kSnapshotStart = R"({"event":"doc.snapshot","version":)";

// The text must begin exactly with kSnapshotStart, which means that the snapshot's version has to
// follow the event name directly. VersionOf would otherwise read from the wrong place.
Payload SnapshotEvent(const Json& snapshot) {
    Json event = {{"event", "doc.snapshot"}};
    event.update(snapshot);
    return MakePayload(Dump(event));
}

// After the fixed start of a text such as {"event":"doc.snapshot","version":12,"a":1} the digits
// are read up to the comma, giving 12. The event must be at least as long as that start; if no
// number follows it, the result is 0.
int64_t VersionOf(const std::string& event) {
    int64_t version = 0;
    std::from_chars(event.data() + kSnapshotStart.size(), event.data() + event.size(), version);
    return version;
}

}  // namespace

void DocumentSession::Handle(const std::string& op, Fields& request, Reply reply) {
    // Handled before the path is read, because a commit is parsed as a whole and needs no path of
    // its own.
    if (op == "doc.commit") return Apply(request, std::move(reply));
    const std::string path = request.Name("path", 256);
    if (request.Failed()) return reply(request.Fault());
    if (op == "doc.get") return Get(path, std::move(reply));
    if (op == "doc.listen") return Listen(path, std::move(reply));
    if (op != "doc.unlisten") return reply(UnknownOperation());
    listeners_.erase(path);
    reply(Acknowledge());
}

void DocumentSession::DropForbiddenListeners() {
    std::erase_if(listeners_, [this](const auto& entry) { return !MayRead(entry.first); });
}

void DocumentSession::Get(const std::string& path, Reply reply) {
    services_.storage.Run(
        [this, accountId = accountId_, path]() -> Answer {
            const auto snapshot = services_.documents.Get(accountId, path);
            if (!snapshot) return snapshot.error();
            return snapshot->ToJson();
        },
        std::move(reply));
}

void DocumentSession::Apply(const Fields& request, Reply reply) {
    struct Notices {
        std::map<std::string, Payload> events;
        Json versions;
    };
    auto commit = Commit::Parse(request);
    if (!commit) return reply(commit.error());
    const auto write = [this, accountId = accountId_,
                        commit = std::move(*commit)]() -> Result<Notices> {
        const auto committed = services_.documents.Apply(accountId, commit);
        if (!committed) return committed.error();
        Notices notices{.versions = committed->versions};
        // Snapshots are made into events here, as part of the storage work, and keyed by the topic
        // on which Listen subscribes.
        for (const Snapshot& snapshot : committed->changed)
            notices.events[Documents::Key(snapshot.path)] = SnapshotEvent(snapshot.ToJson());
        return notices;
    };
    const auto announce = [this, reply](const Result<Notices>& notices) {
        if (!notices) return reply(notices.error());
        // The write is durable whatever the broker does now.
        const Json answer = {{"versions", notices->versions}};
        // The client is answered after the publishing, whatever its outcome, as a failure there
        // does not undo the commit.
        const Broker::Done published =
            AfterAll(notices->events.size(), [reply, answer](bool) { reply(answer); });
        for (const auto& [topic, event] : notices->events)
            services_.broker->Publish(topic, event, published);
    };
    // A node that is cut off from the broker does not write: other nodes' listeners would miss it.
    services_.broker->Flush(
        OrFail(reply, [this, write, announce] { services_.storage.Run(write, announce); }));
}

void DocumentSession::Listen(const std::string& path, Reply reply) {
    if (const Status allowed = MayRead(path); !allowed) return reply(allowed.error());
    // Listening again to a held path takes no new room, so it is allowed even at the limit.
    if (!listeners_.contains(path) && listeners_.size() >= kMostListeners) {
        return reply(Error{ErrorCode::TooLarge, "too many listeners"});
    }
    // Also receives the error when the subscription fails to open, so both failures remove the
    // listener.
    const auto start = [this, path, reply](const Answer& snapshot) {
        if (!snapshot) {
            listeners_.erase(path);
            return reply(snapshot);
        }
        Forward(path, SnapshotEvent(*snapshot), true);
        reply(Acknowledge());
    };
    // Listening comes before reading, so that no change falls between the two.
    DocumentListener& listener = listeners_[path];
    // Below any real version, so that even version 0 gets through, and a repeated doc.listen sends
    // the document again.
    listener.sentVersion = -1;
    listener.changes.emplace(services_.topics, Documents::Key(path),
                             [this, path](const Payload& event) { Forward(path, event); });
    listener.changes->Open(OrFail(start, [this, path, start] { Get(path, start); }));
}

void DocumentSession::Forward(const std::string& path, const Payload& event, bool asked) {
    // Notices of racing commits may overtake each other.
    DocumentListener& listener = listeners_.at(path);
    const int64_t version = VersionOf(*event);
    // If a change to version 8 arrives before the first read returns version 7, the 7 is skipped,
    // and the client does not go back in time. Rights are checked at each event because they may
    // have changed since Listen.
    if (version <= listener.sentVersion || !MayRead(path)) return;
    if (asked) {
        socket_.Send(event);
    } else if (!socket_.Relay(event, Origin::Followed)) {
        // Each snapshot is the whole document, so the newest is all that the client needs.
        if (!listener.missed || VersionOf(*listener.missed) < version) listener.missed = event;
        // sentVersion stays as it was, so that the snapshot kept back still counts as new when
        // CatchUp forwards it.
        return;
    }
    listener.sentVersion = version;
    // What was kept back is out of date once the same or a newer version has been sent.
    if (listener.missed && VersionOf(*listener.missed) <= version) listener.missed.reset();
}

void DocumentSession::CatchUp() {
    for (auto& [path, listener] : listeners_) {
        // The slot is emptied before forwarding. If the socket refuses again, Forward puts the
        // snapshot back for the next time. It neither adds nor removes listeners, so the loop may
        // go on.
        if (listener.missed) Forward(path, std::exchange(listener.missed, nullptr));
    }
}

// Judges by the account of this moment, unlike the storage work above, which uses the one that
// made the request.
Status DocumentSession::MayRead(const std::string& path) const {
    return services_.documents.Rules().Check(accountId_, Access::Read, path);
}

}  // namespace orvane::server
