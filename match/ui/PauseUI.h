#pragma once

#include "foundation/screens/StackedUI.h"

namespace orvane {

/// The menu inside a match. It stops the clock only when nobody else is playing.
class PauseUI : public STACKED_UI(PauseUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Set before each match: true for one against bots alone.
    static inline bool AllowPause = true;

    STATE(bool, stopsMatch)

    static PauseUI* ShowUI() { return InstantiateOnce("Prefabs/UI/Pause"); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override { Time::Scale = 1; }

private:
    static void QuitGame();
};

}  // namespace orvane
