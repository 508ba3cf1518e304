#pragma once

#include <deque>

#include "foundation/RarityType.h"
#include "platform/engine/Revision.h"
#include "profile/avatars/ProfileAvatarInfo.h"

namespace orvane {

/// One catalogue of avatars, in the order of their ids.
struct ProfileAvatarInfoScriptable {
    QList<const ProfileAvatarInfo*> avatars;
};

/// The avatar catalogues, and which of their entries the player owns.
class ProfileAvatarHandler : public Component {
public:
    static inline Ref<ProfileAvatarHandler> Instance;

    const QList<const ProfileAvatarInfo*>& GetAvatars(bool isEarnable,
                                                      Global::CurrencyType type) const;
    const ProfileAvatarInfo* GetDefaultAvatar() const { return freeAvatars.avatars.first(); }
    QString GetSprite(int id, bool isEarnable, Global::CurrencyType type) const;
    /// It may be one that the player owns already.
    const ProfileAvatarInfo* GetRandomReward(RarityType rarity) const;

    static RarityType GetRarity(const ProfileAvatarInfo* avatar);
    static QColor GetColor(RarityType rarity) { return RarityColor(rarity); }
    static QColor GetColor(const ProfileAvatarInfo* avatar) { return GetColor(GetRarity(avatar)); }
    static QColor GetColor(bool isEarnable, Global::CurrencyType type);

    bool IsLocked(const ProfileAvatarInfo* avatar) const;
    /// Makes it the player's. The caller saves.
    void AvatarPurchased(const ProfileAvatarInfo* avatar);

    Json GetPurchasedData(Json data = {}) const;
    bool SetPurchasedData(const Json& data, int serializationVersion);
    /// Moves with every change of what is owned.
    const Revision& Changes() const { return changes_; }

protected:
    void Awake() override;

private:
    struct Owned {
        QList<int> cashUnlocked, coinUnlocked, rupeeUnlocked, earnUnlocked;
        bool operator==(const Owned&) const = default;
    };
    /// How one kind's list is saved.
    struct Kind {
        QList<int> Owned::*unlocked;
        const char *key, *legacyKey;
    };
    /// The kinds with a price, in the order of their currencies, and then the earnable one.
    static constexpr std::array<Kind, 4> kKinds{{{&Owned::cashUnlocked, "M", "UM"},
                                                 {&Owned::coinUnlocked, "C", "UC"},
                                                 {&Owned::rupeeUnlocked, "R", "UR"},
                                                 {&Owned::earnUnlocked, "E", "UE"}}};
    /// Null for an avatar that is everybody's.
    static const Kind* KindOf(const ProfileAvatarInfo* avatar);
    ProfileAvatarInfoScriptable ReadAvatars(const Json& catalogues, const QString& kind);

    std::deque<ProfileAvatarInfo> entries_;
    ProfileAvatarInfoScriptable freeAvatars, cashAvatars, coinAvatars, rupeeAvatars, earnAvatars;
    /// Every change goes through changes_.
    Owned owned_;
    Revision changes_;
};

}  // namespace orvane
