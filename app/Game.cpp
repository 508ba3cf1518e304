#include "app/Game.h"

#include <QGuiApplication>
#include <QIcon>
#include <QResource>

#include "app/Services.h"
#include "platform/device/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

extern "C" const uchar kOrvaneResources[];

namespace orvane {

Game::Game(QQuickWindow& window, const GameOptions& options)
    : options_(options), dataFolder_(options.dataDir), stage_(window) {
    // A player who started the game from the desktop sees no standard error: the game says it.
    if (!DataFolder::Error().isEmpty()) Log::Error(DataFolder::Error());
    QResource::registerResource(kOrvaneResources);
    // The window's, and the one beside its notifications.
    QGuiApplication::setWindowIcon(QIcon(":/Art/AppIcon.svg"));
    PrepareServices();
    Settings::Load();
    server_.emplace(options);
    cloud_.emplace(server_->Url(), server_->Name());
    if (!options.link.isEmpty()) cloud_->links.Open(options.link);
    Scenes::SetBuildList({"loader", "menu", "game2", "game4"});
}

void Game::Launch() {
    Stage::FillBackdropWhenSeen([] { Instantiate("Prefabs/Backdrop", Stage::Backdrop()); });
    // In the first frame, with the loader scene, whose wait counts from that frame's start.
    Loop::Post([] { CreateServices(Stage::Persistent()); });
    Scenes::Load(0);
}

void Game::Pause(bool paused) {
    Loop::Pause(paused);
    Settings::Save();
}

void Game::Quit() {
    Loop::Quit();
    Settings::Save();
}

}  // namespace orvane
