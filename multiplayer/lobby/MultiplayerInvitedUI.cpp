/*
 * Keeps a guest in step with the host who invited them. SetData picks one of three ways by game
 * mode: a team partner is seated at once, a private room has to be joined first, and on the local
 * network the guest waits for a seat list. A team search then goes on in MultiplayerJoiningUI,
 * while the other modes wait for the load command and complete seats. The host's id doubles as a
 * flag: it is emptied when the host is lost, which keeps a second ending from being shown.
 * OnDestroy takes leave in the way the mode needs, unless onDestroyCallback has been set.
 */
#include "multiplayer/lobby/MultiplayerInvitedUI.h"

#include "foundation/menu/MainMenuUI.h"
#include "match/ui/PauseUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/FriendsList.h"
#include "multiplayer/lobby/LobbyEndings.h"
#include "multiplayer/lobby/MultiplayerJoiningUI.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

constexpr double kSecondsShowingHostsTable = 1, kSecondsForSeatList = 10;

void LoadMatchFromMenu() {
    if (MainMenuUI::Instance) MainMenuUI::Instance->LoadMultiplayerScene();
}

}  // namespace

MultiplayerInvitedUI* MultiplayerInvitedUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/MultiplayerInvited");
}

/// Not in Start, which the host's first seat list may overtake.
void MultiplayerInvitedUI::Awake() {
    using Self = MultiplayerInvitedUI;
    MultiplayerHandler::OnSearchStartEvent.Subscribe(this, &Self::OnSearchStartEvent);
    MultiplayerHandler::OnUserStatusEvent.Subscribe(this, &Self::OnUserStatusUpdate);
    MultiplayerHandler::OnPlayerJoinedOrLeft.Subscribe(this, &Self::OnPlayerJoinedOrLeft);
    MultiplayerHandler::OnLoadSceneEvent.Subscribe(this, &Self::OnLoadSceneCommand);
    MultiplayerHandler::OnMultiplayerDisconnected.Subscribe(this, &Self::OnDisconnected);

    MultiplayerDataController* online = MultiplayerDataController::Instance;
    // Seats left from an earlier lobby could otherwise pass for this host's in WaitForPlayerData.
    online->OnlinePlayers.clear();
    online->ResetData();
    online->OnlinePlayersUpdateCallback =
        Guard(this, [this](const OnlineSeats& seats) { OnPlayersUpdated(seats); });
}

void MultiplayerInvitedUI::SetData(const Json& data) {
    JsonReader in(data);
    inviterUserId = in.Text("I");
    MultiplayerDataController::SetRoomProperties(in.Text("T"));
    // Read after the room type is set, and kept, so that later events and OnDestroy go by the mode
    // of this invitation even if the global one changes.
    mode_ = GameRulesManager::Mode;
    PauseUI::AllowPause = false;
    FriendsList::Follow({inviterUserId});
    lineup->ShowCurrentRoomType();
    lineup->profiles.first()->SetProfile(ProfileHandler::Instance->Profile);

    using enum GameRulesManager::GameMode;
    if (mode_ == Default) {
        // The first card is the player's own, and the partner's is at seatCount / 2: with four
        // seats, profiles[2]. No seat list is needed here, so the ready button is usable right
        // away.
        PartnerCard()->SetProfile(ProfileInfo::FromShortDictionary(data));
        ShowReadyState();
    } else if (mode_ == Custom) {
        EnterPrivateRoom(in.TextOr("R"));
    } else {
        status = "WAITING FOR HOST TO INVITE YOU IN SLOT";
        readyButtonText = "NOT INVITED YET";
    }
}

void MultiplayerInvitedUI::EnterPrivateRoom(const QString& room) {
    const auto answered = Guard(this, [this](bool joined) {
        // An empty id means that the host's departure was already reported while the join was
        // under way.
        if (joined || inviterUserId.isEmpty()) return;
        MultiplayerHandler::Instance->RejectInvite(inviterUserId);
        OnHostClosedGame(inviterUserId);
    });
    // An invitation without a room takes the same way as a failed join: the host gets a rejection
    // and the player sees the ending.
    if (room.isEmpty()) return answered(false);
    MultiplayerHandler::Instance->JoinNewRoomAndLeaveOlder(room, answered);
}

void MultiplayerInvitedUI::OnDestroy() {
    // Set when the screen makes way for the match or the team search; the guest stays with the
    // host, so nothing may be left or rejected.
    if (onDestroyCallback) return Invoke(onDestroyCallback);
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    using enum GameRulesManager::GameMode;
    if (mode_ == LAN) {
        hub->Disconnect();
    } else if (mode_ == Custom) {
        // Leaves the room only and keeps the connection, whereas a local network guest drops the
        // connection itself.
        hub->LeaveCurrentRoom();
    } else if (!inviterUserId.isEmpty() && inviterUserId != GotInviteFromNewUser) {
        // Skipped if the host is gone, and also if the same host has sent the new invitation,
        // since a rejection would then go to the very host the player is about to follow.
        hub->RejectInvite(inviterUserId);
    }
}

