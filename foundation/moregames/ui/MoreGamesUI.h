#pragma once

#include "foundation/screens/StackedUI.h"

namespace orvane {

/// The maker's other games, each with its logo.
class MoreGamesUI : public STACKED_UI(MoreGamesUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(RowTemplate, gameRef)
    STATE(bool, loader, true)

    static MoreGamesUI* ShowUI() { return InstantiateOnce("Prefabs/UI/MoreGames"); }

protected:
    void Start() override;

private:
    Routine SetGames();
};

}  // namespace orvane
