#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/items/ui/ItemCard.h"

namespace orvane {

/// Offers to scratch a card. Its price is only checked here; the first scratch takes it.
class ScratchCardInfoPopup : public BASE_UI(ScratchCardInfoPopup) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ItemCard, card)
    FIELD(QQuickItem, scratchFree)
    FIELD(QQuickItem, scratchPaid)
    STATE(QString, scratchPaidText)
    STATE(QUrl, currencyIcon)

    static ScratchCardInfoPopup* ShowUI();

    void SetItemInfo(const ItemInfo* item);
    void OnScratchPressed();
    void OnClosePressed() { DestroyImmediate(this); }
    void OnButtonPressed(const QString& name) override;
};

}  // namespace orvane
