#pragma once

#include "profile/avatars/ui/ProfileDisplayUI.h"
#include "progression/cosmetics/ui/ChatMessageDisplayUI.h"
#include "progression/cosmetics/ui/DeckBackDisplayUI.h"
#include "progression/cosmetics/ui/EmoticonDisplayUI.h"
#include "progression/items/ui/ItemDisplayUI.h"
#include "progression/rewards/Prize.h"

namespace orvane {

/// Shows one prize of any kind, in the reward pop-up and under a scratch card's coating.
class PrizeView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ProfileDisplayUI, avatar)
    FIELD(orvane::ChatMessageDisplayUI, chatMessage)
    FIELD(orvane::DeckBackDisplayUI, deckBack)
    FIELD(orvane::EmoticonDisplayUI, emoticon)
    FIELD(orvane::ItemDisplayUI, inventoryItem)
    FIELD(QQuickItem, currencyObject)
    STATE(QString, currencyText)
    STATE(QUrl, currencyIcon)
    /// What the prize is, in a word or two.
    STATE(QString, caption)

    /// Activates the view and the one display that suits the prize.
    void Show(const Prize& prize);
    /// The display that shows the prize, or null before Show.
    QQuickItem* ShownDisplay() const { return shown_; }

private:
    void ShowOnly(QQuickItem* display, const QString& name);

    QQuickItem* shown_ = nullptr;
};

}  // namespace orvane
