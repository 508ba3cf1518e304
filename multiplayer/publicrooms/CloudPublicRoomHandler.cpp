/*
 * Ties the joined room to the signed-in account, runs edits of room documents as transactions, and
 * plans a reminder when the app is paused while a room waits for its match.
 */
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"

#include "foundation/backend/ServerHandler.h"
#include "foundation/notifications/LocalNotificationManager.h"
#include "platform/cloud/Cloud.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

constexpr int kReminderLeadSeconds = 300, kShortestReminderDelay = 60;
/// A pause this soon after the launch is the phone's doing, not the player leaving.
constexpr double kSecondsOfLaunch = 10;

}  // namespace

void CloudPublicRoomHandler::OnAuthenticationChanged(bool isAuthenticated) {
    // The new value must be in place before ResumeSavedRoom, since StartRoomListener does nothing
    // while it is false. The old one tells a real sign-out from a repeated report, which clears
    // nothing.
    const bool wasAuthenticated = std::exchange(IsAuthenticated, isAuthenticated);
    StopLobbyListener();
    if (isAuthenticated) return ResumeSavedRoom();
    if (!wasAuthenticated) return;

    // The seat is the account's, and must not keep the next one out of every room.
    StopRoomListener();
    RoomData.reset();
    joinedRoomInfo.reset();
    RoomJoiningStatus = Status::NotJoined;
    OnRoomDataChanged();
}

CloudPublicRoomHandler::EditTask CloudPublicRoomHandler::Transact(
    const QString& name, std::function<room_edits::Edit(const DocumentSnapshot&)> edit) {
    const auto running =
        Cloud::Instance->documents.RunTransaction(PathOf(name), [edit](Transaction& run) {
            const room_edits::Edit outcome = edit(run.snapshot);
            // An edit without a document writes nothing, but its outcome still reaches the caller.
            if (outcome.document) run.Set(*outcome.document);
            return outcome;
        });
    return Transform(running, this, [](const CloudResult<room_edits::Edit>& result) {
        // A failed transaction looks like a refused edit, so callers need to check only ok.
        return result.Ok() ? result.value : room_edits::Edit{.ok = false};
    });
}

void CloudPublicRoomHandler::SaveNow() {
    if (!ServerHandler::Instance->HasDataConflict()) ProfileHandler::Instance->SaveProfile();
}

void CloudPublicRoomHandler::OnApplicationPause(bool paused) {
    if (!paused) return Quellin::LocalNotificationManager::CancelNotifications();
    const bool isWaiting = RoomData && RoomData->Status == PublicRoomPlayStatus::NotStarted;
    if (!isWaiting || Time::Real() <= kSecondsOfLaunch) return;

    const int delay = RoomData->SecondsLeftToStart() - kReminderLeadSeconds;
    // With 1000 seconds left the reminder comes after 700, five minutes before the match. With 360
    // or fewer left there is none.
    if (delay <= kShortestReminderDelay) return;
    Log::Info("NOTIFICATION: " + QString::number(delay));
    Quellin::LocalNotificationManager::SendNotification(
        "Don't miss your MATCH!", "Your public room match will start soon.", delay);
}

}  // namespace orvane
