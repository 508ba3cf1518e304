#include "profile/SavedSections.h"

#include "foundation/wallet/StatsHandler.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "profile/avatars/ProfileAvatarHandler.h"

namespace orvane {
namespace {

template <class Owner, auto get = &Owner::GetPurchasedData, auto set = &Owner::SetPurchasedData>
SavedSection SectionOf(const char* cloudKey, const char* prefKey) {
    return {cloudKey, prefKey, [] { return std::invoke(get, *Owner::Instance, Json::object()); },
            [](const Json& data, int version) {
                return std::invoke(set, *Owner::Instance, data, version);
            }};
}

}  // namespace

bool SavedSection::Load(const Json& data, int version) const {
    if (set(data, version)) return true;
    set(nullptr, version);
    return false;
}

const std::vector<SavedSection>& SavedSections() {
    static const std::vector<SavedSection> kSections{
        SectionOf<ProfileAvatarHandler>("PAT", "PurchasedAvatars"),

        // PENDING(ChatMessageHandler): "PCT", "PurchasedChat"

        // PENDING(EmoticonsHandler): "PET", "PurchasedEmoticons"

        // PENDING(InventoryHandler): "INV", "Inventory"

        // PENDING(DeckBackHandler): "PDB", "DeckBacks"

        // PENDING(CloudLeaderboardHandler): "LDR", "LeaderboardData"

        SectionOf<StatsHandler, &StatsHandler::GetData, &StatsHandler::SetData>("STS", "Stats"),

        // PENDING(EventsHandler): "EVT", "Events"

        // PENDING(DailyTaskController): "DTS", "DailyTasks"

        // PENDING(ThemesHandler): "THS", "Themes"

        SectionOf<AvatarFrameHandler>("PAF", "AvatarFrames"),

        // PENDING(MapHandler): "MAP", "Map"
    };
    return kSections;
}

}  // namespace orvane
