#pragma once

#include "progression/cosmetics/CosmeticHandler.h"

namespace orvane {

/// The player's themes. The one in use belongs to the device, so the selection follows
/// ThemeSetter::Theme rather than the save.
class ThemesHandler : public CosmeticHandler<ThemeInfo, int> {
public:
    static inline Ref<ThemesHandler> Instance;

    ThemesHandler() : CosmeticHandler(ThemeInfoScriptable("Themes", "themes")) {}

    Entries GetThemes() const { return catalogue_.All(); }
    const ThemeInfo* GetSelectedTheme() const { return GetTheme(selected); }
    const ThemeInfo* GetTheme(int id) const { return catalogue_.Find(id); }

    bool IsSelected(const ThemeInfo* theme);
    void Select(int id) { changes_.Set(selected, id); }
    void PurchaseTheme(int id) { Unlock(id); }

    bool SetPurchasedData(const Json& data, int serializationVersion);

protected:
    void Awake() override { Instance = this; }
    void Start() override;
};

}  // namespace orvane
