/*
 * Builds the avatar picker at Start as four rarity sections of cloned rows, and handles taps on
 * the cells. An unlocked avatar is written to the shared Profile and gets the border; a locked one
 * opens AvatarPurchaseUI, whose success callback unlocks the cell and repeats the tap.
 */
#include "profile/avatars/ui/AvatarsUI.h"

#include "profile/ProfileHandler.h"
#include "profile/avatars/ProfileAvatarHandler.h"
#include "profile/avatars/ui/AvatarPurchaseUI.h"

namespace orvane {

AvatarsUI* AvatarsUI::ShowUI() {
    if (Instance) SetAsLastSibling(Instance);
    return InstantiateOnce("Prefabs/UI/Profile/Avatars");
}

void AvatarsUI::Start() {
    StackedUI::Start();
    LoadData();
}

void AvatarsUI::LoadData() {
    using enum Global::CurrencyType;
    const ProfileAvatarHandler* handler = ProfileAvatarHandler::Instance;
    QList<const ProfileAvatarInfo*> common = handler->GetAvatars(false, None);
    // Only a player with a social-network id is offered the picture, ahead of the other common
    // avatars.
    if (!ProfileHandler::Instance->Profile.fbId.isEmpty()) {
        common.prepend(ProfileAvatarInfo::SocialPicture());
    }
    // The section follows from the flag and the currency asked for; ProfileAvatarInfo holds no
    // rarity of its own.
    LoadAvatars(RarityType::Common, common);
    LoadAvatars(RarityType::Classified, handler->GetAvatars(false, Cash));
    LoadAvatars(RarityType::Rare, handler->GetAvatars(false, Coins));
    LoadAvatars(RarityType::Legendary, handler->GetAvatars(true, None));
}

void AvatarsUI::LoadAvatars(RarityType rarity, QList<const ProfileAvatarInfo*> avatars) {
    auto* heading = GetClonedSibling<AvatarHeading>(rarityTextBG);
    heading->text = RarityName(rarity);
    heading->color = RarityColor(rarity);
    // Seven avatars in bars of three cells make three rows, the last with two cells hidden. The
    // bar needs at least one ProfileDisplayUI, since only a cell takes an avatar off the list.
    while (!avatars.isEmpty()) {
        for (auto* card : FindInChildren<ProfileDisplayUI>(GetClonedSibling(avatarsBar))) {
            card->SetActive(!avatars.isEmpty());
            if (!avatars.isEmpty()) ShowOnCell(card, avatars.takeFirst());
        }
    }
    GetClonedSibling(seperator);
}

void AvatarsUI::ShowOnCell(ProfileDisplayUI* card, const ProfileAvatarInfo* avatar) {
    const ProfileInfo& profile = ProfileHandler::Instance->Profile;
    card->SetAvatarInfo(avatar, std::bind_front(&AvatarsUI::OnAvatarClicked, this));
    card->SetLockStatus(IsLocked(avatar));
    // Must follow SetAvatarInfo, which clears the picture, and SetLockStatus, whose result it
    // overrides with unlocked.
    if (avatar == ProfileAvatarInfo::SocialPicture()) card->LoadSpriteFromFB(profile.fbId);
    if (avatar == profile.avatar) MoveMarkerTo(card);
}

void AvatarsUI::MoveMarkerTo(QQuickItem* cell) {
    selectedAvatarBorder->setParentItem(cell);
    selectedAvatarBorder->setVisible(true);
}

bool AvatarsUI::IsLocked(const ProfileAvatarInfo* avatar) {
    return avatar && ProfileAvatarHandler::Instance->IsLocked(avatar);
}

void AvatarsUI::OnAvatarClicked(ProfileDisplayUI* card) {
    if (const ProfileAvatarInfo* avatar = card->Avatar; IsLocked(avatar)) {
        if (AvatarPurchaseUI* shown = AvatarPurchaseUI::ShowUI())
            shown->SetAvatarInfo(avatar, [this, avatar, card = Ref(card)] {
                // Comes before the repeated OnAvatarClicked, which would otherwise open the offer
                // again.
                ProfileAvatarHandler::Instance->AvatarPurchased(avatar);
                if (!card) return;
                card->SetLockStatus(false);
                OnAvatarClicked(card);
            });
        return;
    }
    MoveMarkerTo(card);
    ProfileHandler::Instance->Profile.avatar = card->Avatar;
}

}  // namespace orvane
