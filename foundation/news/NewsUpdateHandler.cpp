/*
 * Fetches a news document, keeps the items that suit the player and decides when the pop-up may
 * open. The request to show and the arrival of the document can come in either order:
 * ShowNewsUpdates remembers the request, and LoadNewsUpdate repeats it once the items are in.
 */
#include "foundation/news/NewsUpdateHandler.h"

#include "foundation/backend/ServerHandler.h"
#include "foundation/moregames/ui/MoreGamesUI.h"
#include "foundation/news/ui/NewsUpdateUI.h"
#include "foundation/options/OptionsUI.h"
#include "foundation/popups/PopupUI.h"
#include "platform/device/Http.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"
#include "profile/accounts/ui/RegistrationUI.h"
#include "profile/avatars/ui/AvatarsUI.h"
#include "profile/leaderboards/ui/LeaderboardUI.h"
#include "progression/events/ui/EventsUI.h"

namespace orvane {

void NewsUpdateHandler::FetchNewsUpdates(const QString& url) {
    // A failed download leaves the list absent, so a later call can try again.
    if (!NewsUpdates) StartRoutine(FetchFromServer(url));
}

Routine NewsUpdateHandler::FetchFromServer(QString url) {
    auto download = http::Get(url);
    AWAIT(download);
    if (download.Result().Ok()) {
        Read(download.Result().Text());
    } else {
        Log::Warning("The news cannot be fetched: " + download.Result().error + ".");
    }
}

void NewsUpdateHandler::Read(const QString& text) {
    if (const auto document = XmlNode::Parse(text)) LoadNewsUpdate(*document);
}

void NewsUpdateHandler::LoadNewsUpdate(const XmlNode& document) {
    // Each item costs a download and a dot of the pager.
    constexpr int kMostNewsItems = 20;
    NewsUpdates.emplace();
    for (const XmlNode& news : document.SelectAll("root/NewsUpdates/News")) {
        if (NewsUpdates->size() == kMostNewsItems) break;
        const NewsUpdateUnit unit = NewsUpdateUnit::FromXml(news);
        // The picture is fetched for the stored item, and an item that is turned away costs no
        // download.
        if (CheckCondition(unit)) DownloadImage(NewsUpdates->emplaceBack(unit));
    }
    if (newsRequested) ShowNewsUpdates();
}

bool NewsUpdateHandler::CheckCondition(const NewsUpdateUnit& unit) {
    const QString condition = unit.condition.toLower();
    if (condition == "notvip") return false;  // Every player is a VIP.
    if (condition == "notregistered") return !ServerHandler::Instance->IsAuthenticated();
    if (condition == "defaultavatar") {
        const ProfileAvatarInfo* avatar = ProfileHandler::Instance->Profile.avatar;
        // All three must hold: an avatar with id 0 that has a currency or can be earned is not the
        // default one.
        return avatar->id == 0 && avatar->currency == Global::CurrencyType::None &&
               !avatar->isEarneable;
    }
    // An empty or unknown condition hides nothing.
    return true;
}

bool NewsUpdateHandler::ReCheckCondition() {
    // The player may have changed since the document was read: after a registration,
    // "notregistered" items go. They are gone for the rest of the run, because a list that is
    // present is not fetched again.
    if (NewsUpdates) NewsUpdates->removeIf(std::not_fn(CheckCondition));
    return HasNews();
}

void NewsUpdateHandler::ShowNewsUpdates() {
    newsRequested = true;
    // Clearing DontShowNewsYet opens nothing by itself; it takes another call to get here.
    if (!hasShownNews && HasNews() && !DontShowNewsYet) OpenNews();
}

void NewsUpdateHandler::ShowNewsForced() {
    if (HasNews()) return OpenNews();
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
        shown->SetData("NEWS & UPDATES", "No news or updates available at the moment.");
}

void NewsUpdateHandler::OpenNews() {
    // Set by the forced show as well, so news the player has opened by hand does not come up again
    // by itself.
    hasShownNews = true;
    NewsUpdateUI::ShowUI();
}

void NewsUpdateHandler::HandleDeepLink(const NewsUpdateUnit& unit) {
    const QString screen = unit.deeplink.toLower();
    if (screen == "events") EventsUI::ShowUI();

    if (screen == "avatar") AvatarsUI::ShowUI();

    if (screen == "register" && !ServerHandler::Instance->IsAuthenticated()) {
        RegistrationUI::ShowUI();
    }
    if (screen == "moregames") MoreGamesUI::ShowUI();
    if (screen == "leaderboard") LeaderboardUI::ShowUI();
    if (screen == "options") OptionsUI::ShowUI();
}

}  // namespace orvane
