/*
 * Fills the lineup from the current room type and a list of profiles.
 */
#include "multiplayer/lobby/SeatLineupUI.h"

#include "multiplayer/MultiplayerDataController.h"

namespace orvane {

void SeatLineupUI::ShowCurrentRoomType() {
    seatCount = RoomType::Current().SeatCount();
    gameType = MultiplayerDataController::GetGameType();
    vsObject = GameRulesManager::TeamType != GameRulesManager::PlayerTeamType::Players4;
}

void SeatLineupUI::ShowProfiles(const QList<std::optional<ProfileInfo>>& seats) {
    // Stops at the shorter of the two: four profiles at a table for two fill only seats 0 and 1.
    // ShowCurrentRoomType must therefore run first to set seatCount.
    for (qsizetype seat = 0; seat < std::min<qsizetype>(seats.size(), seatCount); ++seat) {
        profiles[seat]->SetProfile(seats[seat]);
    }
}

}  // namespace orvane
