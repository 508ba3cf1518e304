/*
 * Keeps the handler's selection in step with ThemeSetter::Theme, which is loaded at the start.
 */
#include "progression/cosmetics/ThemesHandler.h"

#include "platform/engine/Templates.h"
#include "progression/cosmetics/ThemeSetter.h"

namespace orvane {

void ThemesHandler::Start() {
    ThemeSetter::LoadSelectedTheme();
    Select(static_cast<int>(ThemeSetter::Theme));
    // Comes after the load, so that a setter created here wakes to the saved theme.
    Instantiate("Prefabs/ThemeSetters", this);
}

bool ThemesHandler::IsSelected(const ThemeInfo* theme) {
    Select(static_cast<int>(ThemeSetter::Theme));
    return CosmeticHandler::IsSelected(theme);
}

bool ThemesHandler::SetPurchasedData(const Json& data, int serializationVersion) {
    CosmeticSection section(data, serializationVersion, 'T');
    // Only the unlocked ids come from the save.
    return Restore(section, static_cast<int>(ThemeSetter::Theme));
}

}  // namespace orvane
