/*
 * Compares its own language with the controller's on each update and rewrites the parent's text
 * after a change.
 */
#include "foundation/text/LocalizationSetter.h"

#include "foundation/text/LocalizationController.h"

namespace orvane {

void LocalizationSetter::Update() {
    const LocalizationController* controller = LocalizationController::Instance;
    if (!controller || language == controller->language) return;
    // Noted before the lookup, so that a key without a text is not looked up again on every
    // update.
    language = controller->language;
    QString text = controller->languageData.value(key);
    if (text.isEmpty()) return;
    // The texts are stored one to a line, so a line break inside one is written as a backslash and
    // an n.
    parentItem()->setProperty("text", QString(*prefix + text.replace("\\n", "\n") + *suffix));
}

}  // namespace orvane
