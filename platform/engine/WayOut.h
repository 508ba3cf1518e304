#pragma once

#include <QString>

namespace orvane {

/// Something the player can leave by Escape, the desktop's back: it names the control inside it
/// that Escape presses.
class IWayOut {
public:
    /// The object name of the control that leaves, or that answers so as to leave things as they
    /// are. Empty where there is no way out, and Escape then does nothing.
    virtual QString WayOut() const = 0;
    /// Whether it keeps what is below it from being touched, and so from being left.
    virtual bool CoversBelow() const { return true; }

protected:
    ~IWayOut() = default;
};

}  // namespace orvane
