#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// One bubble of the chat window; its template sizes it around the text.
class LiveChatMessageDisplayUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Never markup.
    STATE(QString, messageText)

    void SetMessage(const QString& message) { messageText = message; }
};

}  // namespace orvane
