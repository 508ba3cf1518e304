#pragma once

#include "platform/engine/Json.h"

namespace orvane {

/// The answer to "state": what a test cannot read off the screen.
Json DescribeGameState();

/// The answer to "arrange"; none when a name is no card's.
std::optional<Json> DescribeArrangement(const QStringList& names, bool jokers, bool sortLeft);

}  // namespace orvane