void MultiplayerInvitedUI::OnButtonPressed(const QString& name) {
    if (name == "Ready") {
        isReady = !isReady;
        ShowReadyState();
        MultiplayerHandler::Instance->SendReadyStatus(inviterUserId, isReady);
    }
    StackedUI::OnButtonPressed(name);
}

void MultiplayerInvitedUI::ShowReadyState() {
    isSeated = true;
    status = isReady ? "WAITING FOR HOST TO START" : "PRESS READY";
    readyButtonText = isReady ? "NOT READY" : "READY";
}

void MultiplayerInvitedUI::OnPlayersUpdated(const OnlineSeats& seats) {
    for (const OnlineSeat& seat : seats) {
        ProfileDisplayUI* card = lineup->profiles[seat->localIndex];
        // Bots appear as free seats while the lobby waits. Once isLoading is set, the same list
        // shows their real profiles.
        seat->isBot && !isLoading ? card->SetWaitingProfile() : card->SetProfile(seat->profile);
    }
    // The first seat list is what makes the ready button usable; later lists leave the texts
    // alone.
    if (!isSeated) ShowReadyState();
}

void MultiplayerInvitedUI::OnUserStatusUpdate(const QString& userId, int presence) {
    if (presence == MultiplayerHandler::kOffline) OnHostClosedGame(userId);
}

/// A host who follows another's invitation leaves the room, but stays online.
void MultiplayerInvitedUI::OnPlayerJoinedOrLeft(const QString& userId, bool joined) {
    if (!joined) OnHostClosedGame(userId);
}

void MultiplayerInvitedUI::OnHostClosedGame(const QString& userId) {
    // Departures of other guests arrive here too and are dropped, as is a repeated report about
    // the host, whose id is empty by then.
    if (userId.isEmpty() || userId != inviterUserId || !isEnabled()) return;
    // The argument may be inviterUserId itself, as in EnterPrivateRoom, so userId must not be read
    // after this.
    inviterUserId.clear();
    ShowHostClosedPopup();
}

/// The host has seen this player go, and has freed the seat.
void MultiplayerInvitedUI::OnDisconnected() {
    // The exchange empties the id while testing it, so a later report about the host shows no
    // second popup. While loading, the id is left as it is.
    if (!isLoading && !std::exchange(inviterUserId, {}).isEmpty()) ShowLobbyDisconnectedPopup();
}

void MultiplayerInvitedUI::OnSearchStartEvent(const Json& data) {
    if (!IsFromHost(data) || mode_ != GameRulesManager::GameMode::Default || !isEnabled()) return;
    GameRulesManager::IsPlayingWithFriend = true;
    // At once: the host may find opponents, and name their room, before this screen has faded.
    if (MultiplayerJoiningUI* shown = MultiplayerJoiningUI::ShowUI())
        shown->SetConfirmCallBack(LoadMatchFromMenu)
            ->JoinInvitedRoom(inviterUserId, PartnerCard()->Profile);
    // An action that does nothing, not an empty one: OnDestroy runs it and returns, and so sends
    // no rejection to the host whose search this player has just joined.
    onDestroyCallback = [] {};
    Close();
}

void MultiplayerInvitedUI::OnLoadSceneCommand(const Json& data) {
    // Team partners come in through OnSearchStartEvent instead. The isLoading test keeps a
    // repeated command from starting a second routine.
    if (!IsFromHost(data) || mode_ == GameRulesManager::GameMode::Default || isLoading) return;
    Log::Info("Scene load command recieved");
    isLoading = true;
    MultiplayerDataController::Instance->IsMultiplayer = true;
    StartRoutine(WaitForPlayerData());
}

Routine MultiplayerInvitedUI::WaitForPlayerData() {
    MultiplayerDataController* online = MultiplayerDataController::Instance;
    // A host who sends the command but never the seats leaves the player no table to go to.
    const OthersWait seated =
        WaitForOthers([online] { return online->HasCompleteSeats(); }, kSecondsForSeatList,
                      [this] {
                          // Emptied first, so that a departure or disconnection reported later
                          // does not bring up another ending.
                          inviterUserId.clear();
                          ShowHostClosedPopup();
                      });
    AWAIT(seated);
    if (seated.TimedOut()) co_return;
    // Drawn again although the seats may have been shown before, because isLoading now reveals the
    // bots' profiles.
    OnPlayersUpdated(online->OnlinePlayers);
    status = "LOADING MATCH";
    // Gives the player a second to see the full table. "Close" still works meanwhile, which is why
    // LoadScene checks that the screen is enabled.
    AWAIT(Seconds(kSecondsShowingHostsTable));
    LoadScene();
}

void MultiplayerInvitedUI::LoadScene() {
    // "Close" was pressed, and the screen is fading.
    if (!isEnabled()) return;
    // Set before Close, so that OnDestroy loads the match and does not leave the room or
    // disconnect.
    onDestroyCallback = LoadMatchFromMenu;
    Close();
    MultiplayerDataController::SaveCurrentRoomInfo();
    GameRulesManager::IsPlayingWithFriend = true;
    CloudPublicRoomHandler::IsPlaying = false;
}

}  // namespace orvane
