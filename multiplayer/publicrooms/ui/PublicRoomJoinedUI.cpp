/*
 * Shows the player's own room as a wait, an overdue match or a result, with one button whose label
 * and name fit the state. FollowRoom subscribes after the server date has come, and
 * OnRoomDataChanged picks the state on each change. The timer, a started status or the button
 * leads to BeginStart; while that start runs, only the loss of the room or a result changes the
 * state. Once isFinished or isLoadingScene_ is set, changes of the room are ignored.
 */
#include "multiplayer/publicrooms/ui/PublicRoomJoinedUI.h"

#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/popups/PopupUI.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"

namespace orvane {
namespace {

constexpr char kStayInRoomHint[] = "STAY AT THIS SCREEN, OTHERWISE MATCH WON'T LOAD.";

}  // namespace

PublicRoomJoinedUI* PublicRoomJoinedUI::ShowUI() {
    return InstantiateOnce("Prefabs/UI/Multiplayer/PublicRoomJoined");
}

// The room list asks the same question but leaves in another way, so the deed is handed in as an
// action.
void PublicRoomJoinedUI::ConfirmLeaving(Action leave) {
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
        shown->SetData("LEAVE ROOM?",
                       "You'll not be refunded the entry fee, if you leave the joined room. Do you "
                       "still want to leave?",
                       std::move(leave));
}

void PublicRoomJoinedUI::Start() {
    using Self = PublicRoomJoinedUI;
    StackedUI::Start();
    // Subscribed before the room is known, which does no harm: OnLoadSceneEvent ignores a command
    // until a start is in progress.
    MultiplayerHandler::OnLoadSceneEvent.Subscribe(this, &Self::OnLoadSceneEvent);
    MultiplayerHandler::OnPlayerJoinedOrLeft.Subscribe(this, &Self::OnPlayerJoinedOrLeft);
    StartRoutine(FollowRoom());
}

/// Only a match that is loading keeps the channel: the others would wait for a silent member.
void PublicRoomJoinedUI::OnDestroy() {
    if (!usesTransport_ || isLoadingScene_ || !MultiplayerHandler::Instance) return;
    AbandonStart();
    // AbandonStart leaves the channel only when a start was running. This call covers a member who
    // was still waiting in the channel of the early start.
    MultiplayerHandler::Instance->LeaveCurrentRoom();
}

Routine PublicRoomJoinedUI::FollowRoom() {
    ShowAction("FETCHING ROOM...");
    AWAIT(ServerDataTimeHandler::Instance->WaitForDate());
    if (!ServerDataTimeHandler::Instance->IsDateFetched())
        co_return ShowAction("NO INTERNET CONNECTION!");
    CloudPublicRoomHandler::Instance->OnRoomDataChanged.Subscribe(
        this, &PublicRoomJoinedUI::OnRoomDataChanged);
    OnRoomDataChanged();
}

void PublicRoomJoinedUI::OnRoomDataChanged() {
    if (isFinished || isLoadingScene_) return;
    // Only ShowWaiting sets these again. A room that is gone, overdue or finished must not start a
    // match from a timer set earlier.
    room->OnTimerFinish = {};
    room->OnTimerTickAtFinishing = {};
    // A copy, since what follows may make the handler forget the room.
    const auto data = CloudPublicRoomHandler::Instance->RoomData;
    if (!data || !data->HasLocalPlayer()) {
        AbandonStart();
        return ShowAction("ROOM WAS DELETED");
    }
    room->SetRoomInfo(*data, false);
    // Comes before the check for a running start, so that a result can still break that start off.
    if (data->Status == PublicRoomPlayStatus::Finished) return ShowResult(*data);
    // RoomData stays as it was during a start, because the start routine takes the channel's name
    // and the expected players from it.
    if (roomStartingInProgress) return;
    RoomData = *data;
    data->IsExpired() ? ShowOverdue(*data) : ShowWaiting(*data);
}

void PublicRoomJoinedUI::ShowWaiting(const PublicRoomData& data) {
    if (data.Status == PublicRoomPlayStatus::Started) {
        // Set before BeginStart, whose routine shows "LOADING..." with whatever description is
        // there.
        descriptionText = kStayInRoomHint;
        return BeginStart(true);
    }
    // In the closing seconds this replaces "LEAVE ROOM" with a label that has no name, so the
    // button can no longer be used to leave.
    room->OnTimerTickAtFinishing = [this](int seconds) {
        ShowAction(QString("STARTING IN.. <b>%1</b>").arg(seconds), {}, kStayInRoomHint);
    };
    room->OnTimerFinish = [this] { BeginStart(true); };
    ShowAction("LEAVE ROOM", "Leave",
               "Game will start immediatly when all players join, and are at this screen.");
    CheckOnlinePlayers(data);
}

void PublicRoomJoinedUI::ShowOverdue(const PublicRoomData& data) {
    if (data.Status == PublicRoomPlayStatus::Started) return ShowAction("ENTER ROOM", "Enter");
    if (data.CanBeJoined()) return ShowAction("START", "Start");
    // Leaving takes the player out of the room, and the screen then says that it is gone.
    ShowAction("MATCH ENDED");
    CloudPublicRoomHandler::Instance->LeaveJoinedRoom();
}

void PublicRoomJoinedUI::ShowResult(const PublicRoomData& data) {
    AbandonStart();
    // Set before CollectResult: a change of the room's data that follows would otherwise replace
    // the result with "ROOM WAS DELETED".
    isFinished = true;
    const bool hasWon = data.Winners.contains(data.GetLocalPlayerSlot());
    ShowAction("DONE", "Done");
    // A winner sees the reward object in place of the button.
    leaveButton->SetActive(!hasWon);
    finishedStatus = hasWon ? "YOU WON!" : "YOU LOST!";
    coinsText = StringFormatMethods::CommaFormatted(data.Reward);
    rewardObject = hasWon;
    CloudPublicRoomHandler::Instance->CollectResult();
}

void PublicRoomJoinedUI::ShowAction(const QString& label, const QString& name,
                                    const QString& description) {
    buttonText = label;
    descriptionText = description;
    leaveButton->setObjectName(name);
    leaveButton->interactable = !name.isEmpty();
}

void PublicRoomJoinedUI::OnButtonPressed(const QString& name) {
    if (name == "Close" || name == "Done") Close();
    if (name == "Leave") ConfirmLeaving(Guard(this, [this] { Leave(); }));
    // "Start" also marks the room as started. "Enter" joins a match that is already marked, and is
    // given up if no other player of the room is in its channel.
    if (name == "Start" || name == "Enter") BeginStart(name == "Start");
}

void PublicRoomJoinedUI::Leave() {
    // The match may have begun while the question was open.
    if (roomStartingInProgress) return;
    // Set before leaving, so that the loss of the room does not redraw a screen about to close.
    // The timer's callback is dropped for a like reason: it must not begin a match now.
    isFinished = true;
    room->OnTimerFinish = {};
    CloudPublicRoomHandler::Instance->LeaveJoinedRoom();
    Close();
}

}  // namespace orvane
