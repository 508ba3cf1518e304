#pragma once

#include "foundation/screens/BaseUI.h"

namespace orvane {

/// A strip of the other games' icons, inside another screen.
class MoreGamesSubUI : public BASE_UI(MoreGamesSubUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(RowTemplate, gameRef)

protected:
    void Start() override { StartRoutine(SetGames()); }

private:
    Routine SetGames();
};

}  // namespace orvane
