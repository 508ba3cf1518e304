#pragma once

namespace orvane {

/// Keeps the screen from sleeping for as long as the game's window exists, where the desktop can.
void KeepScreenAwake();

}  // namespace orvane
