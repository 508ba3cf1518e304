/*
 * Turns presence reports into lobby cards in two steps: an online status only asks the hub for a
 * user's details, and the card is made when those details arrive. Candidates come from the social
 * network, when that is allowed, and from the saved friends list. They are handed to the hub, and
 * a delayed check shows the empty look if nobody has turned up by then. OnlineFriends and
 * HasAnyOnlineFriend have to change together, since the events raised for the lobby are chosen
 * from them.
 */
#include "multiplayer/friends/ui/MultiplayerFriendFinder.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/links/DynamicLinkHandler.h"
#include "foundation/share/IntentShare.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/FriendsList.h"
#include "multiplayer/friends/ui/AddFriendUI.h"
#include "platform/device/social/SocialNetwork.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

constexpr double kSecondsForFriendsToAnswer = 3;

// Entries without a textual id are skipped, and an answer that yields none gives an empty list, so
// the saved friends alone are used.
QStringList SocialFriendIds(const Json& answer) {
    QStringList ids;
    for (const Json& entry : json::Field(answer, "data")) {
        if (const auto id = json::AsText(json::Field(entry, "id"))) ids.append(*id);
    }
    return ids;
}

}  // namespace

void MultiplayerFriendFinder::Start() {
    using Self = MultiplayerFriendFinder;
    // Both handlers are in place before anything is fetched, so an answer that comes quickly still
    // finds its listener.
    MultiplayerHandler::OnUserDetailsEvent.Subscribe(this, &Self::OnUserDetailsEvent);
    MultiplayerHandler::OnUserStatusEvent.Subscribe(this, &Self::OnUserStatusUpdate);
    // Outside a match, a lost connection does not come back by itself.
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (!hub->IsLan() && !hub->IsConnected()) hub->ConnectToServer(false, {});
    if (allowFB) {
        StartRoutine(FetchFriends(true));
    } else {
        FetchOnlineFriends();
    }
}

/// Details that arrived while the lobby was hidden were not taken.
void MultiplayerFriendFinder::OnEnable() {
    // More known users than cards, say 3 against 2, hints that somebody's details were missed; the
    // scan then asks again for whoever is online.
    if (MultiplayerHandler::Instance->Friends.size() > OnlineFriends.size()) ScanPresence();
}

Routine MultiplayerFriendFinder::FetchFriends(bool allowLogin) {
    const QString socialId = ProfileHandler::Instance->Profile.fbId;
    if (!socialId.isEmpty() && !SocialNetwork::IsLoggedIn() && allowLogin && !fbChecked) {
        // Set before the wait, so another finder that starts while the login is open does not
        // offer it a second time.
        fbChecked = true;
        const QStringList permissions{"public_profile", "email", "user_friends"};
        AWAIT(SocialNetwork::LogInWithReadPermissions(permissions));
    }
    // Asked afresh because the login above may have been declined; in that case fbFriends stays as
    // it was and the saved friends are still looked up.
    if (!socialId.isEmpty() && SocialNetwork::IsLoggedIn()) {
        const Task<Json> request = SocialNetwork::Get(socialId + "/friends");
        AWAIT(request);
        Log::Info("Friends: " + json::Dump(request.Result()));
        fbFriends = SocialFriendIds(request.Result());
    }
    FetchOnlineFriends();
}

void MultiplayerFriendFinder::FetchOnlineFriends() {
    QStringList candidates = fbFriends + FriendsList::Load();
    if (candidates.isEmpty()) {
        if (!HasAnyOnlineFriend) ShowEmptyLook();
        return;
    }
    ScanPresence();
    // Users who already have a card may be on neither list, so they are added to what the hub is
    // given.
    for (const ProfileInviteFriendDisplayUI* card : OnlineFriends) candidates.append(card->UserId);
    MultiplayerHandler::Instance->AddFriends(candidates);
    After(Seconds(kSecondsForFriendsToAnswer), [this] { CheckIfFriendFound(); });
}

