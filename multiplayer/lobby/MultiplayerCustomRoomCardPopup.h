#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/items/ui/ItemInventoryDisplayUI.h"

namespace orvane {

/// Lets a player who holds a room card on to a private room, and offers one to a player who has
/// none. It takes no card: the start of the match does.
class MultiplayerCustomRoomCardPopup : public BASE_UI(MultiplayerCustomRoomCardPopup) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ItemInventoryDisplayUI, roomCard)

    static MultiplayerCustomRoomCardPopup* ShowUI();
    MultiplayerCustomRoomCardPopup* SetOnSuccessCallback(Action callback);

    void SetRoomCard();
    void OnPurchasePressed();
    void OnClosePressed() { DestroyImmediate(this); }
    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override { SetRoomCard(); }

private:
    void SellRoomCard();

    Action onSuccessCallback;
};

}  // namespace orvane
