// Gathering a public room's members in its chat channel, and loading their match.

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/menu/MainMenuUI.h"
#include "match/ui/PauseUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "multiplayer/publicrooms/ui/PublicRoomJoinedUI.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

constexpr int kSecondsForLatecomers = 5;
constexpr double kSecondsToLoadUnbidden = 3, kSecondsBetweenChannelJoins = 5;
/// A stranger who made the match's channel first, with a limit, keeps everybody out of it.
constexpr int kMostChannelJoins = 3;

int MembersInChannel() { return MultiplayerHandler::Instance->GetPlayersCountInCurrentRoom(); }

/// The room's name is public, so anybody may be in its channels: only its players count there.
QStringList PlayersOf(const PublicRoomData& room) {
    QStringList players{MultiplayerHandler::Instance->UserId};
    for (const PlayerInfoWithToken& player : room.Players) players.append(player.UserId);
    return players;
}

int PlayersInChannel(const PublicRoomData& room) {
    const QStringList players = PlayersOf(room);
    return int(
        std::ranges::count_if(MultiplayerHandler::Instance->PlayersInRoom(),
                              [&players](const QString& id) { return players.contains(id); }));
}

/// Of the stored type only the jokers count: any other seating or mode would not be a room's match.
void ApplyPublicRoomType(const QString& roomType) {
    MultiplayerDataController::SetRoomProperties(roomType);
    GameRulesManager::TeamType = GameRulesManager::PlayerTeamType::Team2v2;
    GameRulesManager::Mode = GameRulesManager::GameMode::Default;
}

void PrepareOnlineRoomMatch() {
    MultiplayerDataController::Instance->IsMultiplayer = true;
    PauseUI::AllowPause = false;
}

}  // namespace

/// The members of a full room meet in a channel of its own. The last to arrive starts the match,
/// and the others follow when they see the room's status change.
void PublicRoomJoinedUI::CheckOnlinePlayers(const PublicRoomData& data) {
    if (data.IsNearToStart() || data.Players.size() != PublicRoomInfo::kSlots) return;
    JoinChannel(data.RoomName + "_temp", [this] {
        if (PlayersInChannel(RoomData) == PublicRoomInfo::kSlots) BeginStart(true);
    });
}

void PublicRoomJoinedUI::JoinChannel(const QString& name, Action onJoined) {
    usesTransport_ = true;
    // The seating sets the size of a new channel.
    ApplyPublicRoomType(RoomData.GameType);
    // With the old channel goes the master that it may have named.
    MultiplayerHandler::Instance->LeaveCurrentRoom();
    MultiplayerHandler::Instance->JoinNewRoomAndLeaveOlder(name,
                                                           Guard(this, [onJoined](bool joined) {
                                                               if (joined) onJoined();
                                                           }));
}

void PublicRoomJoinedUI::BeginStart(bool changeStatus) {
    if (isFinished || roomStartingInProgress) return;
    roomStartingInProgress = true;
    room->OnTimerFinish = {};
    room->OnTimerTickAtFinishing = {};
    starting_ = StartRoutine(StartStartingTheGame(changeStatus));
}

void PublicRoomJoinedUI::AbandonStart() {
    if (!std::exchange(roomStartingInProgress, false)) return;
    starting_.Stop();
    CloudPublicRoomHandler::Instance->EndRoomPlaying();
    MultiplayerHandler::Instance->LeaveCurrentRoom();
}

Routine PublicRoomJoinedUI::StartStartingTheGame(bool changeStatus) {
    CloudPublicRoomHandler* rooms = CloudPublicRoomHandler::Instance;
    AnalyticsController::LogEvent("PublicRoomMatchStarted");
    ShowAction("LOADING...", {}, descriptionText);
    if (changeStatus) {
        // Saying it again could wipe out a result that has come in meanwhile.
        if (RoomData.Status != PublicRoomPlayStatus::Started) rooms->ChangeRoomStatusToStarted();
        rooms->RemoveJoinedLobby();
    }

    AWAIT(JoinMatchChannel());
    if (MembersInChannel() == 0) {
        // The room's screen offers to enter again.
        AbandonStart();
        co_return OnRoomDataChanged();
    }
    if (!changeStatus && PlayersInChannel(RoomData) <= 1) {
        ShowAction("ROOM WAS DELETED");
        AbandonStart();
        co_return rooms->LeaveJoinedRoom();
    }
    rooms->StartRoomPlaying();
    AWAIT(WaitForLatecomers());

    PrepareOnlineRoomMatch();
    if (MultiplayerHandler::Instance->IsMaster()) {
        SendSeats();
        co_return MultiplayerHandler::Instance->SendLoadSceneCommand(Json::object());
    }
    AWAIT(RealSeconds(kSecondsToLoadUnbidden));
    OnLoadSceneEvent({});
}

/// The first of the room's players to arrive is the master, whoever else is in the channel.
Routine PublicRoomJoinedUI::JoinMatchChannel() {
    MultiplayerDataController::Instance->OnlinePlayers.clear();
    MultiplayerDataController::Instance->ResetData();
    // The device may still be in the channel of the early start.
    for (int tries = 0; tries == 0 || (tries < kMostChannelJoins && MembersInChannel() == 0);
         ++tries) {
        JoinChannel(RoomData.RoomName, [this] {
            MultiplayerHandler::Instance->ChooseMasterAmong(PlayersOf(RoomData));
        });
        AWAIT(WaitForOthers([] { return MembersInChannel() > 0; }, kSecondsBetweenChannelJoins,
                            [] { Log::Info("The match's channel did not take this player"); }));
    }
}

Routine PublicRoomJoinedUI::WaitForLatecomers() {
    for (int counter = kSecondsForLatecomers; counter > 0; --counter) {
        buttonText = "LOADING... " + QString::number(counter);
        if (PlayersInChannel(RoomData) < RoomData.Players.size()) AWAIT(RealSeconds(1));
        AWAIT(NextFrame());
    }
}

void PublicRoomJoinedUI::SendSeats() const {
    QMap<int, LobbySeat> seats;
    for (const int slot : RoomData.Players.keys()) {
        seats[slot] = {RoomData.Players[slot].UserId, RoomData.Players[slot].Profile};
    }
    MultiplayerDataController::Instance->SendOnlinePlayerData(seats, RoomData.GetLocalPlayerSlot());
}

/// A newcomer learns from the seat list who the master is.
void PublicRoomJoinedUI::OnPlayerJoinedOrLeft(const QString&, bool joined) {
    const MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (joined && hub->IsMaster() && hub->RoomName == RoomData.RoomName) SendSeats();
}

void PublicRoomJoinedUI::OnLoadSceneEvent(const Json&) {
    if (!roomStartingInProgress || std::exchange(isLoadingScene_, true)) return;
    Log::Info("Scene load command recieved");
    PrepareOnlineRoomMatch();
    MainMenuUI::Instance->LoadMultiplayerScene();
}

}  // namespace orvane
