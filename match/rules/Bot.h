#pragma once

#include "match/rules/Card.h"

/// How a bot plays, and a person who ran out of time.
namespace orvane::rules {

/// The pile's top card is taken only when it brings the hand closer to the goal.
bool WantsPileCard(Cards hand, const Card* top, bool jokersAreWild);

/// The least promising card of a hand that has drawn.
const Card* ChooseDiscard(const Cards& hand, bool jokersAreWild);

}  // namespace orvane::rules
