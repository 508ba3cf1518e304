#pragma once

#include "foundation/screens/StackedUI.h"
#include "platform/engine/controls/InputField.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// Finds a player who is online by their user id, and adds them to the friends.
class AddFriendUI : public STACKED_UI(AddFriendUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::InputField, userId)
    FIELD(orvane::ProfileDisplayUI, profile)
    /// A search is waiting for its answer.
    STATE(bool, loader)
    STATE(bool, isFound)

    static AddFriendUI* ShowUI() { return InstantiateOnce("Prefabs/UI/Multiplayer/AddFriend"); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override { Invoke(onDestroyAction); }

private:
    void Search();
    void OnUserDetailsEvent(const Json& data);
    void AddConfirmed() const;

    /// Of the player who was found.
    QString userID;
    Action onDestroyAction;
};

}  // namespace orvane
