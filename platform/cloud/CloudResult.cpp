/*
 * Reduces raw server answers to one text or one error code, so a caller need not look into the
 * JSON.
 */
#include "platform/cloud/CloudResult.h"

namespace orvane {

Task<CloudResult<QString>> TextOf(const Task<CloudAnswer>& call, QObject* owner, std::string key) {
    return Transform(call, owner, [key](const CloudAnswer& answer) -> CloudResult<QString> {
        if (!answer.Ok()) return {{answer.error}};
        const QString text = JsonReader(answer.value).Text(key);
        // Passing an empty text on would look like success, so a missing one becomes a failure.
        if (text.isEmpty()) return {{cloud_error::kUnavailable}};
        return {{}, text};
    });
}

CloudAnswer FailureIn(const Json& answer) {
    const QString code = JsonReader(answer).Text("error");
    return {{code.isEmpty() ? cloud_error::kUnavailable : code}};
}

}  // namespace orvane
