#pragma once

#include "foundation/screens/StackedUI.h"
#include "progression/cosmetics/ui/DeckBackDisplayUI.h"

namespace orvane {

/// The shop of card backs.
class DeckBackStore : public STACKED_UI(DeckBackStore) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, barRef)
    /// Becomes a child of the selected cell.
    FIELD(QQuickItem, selectedBorder)

    static DeckBackStore* ShowUI();

    void OnDeckBackPressed(DeckBackDisplayUI* cell);

protected:
    void Start() override;
};

}  // namespace orvane
