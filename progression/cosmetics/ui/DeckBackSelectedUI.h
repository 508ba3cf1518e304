#pragma once

#include "progression/cosmetics/ui/DeckBackStore.h"

namespace orvane {

/// Shows the selected card back; its button opens the shop.
class DeckBackSelectedUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD_LIST(orvane::DeckBackDisplayUI, displayUIs)

    void OnPurchasePressed() { DeckBackStore::ShowUI(); }
    void OnButtonPressed(const QString&) override { OnPurchasePressed(); }

protected:
    void OnEnable() override {
        for (DeckBackDisplayUI* display : displayUIs) {
            display->SetDeckBack(DeckBackHandler::Instance->GetSelectedDeckBack());
        }
    }
};

}  // namespace orvane
