#pragma once

#include "platform/engine/Json.h"

namespace orvane {

/// The answer to "state": what a test cannot read off the screen.
Json DescribeGameState();

}  // namespace orvane
