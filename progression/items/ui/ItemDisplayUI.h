#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Properties.h"
#include "progression/items/ItemInfo.h"

namespace orvane {

/// Shows one catalogue item. A button inside it makes it a cell to press.
class ItemDisplayUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QUrl, image)
    STATE(QString, nameText)
    /// The item's id, by which templates name their buttons.
    STATE(QString, itemId)
    /// A press opens the item's pop-up.
    STATE(bool, opensInfo)

    const ItemInfo* Item = nullptr;
    Event<> OnPressed;

    /// Null leaves the cell blank.
    virtual void SetItem(const ItemInfo* item);
    virtual void OnItemPressed();
    void OnButtonPressed(const QString& name) override;
};

}  // namespace orvane
