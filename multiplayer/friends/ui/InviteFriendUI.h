#pragma once

#include "foundation/screens/BaseUI.h"
#include "multiplayer/friends/ui/ProfileInviteFriendDisplayUI.h"

namespace orvane {

/// Asks a lobby's host which of the online friends to invite into a seat.
class InviteFriendUI : public BASE_UI(InviteFriendUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    using SelectCallback = std::function<void(const QString& userId)>;

    FIELD(orvane::RowTemplate, friendRef)

    static InviteFriendUI* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/Multiplayer/InviteFriend");
    }

    void SetData(const InviteCards& friends, SelectCallback callback);
    void OnProfileSelected(const ProfileInviteFriendDisplayUI* row);
    void OnClosePressed() { DestroyImmediate(this); }
    void OnButtonPressed(const QString& name) override;

private:
    SelectCallback onFriendSelectCallback;
};

}  // namespace orvane
