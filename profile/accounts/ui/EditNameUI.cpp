/*
 * Runs the rename window. Confirm and Return in the name field both lead to OnPurchasePressed,
 * which checks the trimmed name, spends a card, sends the new name and closes. Without a card, a
 * pop-up offers to buy one.
 */
#include "profile/accounts/ui/EditNameUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupUI.h"
#include "profile/ProfileInfo.h"
#include "profile/accounts/ui/AccountScreens.h"
#include "progression/items/InventoryHandler.h"
#include "progression/items/ui/ItemPurchaseUI.h"

namespace orvane {

void EditNameUI::Start() {
    nameInput->SetLongest(ProfileInfo::kLongestName);
    SetRenameCard();
    nameInput->OnSubmit.Subscribe(this, &EditNameUI::OnPurchasePressed);
    nameInput->Focus();
}

void EditNameUI::SetRenameCard() {
    const InventoryHandler* inventory = InventoryHandler::Instance;
    renameCard->SetItem(inventory->GetItem(InventoryHandler::C_Rename),
                        inventory->GetItemCount(InventoryHandler::C_Rename));
}

void EditNameUI::OnButtonPressed(const QString& name) {
    if (name == "Confirm") OnPurchasePressed();
    if (name == "Close") OnClosePressed();
}

void EditNameUI::OnPurchasePressed() {
    // Takes the focus off the name field, so that Return does not submit again from behind a
    // pop-up.
    forceActiveFocus();
    const QString name = nameInput->text->trimmed();
    if (!account_screens::CheckName(name)) return;
    // ConsumeItem both tests for a card and spends it, so it must come after CheckName: a refused
    // name then costs nothing.
    if (InventoryHandler::Instance->ConsumeItem(InventoryHandler::C_Rename)) {
        ServerHandler::Instance->ChangeName(name);
        AnalyticsController::LogEvent("NameEdited");
        return OnClosePressed();
    }
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
        shown->SetData("NO RENAME CARD",
                       "You don't have any <color=#E2CF71>Rename Card</color> to change your name. "
                       "Would you like to buy it?",
                       Guard(this, [this] { BuyRenameCard(); }),
                       Guard(this, [this] { OnClosePressed(); }));
}

void EditNameUI::BuyRenameCard() {
    // The callback only shows the new count. The rename itself needs another confirmation.
    ItemPurchaseUI::Sell(renameCard->Item, Guard(this, [this] { SetRenameCard(); }));
}

}  // namespace orvane
