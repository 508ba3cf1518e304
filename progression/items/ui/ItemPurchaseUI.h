#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/items/ui/ItemCard.h"

namespace orvane {

/// Sells one item. It takes the price; adding the item is up to the success action.
class ItemPurchaseUI : public BASE_UI(ItemPurchaseUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ItemCard, card)
    STATE(QString, message)
    STATE(QString, buttonText)
    STATE(QUrl, priceImage)

    static ItemPurchaseUI* ShowUI();
    /// Opens the pop-up and adds the item once it is paid for. Wrap `then` in Guard.
    static void Sell(const ItemInfo* item, Action then = {});

    void SetItemInfo(const ItemInfo* item, Action onSuccess);
    void OnPurchasePressed();
    void OnClosePressed() { DestroyImmediate(this); }
    void OnButtonPressed(const QString& name) override;

private:
    const ItemInfo* itemInfo = nullptr;
    Action onSuccessCallback;
};

}  // namespace orvane
