/*
 * Turns a user id into an invitation link and an incoming link back into the inviter's id. Both
 * directions rest on DeepLink: LongLink puts it right before the id, and OnDynamicLink cuts it
 * away again. Short links are kept per user id for the life of this component.
 */
#include "foundation/links/DynamicLinkHandler.h"

#include "multiplayer/MultiplayerHandler.h"
#include "platform/cloud/Cloud.h"
#include "platform/engine/Log.h"

namespace orvane {

void DynamicLinkHandler::Start() {
    Cloud::Instance->links.Listen(this, [this](const QString& link) { OnDynamicLink(link); });
}

void DynamicLinkHandler::GenerateDynamicLink(const QString& userId, LinkCallback callback) {
    StartRoutine(GenerateLink(userId, std::move(callback)));
}

// The id is taken by value because the caller's string may be gone once the routine has waited.
Routine DynamicLinkHandler::GenerateLink(QString userId, LinkCallback callback) {
    if (generatedShortLinks.contains(userId)) {
        Invoke(callback, generatedShortLinks.value(userId));
        co_return;
    }
    const auto shortening = Cloud::Instance->links.Shorten(LongLink(userId));
    AWAIT(shortening);
    if (!shortening.Result().Ok()) {
        Log::Error(
            "GetShortLinkAsync was canceled. No short invitation link could be made, so the "
            "long one is given.");
        // The long link is not stored, so the next request tries to shorten again.
        Invoke(callback, LongLink(userId));
        co_return;
    }
    const QString& link = shortening.Result().value;
    Log::Info("Generated short link " + link);
    // Two requests for one id may overlap; the first link to arrive stays.
    if (!generatedShortLinks.contains(userId)) generatedShortLinks[userId] = link;
    Invoke(callback, link);
}

QString DynamicLinkHandler::LongLink(const QString& userId) const {
    return BaseLink + "?afl=&amv=0&apn=" + BundleID + "&ibi=" + BundleID +
           "&ifl=&ipfl=&efr=1&isi=" + AppStoreID + "&link=" + DeepLink + userId;
}

void DynamicLinkHandler::OnDynamicLink(const QString& link) {
    Log::Info("Received dynamic link " + link);
    InviterUserId = QString(link).remove(DeepLink);
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    // The id stays in InviterUserId even when nothing can be sent now.
    if (InviterUserId.isEmpty() || !hub->IsConnected()) return;
    hub->SendUserDetailsToUser(InviterUserId);
    hub->AskUserDetails(InviterUserId);
}

}  // namespace orvane
