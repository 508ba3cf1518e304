// What a device sends.

#include "multiplayer/MultiplayerHandler.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/backend/ServerHandler.h"
#include "match/flow/GameRulesManager.h"
#include "multiplayer/Envelope.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/friends/ui/FriendInvitationUI.h"
#include "platform/device/DeviceId.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

using namespace envelope;

// The data stays nested under its own key, so a "T" inside it, such as a room type, does not clash
// with the envelope's "T". An ask for details becomes {"T": "Q", "W": "D", "D": null}.
Json MakeEnvelope(const char* type, const char* kind, const Json& data) {
    return {{K_Type, type}, {K_What, kind}, {K_Data, data}};
}

Json OwnShortProfile() { return ProfileHandler::Instance->Profile.ToShortDictionary(); }

// The room type is read at the moment of sending, so an invitation and its later confirmation each
// carry the settings of their own time.
Json OwnProfileWithRoomType() {
    Json data = OwnShortProfile();
    data["T"] = MultiplayerDataController::GetCurrentRoomType();
    return data;
}

void LogInvitationAnswer(const QString& prefix) {
    AnalyticsController::LogEvent(prefix + GameRulesManager::GetName(GameRulesManager::Mode));
}

}  // namespace

// Takes the first id that is not empty: the profile's fbId, then the server's user id, and the
// device id when both are missing.
QString MultiplayerHandler::PreferredUserId() {
    for (const QString& id :
         {ProfileHandler::Instance->Profile.fbId, ServerHandler::Instance->UserId()}) {
        if (!id.isEmpty()) return id;
    }
    return DeviceId();
}

// The list is taken by value because a forced reconnect passes UserFriendIds itself; through a
// reference, the search would run in the very list that is being shortened.
void MultiplayerHandler::RemoveFriends(QStringList friends) {
    UserFriendIds.removeIf([&](const QString& id) { return friends.contains(id); });
}

void MultiplayerHandler::RequstUser(const QString& userId, const char* kind, const Json& data) {
    SendPrivateMessage(userId, MakeEnvelope(V_Request, kind, data));
}

// Serves commands as well as answers: ready states, live chat and scene loads go out this way
// without having been asked for.
void MultiplayerHandler::RespondUser(const QString& userId, const char* kind, const Json& data) {
    SendPrivateMessage(userId, MakeEnvelope(V_Response, kind, data));
}

// The flag is handed on to the transport unchanged. Of the broadcasts here, only the load-scene
// command passes false.
void MultiplayerHandler::PublishMessage(const char* kind, const Json& data,
                                        bool checkForPlayersCount) {
    SendPublicMessage(MakeEnvelope(V_Public, kind, data), checkForPlayersCount);
}

void MultiplayerHandler::AskUserDetails(const QString& userId) {
    RequstUser(userId, V_Details, nullptr);
}

void MultiplayerHandler::SendUserDetailsToUser(const QString& userId) {
    RespondUser(userId, V_Details, OwnShortProfile());
}

void MultiplayerHandler::SendInviteToUser(const QString& userId) {
    RequstUser(userId, V_Invite, OwnProfileWithRoomType());
}

// The host is noted before the answer leaves, and just once however often its invitation is
// accepted. The answer repeats the invitation's own "T", not this device's current room type.
void MultiplayerHandler::AcceptInvite(const QString& userId, const Json& invitation) {
    if (!acceptedHosts_.contains(userId)) acceptedHosts_.append(userId);
    RespondUser(userId, V_Invite,
                {{"T", json::Field(invitation, "T")}, {K_InviteAction, V_Accept}});
    LogInvitationAnswer("InvitationAccepted_");
}

// Undoes an earlier acceptance of the same host too, so that it no longer counts as accepted. The
// answer holds no room type.
void MultiplayerHandler::RejectInvite(const QString& userId) {
    acceptedHosts_.removeAll(userId);
    RespondUser(userId, V_Invite, {{K_InviteAction, V_Reject}});
    LogInvitationAnswer("InvitationRejected_");
}

