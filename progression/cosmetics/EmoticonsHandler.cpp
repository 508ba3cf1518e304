#include "progression/cosmetics/EmoticonsHandler.h"

namespace orvane {

namespace {
const QList<int> kStarterEmoticons{0, 1, 2, 3};
}

EmoticonsHandler::EmoticonsHandler()
    : MultiChoiceHandler(EmoticonInfoScriptable("Emoticons", "emoticons")) {
    // As a load of an empty section gives, so that a new player's section saves the same after a
    // restart.
    selected = unlocked = kStarterEmoticons;
}

bool EmoticonsHandler::SetPurchasedData(const Json& data, int serializationVersion) {
    CosmeticSection section(data, serializationVersion, 'E');
    if (!Restore(section, section.SelectedIds())) return false;
    if (selected.isEmpty()) changes_.Set(selected, kStarterEmoticons);
    if (unlocked.isEmpty()) changes_.Set(unlocked, kStarterEmoticons);
    return true;
}

}  // namespace orvane
