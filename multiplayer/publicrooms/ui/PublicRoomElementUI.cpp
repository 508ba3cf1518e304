/*
 * Draws one room on a card and counts down to its match. SetRoomInfo fills the seats and restarts
 * the countdown, and LateUpdate then acts once a second, locking the seats and raising the timer
 * callbacks near the end. A tapped seat is sent to the handler together with the stored RoomInfo.
 */
#include "multiplayer/publicrooms/ui/PublicRoomElementUI.h"

#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/engine/RichText.h"

namespace orvane {
namespace {

// The result is read as markup, so the title passes through Literal to be shown as plain text,
// whatever characters it holds.
QString RoomHeadline(const PublicRoomInfo& room) {
    const QString type = MultiplayerDataController::GetGameType(room.GameType).toUpper();
    if (room.Title.isEmpty()) return type;
    return "<color=#ffffff>" + RichText::Literal(room.Title) + ":</color> " + type;
}

}  // namespace

void PublicRoomElementUI::SetRoomInfo(const PublicRoomInfo& room, bool allowSlotInteraction) {
    RoomInfo = room;
    reward = StringFormatMethods::CommaFormatted(room.Reward);
    entryfee = room.EntryFee > 0 ? StringFormatMethods::CommaFormatted(room.EntryFee) : "FREE";
    gameType = RoomHeadline(room);
    isOwn = room.HasLocalPlayer();
    for (int slot = 0; slot < profiles.size(); ++slot) {
        // The order matters: SetWaitingProfile makes the seat tappable, SetInteraction then
        // applies the caller's wish, and SetProfile locks a taken seat whatever that wish was.
        profiles[slot]->SetWaitingProfile();
        profiles[slot]->SetInteraction(allowSlotInteraction);
        if (room.Players.contains(slot)) profiles[slot]->SetProfile(room.Players[slot].Profile);
    }
    StartCountdown();
}

/// It stands still until the room has a member.
void PublicRoomElementUI::StartCountdown() {
    const bool isCreated = !RoomInfo.Players.isEmpty();
    const double seconds = isCreated ? RoomInfo.TimeLeft() : CloudPublicRoomHandler::WaitTime;
    timerLeft.Set(seconds);
    // Makes LateUpdate act on the next frame even at an unchanged second. Without it, a room
    // refreshed in its last seconds would keep its free seats tappable until the second changes.
    timerLeftInt.reset();
    timer = timerLeft.Text();
    startsInImage = seconds > 0;
    runTimer = isCreated && seconds > 0;
}

void PublicRoomElementUI::SetDefault(bool allowSlotInteraction) {
    PublicRoomInfo room;
    room.GameType = MultiplayerDataController::GetDefaultRoomType();
    SetRoomInfo(room, allowSlotInteraction);
}

void PublicRoomElementUI::LateUpdate() {
    const int seconds = timerLeft.SecondsLeft();
    if (!runTimer || std::exchange(timerLeftInt, seconds) == seconds) return;
    timer = timerLeft.Text();
    if (seconds > kRoomClosingSeconds) return;

    for (ProfilePublicRoomDisplayUI* seat : profiles) seat->SetInteraction(false);
    // From 15 down to 1 the countdown goes on; at 0 it stops, so OnTimerFinish is raised once,
    // after the tick for 0.
    runTimer = seconds > 0;
    startsInImage = runTimer;
    Invoke(OnTimerTickAtFinishing, seconds);
    if (seconds == 0) Invoke(OnTimerFinish);
}

void PublicRoomElementUI::OnButtonPressed(const QString& name) {
    // The last character is the slot: "Slot2" joins slot 2.
    if (name.startsWith("Slot")) OnJoinSlotPressed(name.back().digitValue());
}

void PublicRoomElementUI::OnJoinSlotPressed(int slot) {
    loader = true;
    CloudPublicRoomHandler::Instance->JoinSlot(RoomInfo, slot,
                                               Guard(this, [this](bool) { loader = false; }));
}

}  // namespace orvane
