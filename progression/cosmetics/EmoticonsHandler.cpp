#include "progression/cosmetics/EmoticonsHandler.h"

namespace orvane {

namespace {
const QList<int> kStarterEmoticons{0, 1, 2, 3};
}

EmoticonsHandler::EmoticonsHandler()
    : MultiChoiceHandler(EmoticonInfoScriptable("Emoticons", "emoticons")) {
    selected = kStarterEmoticons;
}

bool EmoticonsHandler::SetPurchasedData(const Json& data, int serializationVersion) {
    CosmeticSection section(data, serializationVersion, 'E');
    if (!Restore(section, section.SelectedIds())) return false;
    if (selected.isEmpty()) selected = kStarterEmoticons;
    if (unlocked.isEmpty()) unlocked = kStarterEmoticons;
    return true;
}

}  // namespace orvane
