#pragma once

#include "platform/engine/Json.h"

namespace orvane {

/// The answer to "state": what a test cannot read off the screen.
Json DescribeGameState();

/// The answer to "arrange"; none when a name is no card's.
std::optional<Json> DescribeArrangement(const QStringList& names, bool jokers, bool sortLeft);

/// Merges `sections` into the player's document and saves; then stores `prefs` as they are.
void PrepareSave(const Json& sections, const Json& prefs);

}  // namespace orvane
