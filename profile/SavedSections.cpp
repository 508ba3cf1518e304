/*
 * Builds the table that ties each owner of saved data to its keys in the cloud document and the
 * preference store. An entry keeps no data and no pointer to its owner: its functions look up the
 * owner's Instance at the moment they are called. The table may therefore be built early, but an
 * owner must exist before its entry is used.
 */
#include "profile/SavedSections.h"

#include "foundation/wallet/StatsHandler.h"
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
namespace {

// The default accessors are looked up only when none are given, so an owner that names its own
// pair needs no GetPurchasedData or SetPurchasedData.
template <class Owner, auto get = &Owner::GetPurchasedData, auto set = &Owner::SetPurchasedData>
SavedSection SectionOf(const char* cloudKey, const char* prefKey) {
    return {cloudKey, prefKey, [] { return std::invoke(get, *Owner::Instance, Json::object()); },
            [](const Json& data, int version) {
                return std::invoke(set, *Owner::Instance, data, version);
            },
            [] { return Owner::Instance->Changes().Count(); }};
}

}  // namespace

// A failed set may leave the owner partly filled, so a second call with null puts it back to its
// defaults. The false result still tells the caller that the data was unreadable.
bool SavedSection::Load(const Json& data, int version) const {
    if (set(data, version)) return true;
    set(nullptr, version);
    return false;
}

const std::vector<SavedSection>& SavedSections() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SavedSection> kSections{
        SectionOf<ProfileAvatarHandler>("PAT", "PurchasedAvatars"),

        SectionOf<ChatMessageHandler>("PCT", "PurchasedChat"),

        SectionOf<EmoticonsHandler>("PET", "PurchasedEmoticons"),

        SectionOf<InventoryHandler>("INV", "Inventory"),

        SectionOf<DeckBackHandler>("PDB", "DeckBacks"),

        SectionOf<CloudLeaderboardHandler, &CloudLeaderboardHandler::GetLeaderboardData,
                  &CloudLeaderboardHandler::SetLeaderboardData>("LDR", "LeaderboardData"),

        SectionOf<StatsHandler, &StatsHandler::GetData, &StatsHandler::SetData>("STS", "Stats"),

        SectionOf<EventsHandler, &EventsHandler::GetEventsData, &EventsHandler::SetEventsData>(
            "EVT", "Events"),

        SectionOf<DailyTaskController, &DailyTaskController::GetTasksData,
                  &DailyTaskController::SetTasksData>("DTS", "DailyTasks"),

        SectionOf<ThemesHandler>("THS", "Themes"),

        SectionOf<AvatarFrameHandler>("PAF", "AvatarFrames"),

        SectionOf<MapHandler, &MapHandler::GetMapData, &MapHandler::SetMapData>("MAP", "Map"),
    };
    return kSections;
}

}  // namespace orvane
