/*
 * Drives the game with a timer on Qt's event loop: each tick measures the real time since the last
 * frame and hands it to Loop. Changes of the window's or the application's state pause and resume
 * the game, and the end of the event loop leads to Quit.
 */
#include "app/window/GameWindow.h"

#include <malloc.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/engine/Loop.h"
#include "platform/engine/Scenes.h"

namespace orvane {

GameWindow::GameWindow(const GameOptions& options) : game_(window_, options) {
    // With 1040 pixels available this gives a window 936 high and 468 wide.
    const int height = std::min(1080, window_.screen()->availableSize().height() * 9 / 10);
    window_.resize(height / 2, height);
    window_.setMinimumSize({270, 480});
    window_.setTitle("Orvane");

    QObject::connect(&window_, &QWindow::windowStateChanged, [this] { FollowWindowState(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &window_,
                     [this] { FollowWindowState(); });
    // The old scene's memory would otherwise stay with the process.
    Scenes::OnSceneLoaded.Subscribe(&window_, [] { Loop::Post([] { ::malloc_trim(0); }); });
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.callOnTimeout([this] { RunFrame(); });
}

int GameWindow::Run() {
    game_.Launch();
    sinceLastFrame_.start();
    RunFrame();
    window_.show();
    frames_.start(16);
    const int status = QGuiApplication::exec();
    frames_.stop();
    window_.hide();
    game_.Quit();
    return status;
}

void GameWindow::RunFrame() {
    // The frame that loads a scene follows at once, rather than after one more picture of the
    // scene that goes.
    for (int frames = 0; frames < 2; ++frames) {
        const double seconds = sinceLastFrame_.nsecsElapsed() / 1e9;
        // Restarted before the frame runs, so that the time the frame takes counts towards the
        // next one.
        sinceLastFrame_.start();
        Loop::RunFrame(seconds);
        if (!Scenes::IsLoading()) break;
    }
}

void GameWindow::FollowWindowState() {
    const bool paused = window_.windowStates().testFlag(Qt::WindowMinimized) ||
                        QGuiApplication::applicationState() == Qt::ApplicationSuspended;
    // Both signals can report the same change, so Pause is called only when the value differs.
    if (std::exchange(paused_, paused) != paused) game_.Pause(paused);
}

}  // namespace orvane
