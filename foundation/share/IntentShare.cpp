/*
 * Hands ShareSheet one plain-text message; an empty message is replaced by an invitation whose
 * last line is the store page.
 */
#include "foundation/share/IntentShare.h"

#include "foundation/BuildSettings.h"
#include "platform/device/ShareSheet.h"

namespace orvane::Quellin {

void IntentShare::Share(const QString& message) {
    const QString invitation =
        "Play multiplayer @orvane game with me.\n" + build_settings::StorePage();
    ShareSheet::Show({.chooserTitle = "Share Via",
                      .subject = "Orvane",
                      .mimeType = "text/plain",
                      .text = message.isEmpty() ? invitation : message});
}

}  // namespace orvane::Quellin
