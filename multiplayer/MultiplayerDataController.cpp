// The room type, the connection, and entering and leaving a match.

#include "multiplayer/MultiplayerDataController.h"

#include "foundation/backend/ServerHandler.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/lobby/MultiplayerCustomRoomUI.h"
#include "multiplayer/lobby/MultiplayerInvitedUI.h"
#include "multiplayer/lobby/MultiplayerJoiningUI.h"
#include "multiplayer/transport/LocalMultiplayerHandler.h"
#include "platform/device/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scenes.h"
#include "progression/items/ItemMultipliersHandler.h"

namespace orvane {

MultiplayerHandler& MultiplayerDataController::Hub() { return *MultiplayerHandler::Instance; }

void MultiplayerDataController::LogAnomaly(const QString& text) {
    Log::Info("<color=#ff0000ff>" + text + "</color>");
}

void MultiplayerDataController::Start() {
    using Self = MultiplayerDataController;
    // The events belong to the class, not to one transport object, so these subscriptions still
    // hold after ConnectToLAN has replaced the transport.
    MultiplayerHandler::OnProfileDataEvent.Subscribe(this, &Self::ParseOnlineProfileData);
    MultiplayerHandler::OnGameDataEvent.Subscribe(this, &Self::ReceiveDataFromServer);
    MultiplayerHandler::OnOwnGameDataEvent.Subscribe(this, &Self::ReceiveOwnData);
    MultiplayerHandler::OnPlayerJoinedOrLeft.Subscribe(this, &Self::OnPlayerJoinedOrLeft);
    MultiplayerHandler::OnFullGameDataEvent.Subscribe(this, &Self::ReceiveFullGameData);
    MultiplayerHandler::OnPlayAgainEvent.Subscribe(this, &Self::OnPlayAgainEvent);
    MultiplayerHandler::OnMultiplayerDisconnected.Subscribe(this, &Self::OnMultiplayerDisconnected);
}

MultiplayerDataController* MultiplayerDataController::IfOnline() {
    return Instance && Instance->IsMultiplayer ? Instance.get() : nullptr;
}

// Without other devices this one decides everything. The test comes first so that an offline match
// does not touch the hub.
bool MultiplayerDataController::IsMaster() const { return !IsMultiplayer || Hub().IsMaster(); }

void MultiplayerDataController::SetRoomProperties(const QString& roomtype) {
    if (const auto room = RoomType::Parse(roomtype)) room->Apply();
}

// Only the first character counts: "120" gives "Jokers", and anything that does not start with 1,
// even an empty text, gives "Classic".
QString MultiplayerDataController::GetGameType(const QString& roomtype) {
    return roomtype.startsWith('1') ? "Jokers" : "Classic";
}

// Reads the second character: "120" has a 2 there and gives "2v2", as does a text too short to
// have one.
QString MultiplayerDataController::GetTeamType(const QString& roomtype) {
    const QString digit = roomtype.mid(1, 1);
    return digit == "0" ? "2 Players" : (digit == "1" ? "4 Players" : "2v2");
}

// Reads the third character, so "120" gives "Online". A missing or unknown digit falls through to
// "Local".
QString MultiplayerDataController::GetGameMode(const QString& roomtype) {
    const QString digit = roomtype.mid(2, 1);
    return digit == "0" ? "Online" : (digit == "1" ? "Custom" : "Local");
}

void MultiplayerDataController::ConnectToServer(bool forcedReConnect) {
    StartRoutine(Connect(forcedReConnect));
}

Routine MultiplayerDataController::Connect(bool forcedReConnect) {
    if (forcedReConnect) {
        Hub().RemoveFriends(Hub().UserFriendIds);
        AWAIT(Seconds(1));
    }
    AWAIT(Seconds(0.1));
    Hub().ConnectToServer(forcedReConnect, {});
}

void MultiplayerDataController::ConnectToLAN(const QString& hostOrClient) {
    // A transport of another kind must go at once, before the LAN one is added beside this
    // component. Hub() looks the instance up on each call, so the connection below does not use
    // the destroyed one.
    if (!MultiplayerHandler::Instance || !Hub().IsLan()) {
        DestroyImmediate(MultiplayerHandler::Instance);
        AddComponent<LocalMultiplayerHandler>(parentItem());
    }
    Hub().ConnectToServer(false, hostOrClient);
}

// Also called when an offline match is quit: seats, records and the callback are cleared in any
// case, but the transport is told only if the match involves other devices.
void MultiplayerDataController::Disconnect() {
    BotPlayers.clear();
    OnlinePlayers.clear();
    ResetData();
    OnlinePlayersUpdateCallback = {};
    if (IsMultiplayer) Hub().Disconnect();
}

void MultiplayerDataController::HandleFriendInviteConfirmation(const Json& data) {
    if (!Hub().IsLan()) StartRoutine(HandleOnlineInviteConfirmation(data));
}

// Takes the data by value, because the routine goes on after its caller has returned and still
// needs it once the menu is loaded.
Routine MultiplayerDataController::HandleOnlineInviteConfirmation(Json data) {
    // Also from a search, whose room would otherwise keep this device as a silent member.
    Hub().LeaveCurrentRoom();
    OnlinePlayers.clear();
    ResetData();
    OnlinePlayersUpdateCallback = {};

    Time::Scale = 1;
    Settings::SetString("CurrentRoom", "");
    ItemMultipliersHandler::Reset();
    // The flags are set before the scene change, which takes the open lobby screens down; their
    // teardown must not cut the connection that the accepted invitation needs.
    if (MultiplayerJoiningUI::Instance) {
        MultiplayerJoiningUI::Instance->DonotDisconnectOnDestroy = true;
    }
    if (MultiplayerCustomRoomUI::Instance) {
        MultiplayerCustomRoomUI::Instance->DonotDisconnectOnDestroy = true;
    }
    if (MultiplayerInvitedUI::Instance) {
        MultiplayerInvitedUI::Instance->GotInviteFromNewUser = JsonReader(data).Text("I");
    }
    AWAIT(Scenes::Load("menu"));
    AWAIT(Seconds(0.1));
    if (MultiplayerInvitedUI* shown = MultiplayerInvitedUI::ShowUI()) shown->SetData(data);
}

void MultiplayerDataController::HandleHostClosedGame(const QString& userId) {
    if (MultiplayerInvitedUI::Instance) MultiplayerInvitedUI::Instance->OnHostClosedGame(userId);
}

// "CurrentRoom" marks whether there is a match to return to: quitting or following an invitation
// blanks it alone and leaves the other values stale. The rules are stored beside it because a
// restarted app has lost them.
void MultiplayerDataController::SaveCurrentRoomInfo() {
    Settings::SetString("CurrentRoom", Hub().RoomName);
    Settings::SetInt("IsWildEnabled", GameRulesManager::IsWildCardEnabled);
    Settings::SetInt("TeamType", static_cast<int>(GameRulesManager::TeamType));
    Settings::SetString("MatchStartTime", QString::number(ServerHandler::GetCurrentTimeStamp()));
    Settings::SetString("CloudRegion", Hub().GetCloudRegion());
}

}  // namespace orvane
