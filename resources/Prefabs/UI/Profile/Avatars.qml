pragma ComponentBehavior: Bound
import QtQuick
import Orvane

AvatarsUI {
    id: root

    component Choice: ProfileDisplayUI {
        id: choice

        width: 231
        height: 220

        Cell { anchors.fill: parent }
        AvatarFace { card: choice; anchors.centerIn: parent; width: 172 }
    }

    rarityTextBG: headings
    avatarsBar: bars
    seperator: dividers
    selectedAvatarBorder: mark
    anchors.fill: parent

    ChosenMark { id: mark }

    Page {
        title: "AVATARS"

        ScrollList {
            id: list

            anchors.fill: parent
            spacing: 20

            RowTemplate {
                id: headings

                AvatarHeading {
                    id: heading

                    width: list.width
                    height: 72

                    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.well }
                    Heading {
                        anchors.fill: parent
                        text: heading.text
                        color: heading.color
                        size: Theme.fontBody
                    }
                }
            }
            RowTemplate {
                id: bars

                Row { spacing: 20; Choice {} Choice {} Choice {} Choice {} }
            }
            RowTemplate { id: dividers; Item { width: list.width; height: 12 } }
        }
    }
}
