#pragma once

#include "app/GameOptions.h"
#include "app/GameServer.h"
#include "platform/cloud/Cloud.h"
#include "platform/device/DataFolder.h"
#include "platform/engine/Stage.h"

namespace orvane {

/// The whole game in a window. Whoever owns it runs the frames (Loop::RunFrame).
class Game {
public:
    Game(QQuickWindow& window, const GameOptions& options);

    /// Creates the long-lived components and loads the first scene, both in the next frame.
    void Launch();
    void Pause(bool paused);
    void Quit();

private:
    GameOptions options_;
    DataFolder dataFolder_;
    std::optional<GameServer> server_;
    std::optional<Cloud> cloud_;
    Stage stage_;
};

}  // namespace orvane
