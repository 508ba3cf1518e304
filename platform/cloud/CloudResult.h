#pragma once

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

namespace orvane {

/// Failures that clients act on. docs/protocol.md lists the server's other codes.
namespace cloud_error {
/// No answer, or none that could be read. The request may or may not have been carried out.
inline const QString kUnavailable = QStringLiteral("unavailable");
/// A later call made this one pointless.
inline const QString kCanceled = QStringLiteral("canceled");
inline const QString kUnauthenticated = QStringLiteral("unauthenticated");
inline const QString kConflict = QStringLiteral("conflict");
inline const QString kRateLimited = QStringLiteral("rate_limited");
}  // namespace cloud_error

/// How a call to the cloud ended. Every call ends.
struct CloudStatus {
    /// Empty when it completed.
    QString error;

    bool Ok() const { return error.isEmpty(); }
    bool IsCanceled() const { return error == cloud_error::kCanceled; }
    /// The same call may succeed later.
    bool IsTransient() const {
        return error == cloud_error::kUnavailable || error == cloud_error::kRateLimited;
    }
};

template <class T>
struct CloudResult : CloudStatus {
    T value{};
};

/// An answer of the server as it came.
using CloudAnswer = CloudResult<Json>;

/// For a call whose answer says nothing more than that it worked.
inline Task<CloudStatus> StatusOf(const Task<CloudAnswer>& call, QObject* owner) {
    return Transform(call, owner, [](const CloudStatus& status) { return status; });
}

/// For a call whose answer is the one text under `key`.
Task<CloudResult<QString>> TextOf(const Task<CloudAnswer>& call, QObject* owner, std::string key);

/// The failure that the server's answer names; "unavailable" when it names none.
CloudAnswer FailureIn(const Json& answer);

}  // namespace orvane
