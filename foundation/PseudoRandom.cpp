#include "foundation/PseudoRandom.h"

#include <chrono>

namespace orvane {

std::int32_t PseudoRandom::Seed = static_cast<std::int32_t>(
    std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1));

int PseudoRandom::Value() {
    const std::uint32_t next = static_cast<std::uint32_t>(Seed) * 134775813U + 1U;
    const std::uint32_t magnitude = static_cast<std::int32_t>(next) < 0 ? 0U - next : next;
    // Only 2^31, whose negation does not fit, is changed by the mask: it becomes 0.
    Seed = static_cast<std::int32_t>(magnitude & 0x7FFFFFFFU);
    return Seed;
}

}  // namespace orvane
