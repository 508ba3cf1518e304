#pragma once

#include <QStringList>

#include "platform/engine/Event.h"

namespace orvane {

/// Hands things to the desktop around the game. Where there is none, nothing happens.
class Desktop {
public:
    /// Opens a web or mail address. Addresses come from feeds too, so any other kind is refused.
    static void OpenUrl(const QString& address);
    static inline Event<const QString&> OnUrlOpened;

    /// Notices shown within a minute. Others can send pushes as often as they like: those beyond
    /// are folded into one notice, shown once the minute allows.
    static constexpr int kNoticesPerMinute = 3;

    /// Through notify-send, with the application's icon beside it.
    static void Notify(const QString& title, const QString& text);
    static QStringList NotifierArguments(const QString& title, const QString& text);
    static inline Event<const QString&, const QString&> OnNotified;
};

}  // namespace orvane
