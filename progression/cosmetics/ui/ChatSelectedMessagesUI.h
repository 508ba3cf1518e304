#pragma once

#include "progression/cosmetics/ui/SelectionUI.h"

namespace orvane {

/// Lists the quick-chat messages that the player takes into a match.
class ChatSelectedMessagesUI : public SelectionUI {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Fill() override;
    void OpenShop() override;
};

}  // namespace orvane
