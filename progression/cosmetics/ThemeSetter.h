#pragma once

#include "platform/engine/Component.h"
#include "progression/cosmetics/ThemeType.h"

namespace orvane {

/// The base of components that restyle something when the app's theme changes.
class ThemeSetter : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static inline ThemeType Theme = ThemeType::Default;

    static void LoadSelectedTheme();
    /// Makes the theme the current one, now and after a restart.
    static void SaveSelectedTheme(ThemeType theme);

protected:
    virtual void SetTheme() { type = Theme; }

    void Awake() override { Update(); }
    void Update() override {
        if (type != Theme) SetTheme();
    }

    /// The theme applied last. Templates are written in the default one.
    ThemeType type = ThemeType::Default;
};

}  // namespace orvane
