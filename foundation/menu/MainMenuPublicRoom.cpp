// The main menu's badge of the joined public room.

#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/menu/MainMenuUI.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"

namespace orvane {

Routine MainMenuUI::CheckForRoomData() {
    CloudPublicRoomHandler* rooms = CloudPublicRoomHandler::Instance;
    rooms->EndRoomPlaying();
    rooms->ShowOwedPrize();
    rooms->OnRoomDataChanged.Subscribe(this, &MainMenuUI::ReceivedPublicRoomData);
    AWAIT(ServerDataTimeHandler::Instance->WaitForDate());
    // A room cannot be timed without the server's clock.
    if (!ServerDataTimeHandler::Instance->IsDateFetched()) co_return;
    rooms->ResumeSavedRoom();
    ReceivedPublicRoomData();
}

void MainMenuUI::ReceivedPublicRoomData() {
    CloudPublicRoomHandler* rooms = CloudPublicRoomHandler::Instance;
    publicRooomObject = rooms->RoomData && ServerDataTimeHandler::Instance->IsDateFetched();
    if (!publicRooomObject) return;

    const PublicRoomData& room = *rooms->RoomData;
    roomTimerLeft.Set(room.TimeLeft());
    // A full room may start long before it is due.
    startingInImage = !room.IsExpired() && room.Status == PublicRoomPlayStatus::NotStarted;
    rooms->CheckFinishedAndDeleteRoom(PublicRoomInfo::kNoSlot);
}

}  // namespace orvane
