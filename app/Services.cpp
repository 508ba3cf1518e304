/*
 * Compiles templates ahead of time and then creates the app's long-lived components under one
 * parent. Game calls PrepareServices in its constructor, and Launch queues CreateServices for the
 * first frame with the persistent stage as the parent. The calls go from the shell through the
 * saved data, the profile and the outside services to multiplayer, and the components added here
 * start in that same order.
 */
#include "app/Services.h"

#include "foundation/ads/AdController.h"
#include "foundation/ads/AdNetworkHandler.h"
#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/config/RemoteConfigHandler.h"
#include "foundation/links/DynamicLinkHandler.h"
#include "foundation/moregames/MoreGamesHandler.h"
#include "foundation/news/NewsUpdateHandler.h"
#include "foundation/push/CloudFunctionsHandler.h"
#include "foundation/push/PushNotificator.h"
#include "foundation/review/InAppReview.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/social/FacebookProfilePictureHandler.h"
#include "foundation/sound/SoundController.h"
#include "foundation/text/LocalizationController.h"
#include "foundation/wallet/Global.h"
#include "foundation/wallet/StatsHandler.h"
#include "foundation/xmlconfig/XmlHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/livechat/LiveChatHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "multiplayer/transport/ChatCloudHandler.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Templates.h"
#include "profile/ProfileHandler.h"
#include "profile/accounts/CloudServerHandler.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "profile/avatars/ProfileAvatarHandler.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/cosmetics/ChatMessageHandler.h"
#include "progression/cosmetics/DeckBackHandler.h"
#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/cosmetics/ThemesHandler.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/events/EventsHandler.h"
#include "progression/items/InventoryHandler.h"
#include "progression/map/MapHandler.h"

namespace orvane {

void PrepareServices() {
    // Launch loads scene 0, the first name in the build list that Game sets. If another scene came
    // first there, this line would have to name it, or the first scene would not be compiled
    // ahead.
    Preload("Scenes/loader");
    Preload(LiveChatHandler::kTemplate);
}

void CreateServices(QQuickItem* parent) {
    // The shell.
    AddComponent<LocalizationController>(parent);
    AddComponent<SoundController>(parent);
    AddComponent<ScreenManager>(parent);
    AddComponent<Global>(parent);

    // The owners of saved sections.
    AddComponent<StatsHandler>(parent);
    // A new owner of a saved section belongs in this group: made after ProfileHandler, it would
    // start too late for the profile's load.
    AddComponent<ProfileAvatarHandler>(parent);
    AddComponent<AvatarFrameHandler>(parent);
    AddComponent<InventoryHandler>(parent);
    AddComponent<ChatMessageHandler>(parent);
    AddComponent<EmoticonsHandler>(parent);
    AddComponent<DeckBackHandler>(parent);
    AddComponent<ThemesHandler>(parent);
    AddComponent<CloudLeaderboardHandler>(parent);
    AddComponent<EventsHandler>(parent);
    AddComponent<DailyTaskController>(parent);
    AddComponent<MapHandler>(parent);

    // The profile, which loads those sections when it starts, and its backend.
    AddComponent<ProfileHandler>(parent);
    AddComponent<CloudServerHandler>(parent);

    // Services of the phone and the cloud.
    AddComponent<ServerDataTimeHandler>(parent);
    // This group starts after the profile, so ProfileHandler's start cannot count on it having
    // started.
    AddComponent<AdNetworkHandler>(parent);
    AddComponent<AdController>(parent);
    // StartApplication reads GameVersion from this class before the component is made, so that
    // value must not depend on it.
    AddComponent<RemoteConfigHandler>(parent);
    AddComponent<PushNotificator>(parent);
    AddComponent<CloudFunctionsHandler>(parent);
    AddComponent<DynamicLinkHandler>(parent);
    AddComponent<InAppReview>(parent);
    AddComponent<FacebookProfilePictureHandler>(parent);
    AddComponent<NewsUpdateHandler>(parent);
    AddComponent<MoreGamesHandler>(parent);
    AddComponent<XmlQuellin::XmlHandler>(parent);

    // Multiplayer.
    AddComponent<ChatCloudHandler>(parent);
    AddComponent<MultiplayerDataController>(parent);
    // Its start waits for the menu, so it is made in the next frame, while the loader waits.
    Loop::Post(LiveChatHandler::Create);
    // Made before LiveChatHandler although it is written after it: this function runs in the first
    // frame, and the queued call above only in the second.
    AddComponent<CloudPublicRoomHandler>(parent);
}

}  // namespace orvane
