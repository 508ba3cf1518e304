/*
 * Declares the emoticon shop. Its tabs switch between a view of all emoticons and one of the
 * selection, and a press on a grid cell selects, deselects or offers that emoticon.
 */
#pragma once

#include "progression/cosmetics/ui/EmoticonDisplayUI.h"
#include "progression/cosmetics/ui/MultiChoiceShop.h"

namespace orvane {

/// The shop of emoticons.
class EmoticonsPurchaseUI : public MULTI_CHOICE_SHOP(EmoticonsPurchaseUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(QQuickItem, allView)
    FIELD(QQuickItem, selectedView)
    FIELD(orvane::RowTemplate, emoticonsBar)

    static EmoticonsPurchaseUI* ShowUI() {
        return InstantiateOnce("Prefabs/UI/Emoticon/EmoticonsPurchase");
    }

    void EmoticonPressed(EmoticonDisplayUI* cell);

protected:
    void Start() override;
    void ShowView(bool isAll) override;
};

}  // namespace orvane
