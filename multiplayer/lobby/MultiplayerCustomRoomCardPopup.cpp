/*
 * Asks for a room card before a private room is made. With a card in the inventory, "Create" runs
 * the success callback and closes the popup; without one it offers a purchase, after which the
 * card is shown afresh and the player can press "Create" again. Declining the offer closes this
 * popup as well.
 */
#include "multiplayer/lobby/MultiplayerCustomRoomCardPopup.h"

#include "foundation/popups/PopupUI.h"
#include "progression/items/InventoryHandler.h"
#include "progression/items/ui/ItemPurchaseUI.h"

namespace orvane {

MultiplayerCustomRoomCardPopup* MultiplayerCustomRoomCardPopup::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/CustomRoomCardPopup");
}

MultiplayerCustomRoomCardPopup* MultiplayerCustomRoomCardPopup::SetOnSuccessCallback(
    Action callback) {
    onSuccessCallback = std::move(callback);
    return this;
}

void MultiplayerCustomRoomCardPopup::SetRoomCard() {
    const InventoryHandler* inventory = InventoryHandler::Instance;
    roomCard->SetItem(inventory->GetItem(InventoryHandler::C_Room),
                      inventory->GetItemCount(InventoryHandler::C_Room));
}

void MultiplayerCustomRoomCardPopup::OnButtonPressed(const QString& name) {
    if (name == "Create") OnPurchasePressed();
    if (name == "Close") OnClosePressed();
}

void MultiplayerCustomRoomCardPopup::OnPurchasePressed() {
    // Asks the inventory itself and not the card on show, whose count dates from the last
    // SetRoomCard.
    if (InventoryHandler::Instance->GetItemCount(InventoryHandler::C_Room) > 0) {
        // Has to run before the popup is destroyed, because the callback is one of its members.
        Invoke(onSuccessCallback);
        return DestroyImmediate(this);
    }
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
        shown->SetData(
            "NO ROOM CARD",
            "You don't have any <color=#E2CF71>Room Card</color> to create custom rooms. "
            "Would you like to buy it?",
            Guard(this, [this] { SellRoomCard(); }), Guard(this, [this] { OnClosePressed(); }));
}

void MultiplayerCustomRoomCardPopup::SellRoomCard() {
    // Only refreshes the count after a purchase; the room still waits for another press of
    // "Create".
    ItemPurchaseUI::Sell(roomCard->Item, Guard(this, [this] { SetRoomCard(); }));
}

}  // namespace orvane
