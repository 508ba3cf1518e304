#pragma once

#include "progression/cosmetics/ui/SelectionUI.h"

namespace orvane {

/// Lists the emoticons that the player takes into a match: up to four in one row, more in threes.
class EmoticonsSelectedUI : public SelectionUI {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Fill() override;
    void OpenShop() override;
};

}  // namespace orvane
