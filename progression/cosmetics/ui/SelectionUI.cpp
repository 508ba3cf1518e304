/*
 * Rebuilds the rows on each activation and sizes the panel from the height saved in Awake, so that
 * repeats do not add up: 100 plus two rows of 80 gives 260 each time.
 */
#include "progression/cosmetics/ui/SelectionUI.h"

namespace orvane {

void SelectionUI::OnEnable() {
    barRef->Clear();
    Fill();
    if (!controlHeight) return;
    double total = baseHeight;
    for (const QQuickItem* row : barRef->Clones()) total += row->height();
    setHeight(total);
}

void SelectionUI::OnButtonPressed(const QString& name) {
    if (name == "More") OpenShop();
}

}  // namespace orvane
