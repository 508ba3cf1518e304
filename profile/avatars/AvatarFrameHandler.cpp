/*
 * Loads the frame catalogue once in Awake, then answers which frames exist, which are owned and
 * which is worn. Ownership is a list of ids beside the catalogue, and changes to it or to the worn
 * id move changes_, so that observers can notice. The saved form holds only these ids.
 */
#include "profile/avatars/AvatarFrameHandler.h"

#include "platform/engine/Resources.h"
#include "profile/avatars/OwnedIds.h"

namespace orvane {

void AvatarFrameHandler::Awake() {
    Instance = this;
    // A name's position here becomes its AvatarFrameType, so "Reward" at index 2 gives Reward.
    // Keep the order equal to the enum's and add new types to both.
    const QStringList typeNames{"None", "VIP", "Reward"};
    for (const Json& entry : resources::ReadCatalogue("AvatarFrames")) {
        JsonReader in(entry);
        catalogue_.frames.push_back(
            {.id = in.Int("id"),
             .sprite = resources::Sprite("Frames/" + in.Text("id")),
             .material = QColor(in.TextOr("material", "transparent")),
             .currency = Global::FromName(in.TextOr("currency")),
             .cost = in.Int("cost"),
             .type = static_cast<AvatarFrameType>(typeNames.indexOf(in.TextOr("type", "None")))});
    }
}

QList<const AvatarFrameInfo*> AvatarFrameHandler::GetAvatarFrames(bool showAllOrVip) const {
    QList<const AvatarFrameInfo*> listed;
    for (const AvatarFrameInfo& frame : catalogue_.frames) {
        // Only Reward frames are dropped; VIP frames are listed either way. The pointers lead into
        // the vector, so it must not grow after Awake.
        if (showAllOrVip || frame.type != AvatarFrameType::Reward) listed.append(&frame);
    }
    return listed;
}

const AvatarFrameInfo* AvatarFrameHandler::GetFrame(int id) const {
    const auto found = std::ranges::find(catalogue_.frames, id, &AvatarFrameInfo::id);
    return found == catalogue_.frames.end() ? nullptr : &*found;
}

bool AvatarFrameHandler::IsPurchased(const AvatarFrameInfo* frame) const {
    return frame->cost == 0 || unlocked.contains(frame->id);
}

void AvatarFrameHandler::PurchaseFrame(int id) {
    // A repeated purchase adds no duplicate and does not move the revision.
    if (unlocked.contains(id)) return;
    unlocked.append(id);
    changes_.Bump();
}

Json AvatarFrameHandler::GetPurchasedData(Json data) const {
    data["S"] = json::Decimal(selected);
    // An empty list is left out, and SetPurchasedData reads a missing key as no ids.
    if (!unlocked.isEmpty()) data["U"] = json::Decimals(unlocked);
    return data;
}

bool AvatarFrameHandler::SetPurchasedData(const Json& data, int serializationVersion) {
    // Version 0 uses the longer keys. A null worn id means 0, the default frame.
    const Json& worn = json::Field(data, serializationVersion ? "S" : "AFS");
    const auto id = worn.is_null() ? 0 : json::AsInt(worn);
    const auto ids = ParseFromDictionary(data, serializationVersion ? "U" : "AFU");
    // Both values are parsed before either is stored, so malformed data leaves the current state
    // untouched.
    if (!id || !ids) return false;
    changes_.Set(selected, *id);
    changes_.Set(unlocked, *ids);
    return true;
}

}  // namespace orvane
