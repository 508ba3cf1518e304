#pragma once

#include "platform/engine/RowTemplate.h"
#include "progression/cosmetics/ui/ChatMessageDisplayUI.h"
#include "progression/cosmetics/ui/EmoticonDisplayUI.h"

namespace orvane {

/// The quick chat of a match: a panel of the player's selected emoticons and messages, and what
/// each seat says, for three seconds.
class GameChatEmoticonsHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Ref<GameChatEmoticonsHandler> Instance;

    FIELD(QQuickItem, panel)
    FIELD(QQuickItem, emoticonsBar)
    FIELD(orvane::RowTemplate, messagesBar)
    /// The column of the panel's rows.
    FIELD(QQuickItem, layoutGroup)
    FIELD(QQuickItem, chatButton)
    /// Holds, in seat order, a message bubble and an emoticon with an audio source for each seat.
    FIELD(QQuickItem, seatLayer)

    void OpenPanel() { panel->setVisible(true); }
    void OnEmoticonPressed(EmoticonDisplayUI* emoticon);
    void OnChatMessagePressed(ChatMessageDisplayUI* message);

    // Seat 0 is the local one. A seat or an id that this device does not have shows nothing.
    void ShowEmoticon(int seat, int id);
    void ShowMessage(int seat, int id);

    /// "CloseChat" closes the panel with nothing said.
    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Send(int id, bool isEmoticon);
    Routine ShowForAWhile(Component* display, int seat);

    QList<EmoticonDisplayUI*> playersEmoticon;
    QList<ChatMessageDisplayUI*> playersMessage;
};

}  // namespace orvane
