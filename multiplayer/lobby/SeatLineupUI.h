#pragma once

#include "multiplayer/OnlinePlayerData.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

inline constexpr double kSecondsPerWaitingDot = 0.5;
/// One, two and three dots in turn.
inline QString WaitingDots(int step) { return QString(step % 3 + 1, '.'); }

/// The players of a coming match around their table. The kit's look for it is SeatLineup.
class SeatLineupUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// By seat, the local player first. A table for two shows only the first two.
    FIELD_LIST(orvane::ProfileDisplayUI, profiles)
    /// By seat: it wants to play.
    FIELD_LIST(QQuickItem, chatBubbles)
    STATE(int, seatCount, 4)
    STATE(QString, gameType)
    /// There are two sides.
    STATE(bool, vsObject)

    void ShowCurrentRoomType();
    /// By seat.
    void ShowProfiles(const QList<std::optional<ProfileInfo>>& seats);
};

}  // namespace orvane
