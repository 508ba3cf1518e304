#pragma once

#include "platform/cloud/Connection.h"

namespace orvane {

/// Names a document.
struct DocumentPath {
    QString collection, id;

    QString ToString() const { return collection + '/' + id; }
};

/// A document at one moment. Other devices wrote it, so read `data` with a JsonReader.
struct DocumentSnapshot {
    bool exists = false;
    /// An empty map when the document does not exist.
    Json data = Json::object();
    /// Grows with every change; a missing document has one too.
    qint64 version = 0;

    bool operator==(const DocumentSnapshot&) const = default;
};

/// One run of a transaction's body: what it read, and what it wants written.
struct Transaction {
    DocumentSnapshot snapshot;
    std::optional<Json> replacement;

    /// Replaces the whole document.
    void Set(Json data) { replacement = std::move(data); }
};

/// Keeps a listener running until it is reset or destroyed.
using ListenerRegistration = std::shared_ptr<void>;

/// The document database. Nothing is cached or queued: without a network a call fails.
class Documents : public QObject {
public:
    using Listener = std::function<void(const DocumentSnapshot&)>;

    explicit Documents(Connection& connection);

    Task<CloudResult<DocumentSnapshot>> Get(const DocumentPath& path);
    // A write completes once it is durable.
    Task<CloudStatus> Set(const DocumentPath& path, const Json& data);
    /// Merges nested maps key by key and replaces all else.
    Task<CloudStatus> Merge(const DocumentPath& path, const Json& data);
    Task<CloudStatus> Delete(const DocumentPath& path);
    /// The same, but only while the document is still at `version`: otherwise the answer is
    /// `conflict` and nothing is written. Gives the version that the write left.
    Task<CloudResult<qint64>> SetAt(const DocumentPath& path, const Json& data, qint64 version);
    Task<CloudResult<qint64>> MergeAt(const DocumentPath& path, const Json& data, qint64 version);

    /// Calls the listener with the present state, in a later frame, and then with each change. It
    /// outlasts a lost connection, after which it hears only of a state that it has not seen.
    [[nodiscard]] ListenerRegistration Listen(const DocumentPath& path, QObject* owner,
                                              Listener listener);
    /// Asks again for every listener's document, for which the rights may have changed.
    void ResumeListeners();

    /// Reads the document, runs `body(Transaction&)` and writes what that set, unless the document
    /// changed meanwhile: then it all starts again. `value` is the outcome of the body's last run,
    /// also when the transaction failed. The body may outlive its caller: capture values.
    template <class Body, class Outcome = std::invoke_result_t<Body, Transaction&>>
    Task<CloudResult<Outcome>> RunTransaction(const DocumentPath& path, Body body) {
        const auto outcome = std::make_shared<Outcome>();
        const auto running = Transact(path, [=](Transaction& run) { *outcome = body(run); });
        return Transform(running, this, [outcome](const CloudStatus& status) {
            return CloudResult<Outcome>{status, *outcome};
        });
    }

private:
    struct Watcher;
    struct RunningTransaction;

    Task<CloudStatus> Write(const DocumentPath& path, const char* kind, const Json& value);
    Task<CloudResult<qint64>> WriteAt(const DocumentPath& path, const char* kind, const Json& value,
                                      qint64 version);
    Task<CloudStatus> Transact(const DocumentPath& path, std::function<void(Transaction&)> body);
    void Attempt(const std::shared_ptr<RunningTransaction>& transaction);
    void Conclude(const std::shared_ptr<RunningTransaction>& transaction,
                  const CloudStatus& status);
    void RequestSnapshots(const QString& path);
    void StopListening(const std::shared_ptr<Watcher>& watcher);
    void Deliver(const Json& event);

    Connection& connection_;
    std::vector<std::shared_ptr<Watcher>> watchers_;
    Alarm listenAgain_;
};

}  // namespace orvane
