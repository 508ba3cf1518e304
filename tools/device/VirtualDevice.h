#pragma once

#include "app/Game.h"
#include "platform/engine/Json.h"
#include "platform/engine/controls/PointerArea.h"
#include "tools/device/Journal.h"
#include "tools/device/VirtualScreen.h"

namespace orvane {

/// The whole game without a display, on a virtual clock, worked by the commands of docs/testing.md.
class VirtualDevice {
public:
    struct Options {
        GameOptions game;
        QSize size{540, 1080};
        /// Fixes both random generators.
        std::optional<int> seed;
        VirtualScreen::Renderer renderer = VirtualScreen::Renderer::Software;
        /// Where the calendar starts, in milliseconds since 1970 UTC; the machine's clock if none.
        std::optional<qint64> date;
    };

    explicit VirtualDevice(const Options& options);

    /// Starts the game. Without this there is only the engine, with an empty stage.
    void Launch();
    /// Carries out one command. A warning from a template fails the command that caused it.
    Json Handle(const Json& command);
    bool HasQuit() const { return hasQuit_; }
    VirtualScreen& Screen() { return screen_; }

private:
    // Each gives the further keys of its answer, or {"error": ...}.
    Json Advance(JsonReader& in);
    Json Tap(JsonReader& in);
    Json Drag(JsonReader& in);
    Json Type(JsonReader& in);
    Json Key(JsonReader& in);
    Json Look(JsonReader& in);
    Json Shot(JsonReader& in);
    Json Clock(JsonReader& in);
    Json State(JsonReader& in);
    Json Arrange(JsonReader& in);
    Json Rig(JsonReader& in);
    Json Prepare(JsonReader& in);
    Json Pause(JsonReader& in);
    Json Resume(JsonReader& in);
    Json Quit(JsonReader& in);

    Json Dispatch(const Json& command);
    /// Presses the command's control, moves through `path` (canvas units) and releases.
    Json Touch(JsonReader& in, const QList<QPointF>& path);
    void Settle();
    void RunFrame();

    VirtualScreen screen_;
    Game game_;
    Journal journal_;
    bool hasQuit_ = false;
    /// Of real time, since the last state was asked for: what a player would feel.
    double slowestFrameSeconds_ = 0;
};

}  // namespace orvane
