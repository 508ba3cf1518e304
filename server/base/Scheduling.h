#pragma once

namespace orvane::server {

/// For the thread that relays. Its turns on a processor are short and frequent, and every message
/// waits while it waits: so it asks the kernel to let it in as soon as it wakes. It gets no larger
/// share of the processor, and its niceness stays as it was. Kernels without custom slices ignore
/// it.
void AskForShortTurns();

/// For threads whose work can wait, such as storage: when they wake, they do not push the relaying
/// thread off its core.
void YieldToOthers();

/// For threads of long computations, such as password hashing: as above, with the least weight that
/// niceness gives and in short turns, so that no other thread waits long behind them.
void YieldToEveryone();

}  // namespace orvane::server
