#pragma once

#include "foundation/widgets/Countdown.h"
#include "multiplayer/publicrooms/PublicRoomInfo.h"
#include "multiplayer/publicrooms/ui/ProfilePublicRoomDisplayUI.h"

namespace orvane {

/// The card of one public room: its prize, its fee, its countdown and its four seats, whose buttons
/// are named "Slot0" to "Slot3".
class PublicRoomElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// For this long before its match a room takes no more members.
    static constexpr int kRoomClosingSeconds = 15;

    /// By slot.
    FIELD_LIST(orvane::ProfilePublicRoomDisplayUI, profiles)
    STATE(QString, reward)
    STATE(QString, entryfee)
    STATE(QString, timer)
    /// Markup.
    STATE(QString, gameType)
    STATE(bool, loader)
    STATE(bool, startsInImage)
    /// The local player sits here.
    STATE(bool, isOwn)

    PublicRoomInfo RoomInfo;
    Action OnTimerFinish;
    /// Raised for each of the countdown's last seconds, 0 included.
    std::function<void(int seconds)> OnTimerTickAtFinishing;

    void SetRoomInfo(const PublicRoomInfo& room, bool allowSlotInteraction);
    /// Shows a free room that comes into being when somebody takes one of its seats.
    void SetDefault(bool allowSlotInteraction);

    void OnButtonPressed(const QString& name) override;
    void OnJoinSlotPressed(int slot);

protected:
    void LateUpdate() override;

private:
    void StartCountdown();

    Countdown timerLeft;
    /// The seconds that were last acted on.
    std::optional<int> timerLeftInt;
    bool runTimer = false;
};

}  // namespace orvane
