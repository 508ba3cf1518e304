#pragma once

#include <QColor>

#include "platform/engine/Component.h"
#include "progression/cosmetics/CosmeticInfo.h"

namespace orvane {

/// What the widgets of all four families share. A button inside one makes it a cell to press.
class CosmeticDisplayUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The shown entry's id, by which templates name their buttons.
    STATE(int, entryId, -1)
    /// The colour of the entry's rarity.
    STATE(QColor, frame, Qt::white)
    /// The player does not own the entry.
    STATE(bool, lockIcon)
    STATE(bool, checkMark)
    /// The price, for an entry that has one.
    STATE(QString, priceText)
    STATE(QUrl, priceImage)

    Event<> OnPressed;

    bool IsSelected() const { return checkMark; }
    void OnButtonPressed(const QString&) override { OnPressed(); }

protected:
    /// Shows the entry's price and whether the player owns it and has selected it.
    template <class Handler, class Info>
    void ShowStanding(Handler& handler, const Info* entry) {
        ShowPrice(*entry);
        lockIcon = !handler.IsPurchased(entry);
        checkMark = handler.IsSelected(entry);
    }

private:
    void ShowPrice(const CosmeticInfo& entry);
};

}  // namespace orvane
