/*
 * Builds one row for each card it is handed, copying over its profile, invite state and user id;
 * pressing a row closes the dialog and passes on that row's id.
 */
#include "multiplayer/friends/ui/InviteFriendUI.h"

namespace orvane {

void InviteFriendUI::SetData(const InviteCards& friends, SelectCallback callback) {
    onFriendSelectCallback = std::move(callback);
    for (const ProfileInviteFriendDisplayUI* card : friends) {
        auto* row = GetClonedSibling<ProfileInviteFriendDisplayUI>(friendRef);
        row->SetProfile(card->Profile);
        row->SetInviteStatus(card->IsInvited);
        // A friend who is already invited still gets a row, but without the plus sign.
        row->ShowOrHidePlus(!card->IsInvited);
        row->UserId = card->UserId;
        row->OnInvitePressed.Subscribe(this, [this, row] { OnProfileSelected(row); });
    }
}

void InviteFriendUI::OnProfileSelected(const ProfileInviteFriendDisplayUI* row) {
    DestroyImmediate(this);
    Invoke(onFriendSelectCallback, row->UserId);
}

void InviteFriendUI::OnButtonPressed(const QString& name) {
    if (name == "Close") OnClosePressed();
}

}  // namespace orvane
