#pragma once

namespace orvane {

/// Swaps a seat's ten cards for a complete hand out of the deck, so that it wins at its next draw.
/// Devices whose matches are in step make the same swap. False when that cannot be done now.
bool RigWinningHand(int seat);

}  // namespace orvane
