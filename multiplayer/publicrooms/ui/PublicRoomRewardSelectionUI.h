#pragma once

#include "foundation/screens/StackedUI.h"

namespace orvane {

/// Asks for the prize of a new public room, and with it the fee. Its buttons are named "Prize0" to
/// "Prize5".
class PublicRoomRewardSelectionUI : public STACKED_UI(PublicRoomRewardSelectionUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    using ConfirmCallback = std::function<void(int prize, int fee)>;

    /// The choices as the player reads them.
    STATE(QStringList, prizes)
    STATE(QStringList, fees)

    static PublicRoomRewardSelectionUI* ShowUI();
    void SetConfirmCallBack(ConfirmCallback callback) { confirmCallback = std::move(callback); }

    void OnButtonPressed(const QString& name) override;
    void ItemPressed(int index);

protected:
    void Awake() override;

private:
    ConfirmCallback confirmCallback;
};

}  // namespace orvane
