#pragma once

#include "foundation/screens/StackedUI.h"
#include "foundation/widgets/ToggleGroupExtended.h"

namespace orvane {

/// Asks for the mode and the seating of a match and writes them into its settings.
class GameModeSelectionUI : public STACKED_UI(GameModeSelectionUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ModeType { AllType, GameTypeOnly };

    /// The mode that is preselected: 0 classic, 1 jokers.
    static inline int DefaultGameMode = 0;

    FIELD(orvane::ToggleGroupExtended, modeGroup)
    FIELD(orvane::ToggleGroupExtended, teamGroup)
    /// Runs at "Play", once the settings are written.
    Action onPlayCallback;

    static GameModeSelectionUI* ShowUI(ModeType type);
    void SetPlayCallback(Action action) { onPlayCallback = std::move(action); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
};

}  // namespace orvane
