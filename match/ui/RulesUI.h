#pragma once

#include "foundation/screens/StackedUI.h"

namespace orvane {

/// Teaches the game. Its lessons are all in the template.
class RulesUI : public STACKED_UI(RulesUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    static RulesUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Rules"); }
};

}  // namespace orvane
