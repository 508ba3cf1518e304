#pragma once

#include "match/rules/Card.h"

namespace orvane::rules {

/// What a hand is worth: 20 more than each face, but 40 for a 2.
inline int HandPoints(const Cards& hand) {
    int points = 0;
    for (const Card* card : hand) points += card->face == 2 ? 40 : card->face + 20;
    return points;
}

}  // namespace orvane::rules
