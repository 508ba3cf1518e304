#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "app/Game.h"
#include "platform/engine/AudioSource.h"

namespace orvane {

/// The game on the desktop: a phone-shaped window, sound, and frames on the real clock.
class GameWindow {
public:
    explicit GameWindow(const GameOptions& options);

    /// Plays until the window is closed or the program is told to end.
    int Run();

private:
    void RunFrame();
    void FollowWindowState();

    QQuickWindow window_;
    AudioDevice audio_;
    Game game_;
    QTimer frames_;
    QElapsedTimer sinceLastFrame_;
    bool paused_ = false;
};

}  // namespace orvane
