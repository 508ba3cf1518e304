#include "foundation/startup/SceneLoader.h"

#include "foundation/backend/ServerHandler.h"
#include "foundation/sound/SoundController.h"
#include "platform/device/KeepAwake.h"
#include "platform/device/Settings.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"

namespace orvane {

Routine SceneLoader::LoadMenu() {
    // The menu's first sound and the music, decoded while the loader waits rather than after it.
    SoundController::Prepare({"SlideIn"}, Settings::GetString("MusicTrack", "Retro"));
    KeepScreenAwake();
    Preload("Scenes/menu");
    Preload("Prefabs/UI/TitleBar");
    AWAIT(Seconds(0.1));
    // Run inside this routine rather than beside it, so that the menu follows in the same frame.
    AWAIT(ServerHandler::Instance->CheckLogin());
    Scenes::Load(1);
    SoundController::PlayMusic(Settings::GetString("MusicTrack", "Retro"));
}

}  // namespace orvane
