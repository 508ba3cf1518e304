#pragma once

#include "platform/engine/Ref.h"

namespace orvane {

/// Opens the place that a task's "leadsTo" names. The action is for the menu scene.
Action TaskDestination(const QString& name);

}  // namespace orvane
