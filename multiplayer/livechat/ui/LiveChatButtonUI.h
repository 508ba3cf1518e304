#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// The way into the live chat, with its unread marker. Screens give it a place of their own, so
/// that it never lies over one of their controls.
class LiveChatButtonUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(bool, hasPlayers)
    STATE(bool, alert)

    void OnButtonPressed(const QString& name) override;

protected:
    void Update() override;
};

}  // namespace orvane
