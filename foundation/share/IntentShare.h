#pragma once

#include <QString>

namespace orvane::Quellin {

/// Lets the player send a text through any other app.
class IntentShare {
public:
    /// Without a message it shares an invitation to the game's store page.
    static void Share(const QString& message = {});
};

}  // namespace orvane::Quellin
