pragma ComponentBehavior: Bound
import QtQuick
import Orvane

GameChatEmoticonsHandler {
    id: root

    // The seats in order, and the item whose children are their SeatPanels.
    required property var players
    required property Item seatPanels

    function panelOf(seat: int): Item {
        return Array.from(seatPanels.children).find(item => (item as SeatPanel)?.seat === players[seat]) ?? null
    }

    panel: sheet
    emoticonsBar: emoticons
    messagesBar: rows
    layoutGroup: column
    seatLayer: speeches
    anchors.fill: parent

    Item {
        id: speeches

        y: root.seatPanels.y

        Repeater {
            model: root.players.length

            SeatSpeech {
                required property int index
                readonly property Item avatar: root.panelOf(index)

                x: avatar?.x ?? 0
                y: avatar?.y ?? 0
                side: x > root.width * 0.6 ? -1 : 1
            }
        }
    }

    Button { objectName: "CloseChat"; anchors.fill: parent; visible: sheet.visible }
    Panel {
        id: sheet

        x: Theme.gap
        y: root.height - height - Theme.gap
        width: root.width - 2 * x
        visible: false

        Caption {
            anchors.centerIn: parent
            visible: column.height === 0
            text: "Choose emoticons and messages in the options."
        }
        Column {
            id: column

            anchors.centerIn: parent
            width: 948
            spacing: 18

            Row {
                id: emoticons

                x: (column.width - width) / 2
                height: 158
                visible: false

                Repeater {
                    model: 6

                    EmoticonDisplay {
                        id: emoticon

                        width: 158
                        framed: false

                        Button { objectName: "Emoticon:" + emoticon.entryId; anchors.fill: parent }
                    }
                }
            }
            RowTemplate {
                id: rows

                Row {
                    height: Theme.touch
                    spacing: 18

                    Repeater {
                        model: 3

                        ChatMessageDisplay {
                            id: message

                            width: 304
                            height: Theme.touch

                            Button { objectName: "Message:" + message.entryId; anchors.fill: parent }
                        }
                    }
                }
            }
        }
    }
}
