#pragma once

#include "progression/items/ui/ItemDisplayUI.h"

namespace orvane {

/// What the pop-ups about one item show: its name, its picture and its description.
class ItemCard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, header)
    STATE(QString, description)
    FIELD(orvane::ItemDisplayUI, itemDisplayUI)

    void Show(const ItemInfo& item) {
        header = item.name.toUpper();
        description = item.description;
        itemDisplayUI->SetItem(&item);
    }
};

}  // namespace orvane
