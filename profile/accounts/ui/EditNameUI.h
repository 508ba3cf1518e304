/*
 * Declares the rename window, whose Start, button handler and purchase callback all work on the
 * same name field and card display.
 */
#pragma once

#include "foundation/screens/BaseUI.h"
#include "platform/engine/controls/InputField.h"
#include "progression/items/ui/ItemInventoryDisplayUI.h"

namespace orvane {

/// Changes the player's name, for a rename card.
class EditNameUI : public BASE_UI(EditNameUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::InputField, nameInput)
    FIELD(orvane::ItemInventoryDisplayUI, renameCard)

    static EditNameUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Profile/EditName"); }

    void SetRenameCard();
    void OnPurchasePressed();
    // This destroys the object, so a caller must not use its members afterwards; OnPurchasePressed
    // returns straight away.
    void OnClosePressed() { DestroyImmediate(this); }
    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;

private:
    void BuyRenameCard();
};

}  // namespace orvane
