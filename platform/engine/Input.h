#pragma once

#include <QPointF>

class QEvent;

namespace orvane {

/// The primary pointer (the mouse or the first finger), whatever it is over.
class Input {
public:
    /// Where it is, in world units (see Geometry.h).
    static QPointF Position();
    /// It was released since the previous frame.
    static bool WasReleased() { return released_; }
    /// Escape went down since the previous frame: the desktop's way of saying what a phone's back
    /// gesture says.
    static bool WasBackPressed() { return back_; }

private:
    friend class Loop;
    friend class Stage;
    static void Observe(const QEvent& event);
    static void BeginFrame();

    static inline QPointF windowPosition_;
    static inline bool released_ = false, releasePending_ = false;
    static inline bool back_ = false, backPending_ = false;
};

}  // namespace orvane
