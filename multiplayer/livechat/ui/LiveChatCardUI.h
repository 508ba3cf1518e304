#pragma once

#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// A player in the live chat's panel. Its lock status is the unread marker.
class LiveChatCardUI : public ProfileDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetProfile(const std::optional<ProfileInfo>& profile) override;
    void OnButtonPressed(const QString& name) override;
};

}  // namespace orvane
