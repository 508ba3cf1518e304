/*
 * Keeps five avatar catalogues and the ids the player owns in each kind that must be bought or
 * earned. An id is only a position within its own catalogue, so an avatar is identified by kind
 * and id together. KindOf links an avatar to its list in owned_ through kKinds, and the lock test
 * and purchase rely on it; saving and loading walk the same table. Awake must have run before the
 * other calls.
 */
#include "profile/avatars/ProfileAvatarHandler.h"

#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "profile/avatars/OwnedIds.h"

namespace orvane {

void ProfileAvatarHandler::Awake() {
    Instance = this;
    const Json catalogues = resources::ReadCatalogue("Avatars");
    freeAvatars = ReadAvatars(catalogues, "Free");
    cashAvatars = ReadAvatars(catalogues, "Cash");
    coinAvatars = ReadAvatars(catalogues, "Coins");
    rupeeAvatars = ReadAvatars(catalogues, "Rupees");
    earnAvatars = ReadAvatars(catalogues, "Earnable");
}

ProfileAvatarInfoScriptable ProfileAvatarHandler::ReadAvatars(const Json& catalogues,
                                                              const QString& kind) {
    ProfileAvatarInfoScriptable catalogue;
    for (const Json& entry : json::Field(catalogues, kind.toStdString())) {
        JsonReader in(entry);
        // The id is the list's size before the append, so the third entry gets 2. Saved ids depend
        // on this: add new entries at the end of their kind. A deque keeps the addresses of its
        // elements when it grows at the end, so the pointers handed out stay valid.
        entries_.push_back({.id = static_cast<int>(catalogue.avatars.size()),
                            .sprite = in.Text("sprite"),
                            .isEarneable = kind == "Earnable",
                            .currency = Global::FromName(kind),
                            .cost = in.IntOr("cost", 0)});
        catalogue.avatars.append(&entries_.back());
    }
    return catalogue;
}

const QList<const ProfileAvatarInfo*>& ProfileAvatarHandler::GetAvatars(
    bool isEarnable, Global::CurrencyType type) const {
    // Earnable wins over the currency, and a currency without a catalogue of its own falls through
    // to the free avatars.
    if (isEarnable) return earnAvatars.avatars;
    if (type == Global::CurrencyType::Cash) return cashAvatars.avatars;
    if (type == Global::CurrencyType::Coins) return coinAvatars.avatars;
    if (type == Global::CurrencyType::Rupees) return rupeeAvatars.avatars;
    return freeAvatars.avatars;
}

QString ProfileAvatarHandler::GetSprite(int id, bool isEarnable, Global::CurrencyType type) const {
    // An id outside the list, negative or too large, gives the default avatar. That argument is
    // evaluated even when the id is found, so the free catalogue must not be empty.
    return GetAvatars(isEarnable, type).value(id, GetDefaultAvatar())->sprite;
}

const ProfileAvatarInfo* ProfileAvatarHandler::GetRandomReward(RarityType rarity) const {
    if (rarity == RarityType::Rare) return Random::Pick(coinAvatars.avatars);
    if (rarity == RarityType::Legendary) return Random::Pick(earnAvatars.avatars);
    // Any other rarity draws from the cash avatars. Rupee avatars are never drawn, although
    // GetRarity ranks them as Legendary.
    return Random::Pick(cashAvatars.avatars);
}

RarityType ProfileAvatarHandler::GetRarity(const ProfileAvatarInfo* avatar) {
    using enum Global::CurrencyType;
    if (avatar->isEarneable || avatar->currency == Rupees) return RarityType::Legendary;
    if (avatar->currency == Coins) return RarityType::Rare;
    return avatar->currency == Cash ? RarityType::Classified : RarityType::Common;
}

QColor ProfileAvatarHandler::GetColor(bool isEarnable, Global::CurrencyType type) {
    // GetRarity reads only these two fields, so a temporary avatar with nothing else set is
    // enough.
    const ProfileAvatarInfo ofThatKind{.isEarneable = isEarnable, .currency = type};
    return GetColor(&ofThatKind);
}

const ProfileAvatarHandler::Kind* ProfileAvatarHandler::KindOf(const ProfileAvatarInfo* avatar) {
    // Relies on the earnable entry staying last in kKinds.
    if (avatar->isEarneable) return &kKinds.back();
    if (avatar->cost <= 0 || avatar->currency == Global::CurrencyType::None) return nullptr;
    // The currency's number less one is the index: 1 gives entry 0, the cash list. A new currency
    // therefore needs its entry at the matching place, before the earnable one.
    return &kKinds[static_cast<int>(avatar->currency) - 1];
}

bool ProfileAvatarHandler::IsLocked(const ProfileAvatarInfo* avatar) const {
    const Kind* kind = KindOf(avatar);
    return kind && !(owned_.*kind->unlocked).contains(avatar->id);
}

void ProfileAvatarHandler::AvatarPurchased(const ProfileAvatarInfo* avatar) {
    // Covers two cases: an avatar already owned, which would be added twice, and one that is
    // everybody's, for which KindOf gives the null that the next line would dereference.
    if (!IsLocked(avatar)) return;
    (owned_.*KindOf(avatar)->unlocked).append(avatar->id);
    changes_.Bump();
}

Json ProfileAvatarHandler::GetPurchasedData(Json data) const {
    // Makes the result an object even when no kind has ids to write.
    if (data.is_null()) data = Json::object();
    for (const Kind& kind : kKinds) {
        const QList<int>& ids = owned_.*kind.unlocked;
        if (!ids.isEmpty()) data[kind.key] = json::Decimals(ids);
    }
    return data;
}

bool ProfileAvatarHandler::SetPurchasedData(const Json& data, int serializationVersion) {
    // Collects all the lists first, so that one malformed list leaves owned_ as it was. A missing
    // key empties its kind. Version 0 reads cash ids from "UM", later ones from "M".
    Owned read;
    for (const Kind& kind : kKinds) {
        const auto ids =
            ParseFromDictionary(data, serializationVersion ? kind.key : kind.legacyKey);
        if (!ids) return false;
        read.*kind.unlocked = *ids;
    }
    changes_.Set(owned_, read);
    return true;
}

}  // namespace orvane