void MultiplayerFriendFinder::ScanPresence() {
    // The loop walks its own copy, which stays stable if the hub's map changes while the statuses
    // are handled.
    const QMap<QString, int> presence = MultiplayerHandler::Instance->Friends;
    for (auto user = presence.begin(); user != presence.end(); ++user) {
        OnUserStatusUpdate(user.key(), user.value());
    }
}

void MultiplayerFriendFinder::CheckIfFriendFound() {
    if (HasAnyOnlineFriend) return;
    ShowEmptyLook();
    OnAllFriendDisconnected();
}

void MultiplayerFriendFinder::ShowEmptyLook() {
    friendInviteText = noFriendsOnlineString;
    loader = false;
}

// Going online makes no card here; going offline removes one at once, if there is one.
void MultiplayerFriendFinder::OnUserStatusUpdate(const QString& userId, int status) {
    if (status == MultiplayerHandler::kOnline) MultiplayerHandler::Instance->AskUserDetails(userId);
    ProfileInviteFriendDisplayUI* card = FindCardOf(OnlineFriends, userId);
    if (status != MultiplayerHandler::kOffline || !card) return;

    OnlineFriends.removeOne(card);
    DestroyImmediate(card);
    // Updated before either branch, because CheckIfFriendFound reads it: with two cards one
    // departure raises OnFriendDisconnected, with one card it leads to the empty look and
    // OnAllFriendDisconnected.
    HasAnyOnlineFriend = !OnlineFriends.isEmpty();
    HasAnyOnlineFriend ? OnFriendDisconnected(userId) : CheckIfFriendFound();
}

void MultiplayerFriendFinder::OnUserDetailsEvent(const Json& data) {
    const QString userId = JsonReader(data).Text("I");
    if (!IsActive() || FindCardOf(OnlineFriends, userId)) return;
    const bool isVisitor = !MultiplayerHandler::Instance->UserFriendIds.contains(userId);

    auto* card = GetClonedSibling<ProfileInviteFriendDisplayUI>(friendRef);
    card->SetProfile(ProfileInfo::FromShortDictionary(data));
    card->UserId = userId;
    OnlineFriends.append(card);
    if (isVisitor) {
        // Somebody who came by a link is on no list, and would otherwise never be seen to go.
        MakeRoomForVisitor(userId);
        FriendsList::Follow({userId});
    }

    friendInviteText = friendAvailableString;
    loader = false;
    HasAnyOnlineFriend = true;
    if (OnlineFriends.size() == 1) OnFriendFound();
}

void MultiplayerFriendFinder::MakeRoomForVisitor(const QString& userId) {
    const QStringList friends = FriendsList::Load();
    // Visitors who have since been saved as friends stop counting as visitors, so they can't be
    // pushed out below.
    visitors_.RemoveIf([&](const QString& id) { return friends.contains(id); });
    const auto isInvited = [this](const QString& id) {
        const ProfileInviteFriendDisplayUI* card = FindCardOf(OnlineFriends, id);
        return card && card->IsInvited;
    };
    for (const QString& forgotten : visitors_.Put(userId, 0, isInvited)) {
        // The visitors are shared by all finders of the run, so a forgotten one may have no card
        // here; the follow is dropped either way.
        if (ProfileInviteFriendDisplayUI* card = FindCardOf(OnlineFriends, forgotten)) {
            OnlineFriends.removeOne(card);
            DestroyImmediate(card);
        }
        MultiplayerHandler::Instance->RemoveFriends({forgotten});
    }
}

void MultiplayerFriendFinder::OnButtonPressed(const QString& name) {
    if (name == "ShareLink") OnInvitePressed();
    if (name == "AddFriend") OnAddFriendPressed();
}

void MultiplayerFriendFinder::OnInvitePressed() {
    AnalyticsController::LogEvent("IntentSharePressed");
    DynamicLinkHandler::Instance->GenerateDynamicLink(
        MultiplayerHandler::Instance->UserId, Guard(this, [](const QString& link) {
            Quellin::IntentShare::Share("Play @orvane with me " + link);
        }));
}

void MultiplayerFriendFinder::OnAddFriendPressed() { AddFriendUI::ShowUI(); }

}  // namespace orvane
