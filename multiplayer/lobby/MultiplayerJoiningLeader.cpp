// The search's side of who leads it. The hub decides the leader (see MultiplayerHandlerSearch.cpp);
// this screen moves the search on when its channel cannot give a table, and ends it when it has
// one.

#include <algorithm>

#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/lobby/MultiplayerJoiningUI.h"
#include "platform/engine/Time.h"

namespace orvane {
namespace {

/// The leader of a full table ends the search within its last second for details and a frame or
/// two.
constexpr double kSecondsForLeaderToAct = 4;
/// A leader who hears of a loss of its full table within its last second for details, and a frame
/// or two, searches on.
constexpr double kSecondsForLeaderToSearchOn = 2;

}  // namespace

bool MultiplayerJoiningUI::IsInSearchChannel() const {
    return MultiplayerHandler::Instance->IsInSearchChannel();
}

bool MultiplayerJoiningUI::IsInPairsRoom() const {
    return !pairsRoom_.isEmpty() && MultiplayerHandler::Instance->RoomName == pairsRoom_;
}

bool MultiplayerJoiningUI::IsLeader() const { return MultiplayerHandler::Instance->Leads(); }

void MultiplayerJoiningUI::Reconsider() {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (isSearchFinished || !IsInSearchChannel()) return;
    if (hub->IsSearchStuck()) return hub->SearchNextChannel();
    const bool isTableFull = hub->PlayersHeard() >= hub->SearchSeats();
    const QString leader = hub->SearchLeader();
    if (isTableFull && !leader.isEmpty() && leader != hub->UserId && !awaitingLeader_.IsRunning())
        awaitingLeader_ = StartRoutine(AwaitLeader(leader));
}

Routine MultiplayerJoiningUI::AwaitLeader(QString leader) {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    const QString channel = hub->SearchChannel();
    const auto isOver = [this, hub, leader, channel] {
        return isSearchFinished || !IsInSearchChannel() || hub->SearchChannel() != channel ||
               hub->SearchLeader() != leader;
    };
    // Those further back change nothing, however many come and go, and the search's own time
    // bounds the whole.
    const auto tableNow = [hub] { return hub->PlayersInRoom().mid(0, hub->SearchSeats()); };
    // The leader's time runs from when its table was last full. One of the table who goes while
    // the leader waits for the last details, a cut one say, sends the leader back to searching,
    // and it owes nothing until the table is full again. One who goes later has most likely given
    // the leader up at the same moment as this device: the time runs on, until the table is full
    // again, with one back who was only busy say.
    const auto isFull = [hub] { return hub->PlayersHeard() >= hub->SearchSeats(); };
    double fullSince = Time::Real();
    for (QStringList table = tableNow(); !isOver(); table = tableNow()) {
        const bool wasFull = isFull();
        const OthersWait acted = WaitForOthers(
            [isOver, tableNow, table, isFull, wasFull] {
                return isOver() || tableNow() != table || (!wasFull && isFull());
            },
            std::max(0.0, fullSince + kSecondsForLeaderToAct - Time::Real()),
            [hub, leader] { hub->DeposeSearchLeader(leader); });
        AWAIT(acted);
        if (acted.TimedOut()) break;
        if (isFull()) {
            fullSince = Time::Real();
        } else if (Time::Real() - fullSince < kSecondsForLeaderToSearchOn) {
            break;
        }
    }
    Reconsider();
}

void MultiplayerJoiningUI::ResumeSearch() {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    hub->DeposeSearchLeader(hub->MasterUserId, true);
    isLoadCommandTaken_ = isGameRoomJoined = false;
    MultiplayerDataController::Instance->OnlinePlayers.clear();
    MultiplayerHandler::OnLoadSceneEvent.Subscribe(this, &MultiplayerJoiningUI::OnLoadSceneCommand);
    hub->SearchNextChannel();
    SearchOn();
}

bool MultiplayerJoiningUI::HasTimeLeft() const { return Time::Now() - searchStart_ < waitTime; }

void MultiplayerJoiningUI::SearchOn() {
    isSearchFinished = false;
    if (!waitingForPlayers_.IsRunning()) waitingForPlayers_ = StartRoutine(WaitForPlayers(true));
}

void MultiplayerJoiningUI::OnRandomRoomJoined(const QString&) { Reconsider(); }

}  // namespace orvane
