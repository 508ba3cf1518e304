/*
 * Gives the quick-chat family its catalogue, its starting selection and its way of reading a save.
 */
#include "progression/cosmetics/ChatMessageHandler.h"

namespace orvane {

namespace {
const QList<int> kStarterMessages{0, 1, 2, 3, 4, 5, 6, 7, 8};
}

ChatMessageHandler::ChatMessageHandler()
    : MultiChoiceHandler(ChatMessageInfoScriptable("ChatMessages", "messages")) {
    selected = kStarterMessages;
}

bool ChatMessageHandler::SetPurchasedData(const Json& data, int serializationVersion) {
    CosmeticSection section(data, serializationVersion, 'C');
    // With no section, messages 0 to 8 are selected, which already fills the limit of nine.
    return Restore(section, data.is_null() ? kStarterMessages : section.SelectedIds());
}

}  // namespace orvane
