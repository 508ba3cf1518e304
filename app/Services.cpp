#include "app/Services.h"

#include "foundation/backend/ServerHandler.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/sound/SoundController.h"
#include "foundation/text/LocalizationController.h"
#include "foundation/wallet/Global.h"
#include "foundation/wallet/StatsHandler.h"
#include "platform/engine/Loop.h"

namespace orvane {

void CreateServices(QQuickItem* parent) {
    // The shell.
    AddComponent<LocalizationController>(parent);
    AddComponent<SoundController>(parent);
    AddComponent<ScreenManager>(parent);
    AddComponent<Global>(parent);

    // The owners of saved sections.
    AddComponent<StatsHandler>(parent);

    // The profile, which loads those sections when it starts, and its backend.
    AddComponent<ServerHandler>(parent);

    // Services of the phone and the cloud.

    // Multiplayer.
}

}  // namespace orvane
