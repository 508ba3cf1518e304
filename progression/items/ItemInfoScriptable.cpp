/*
 * Reads the item catalogue into a list in file order. Each entry goes through its own JsonReader,
 * and a malformed one ends the program during loading, so no caller receives a half-read
 * catalogue.
 */
#include "progression/items/ItemInfoScriptable.h"

#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"

namespace orvane {
namespace {

ItemInfo ReadItemEntry(JsonReader& in) {
    // The order must match ItemCategory, because the index found is cast to it: "ScratchCard" is
    // at 3, the enum's fourth value.
    const QStringList categories{"None", "CashMultiplier", "XPMultiplier", "ScratchCard", "Case"};
    const qsizetype category = categories.indexOf(in.TextOr("category", "None"));
    const QString id = in.Text("id");
    // An unknown category gives -1, and front() below needs the one character.
    if (category < 0 || id.size() != 1) {
        in.Fail();
        return {};
    }
    return {
        .name = in.Text("name"),
        .id = id.front(),
        .description = in.Text("description"),
        .currency = Global::FromName(in.TextOr("currency")),
        .cost = in.IntOr("cost", 0),
        .sprite = resources::Sprite(in.Text("sprite")),
        .category = static_cast<ItemInfo::ItemCategory>(category),
        .itemValue = in.IntOr("itemValue", 0),
        .unlockCurrency = Global::FromName(in.TextOr("unlockCurrency")),
        .unlockCost = in.IntOr("unlockCost", 0),
    };
}

}  // namespace

ItemInfoScriptable ItemInfoScriptable::Load() {
    ItemInfoScriptable catalogue;
    const Json file = resources::ReadCatalogue("Items");
    for (const Json& entry : json::Field(file, "items")) {
        JsonReader in(entry);
        catalogue.items.push_back(ReadItemEntry(in));
        if (!in.Ok()) qFatal("Malformed entry in the catalogue Items");
    }
    return catalogue;
}

}  // namespace orvane