// The last step after an invitation and its acceptance. "R" is left out while there is no room, so
// the receiver must cope without it; in a ready status the same key means something else.
void MultiplayerHandler::SendInviteResponseConfirmation(const QString& userId) {
    Json data = OwnProfileWithRoomType();
    if (!RoomName.isEmpty()) data["R"] = RoomName;
    RespondUser(userId, V_Confirm, data);
}

void MultiplayerHandler::ShowInvitePopup(const Json& data) {
    // One pop-up shows the newest invitation. The older one is refused rather than left to expire,
    // when it would give up the seat of a newer one from the same host.
    FriendInvitationUI* open = FriendInvitationUI::Instance;
    if (!open || !open->IsOpen()) {
        if (FriendInvitationUI* shown = FriendInvitationUI::ShowUI()) shown->SetData(data);
        return;
    }
    // A repeated invitation from the host on show only refreshes the pop-up. Refusing it here
    // would turn down the very host whose invitation is about to be shown.
    if (!open->IsOpenFor(JsonReader(data).Text("I"))) RejectInvite(open->InviterId());
    open->SetData(data);
}

void MultiplayerHandler::SendLiveMessage(const QString& player, const QString& text) {
    RespondUser(player, V_LiveChatMessage, {{"M", text}});
}

// The state travels as the text "1" or "0", not as a JSON boolean, and a reader must compare it as
// such.
void MultiplayerHandler::SendReadyStatus(const QString& userId, bool isReady) {
    RespondUser(userId, V_Ready, {{"R", isReady ? "1" : "0"}});
}

// True sends the search start, false the notice that the host has closed. The kind says it all, so
// the data is an empty object.
void MultiplayerHandler::SendSearchStartOrHostClosedCommand(const QString& player,
                                                            bool isStartOrClose) {
    RespondUser(player, isStartOrClose ? V_SearchStart : V_HostClosed, Json::object());
}

void MultiplayerHandler::SendOnlinePlayersProfiles(const Json& seatList) {
    PublishMessage(V_Profiles, seatList, true);
}

void MultiplayerHandler::SendLoadSceneCommand(const Json& data) {
    PublishMessage(V_LoadScene, data, false);
}

// Reaches one device as a command, while the overload without a player tells the whole room; both
// use the same kind and data.
void MultiplayerHandler::SendLoadSceneCommand(const QString& player, const Json& data) {
    RespondUser(player, V_LoadScene, data);
}

void MultiplayerHandler::SendJoinRoomCommand(const Json& data) {
    PublishMessage(V_JoinRoom, data, true);
}

void MultiplayerHandler::SendJoinRoomCommand(const QString& player, const Json& data) {
    RespondUser(player, V_JoinRoom, data);
}

void MultiplayerHandler::SendTeamFormedCommand() {
    PublishMessage(V_TeamFormed, Json::object(), true);
}

void MultiplayerHandler::SendGameData(const Json& record) {
    PublishMessage(V_GameData, record, true);
}

void MultiplayerHandler::SendGameData(const QString& player, const Json& record) {
    RespondUser(player, V_GameData, record);
}

void MultiplayerHandler::SendFullGameData(const QString& player, const Json& state) {
    RespondUser(player, V_FullGameData, state);
}

// Shares its kind with the records sent by SendGameData. Only the envelope's type, "Q" here, tells
// an ask for records from the records themselves.
void MultiplayerHandler::RequestGameData(const QString& player, const Json& data) {
    RequstUser(player, V_GameData, data);
}

void MultiplayerHandler::SendChatData(const Json& data) { PublishMessage(V_ChatData, data, true); }

void MultiplayerHandler::SendPlayAgainCommand() {
    PublishMessage(V_PlayAgain, Json::object(), true);
}

// Does nothing on a LAN, where the host answers for the room. Elsewhere the room is told first,
// and then this device's own id is set as master.
void MultiplayerHandler::MakeMeMaster() {
    if (IsLan()) return;
    PublishMessage(V_ChangeMaster, Json::object(), true);
    SetMaster(UserId);
}

}  // namespace orvane
