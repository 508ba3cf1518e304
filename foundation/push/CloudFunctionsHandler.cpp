#include "foundation/push/CloudFunctionsHandler.h"

#include "platform/cloud/Cloud.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

QString PushSenderName() { return ProfileHandler::Instance->Profile.name; }

}  // namespace

void CloudFunctionsHandler::SendPushToAll() {
    if (AllowSendPushAll) Call("sendPush", {{"username", PushSenderName()}});
}

void CloudFunctionsHandler::SendPushToTokens(const QStringList& tokens) {
    if (!AllowSendPushRoom) return;
    // A device that never learnt its token has an empty one, for which the whole call would fail.
    std::vector<QString> known(tokens.begin(), tokens.end());
    std::erase(known, QString());
    Call("sendPushToTokens", {{"username", PushSenderName()}, {"tokens", known}});
}

void CloudFunctionsHandler::Call(const QString& function, const Json& payload) {
    Cloud::Instance->CallFunction(function, payload).Then(this, [](const CloudStatus& status) {
        Log::Info("Functions called");
        Log::Info("Result: " + (status.Ok() ? "completed" : status.error));
    });
}

}  // namespace orvane
