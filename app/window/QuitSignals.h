#pragma once

namespace orvane {

/// Makes SIGINT and SIGTERM end Qt's event loop, as closing the window does.
void QuitOnSignals();

}  // namespace orvane
