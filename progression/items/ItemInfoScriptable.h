#pragma once

#include <vector>

#include "progression/items/ItemInfo.h"

namespace orvane {

/// "Catalogues/Items", in the store's display order.
struct ItemInfoScriptable {
    std::vector<ItemInfo> items;

    static ItemInfoScriptable Load();
};

}  // namespace orvane
