pragma ComponentBehavior: Bound
import QtQuick
import Orvane

NewsUpdateUI {
    id: root

    readonly property color selectedDotColor: Theme.accent
    readonly property color otherDotColor: Theme.line

    element: page
    panel: sheet
    anchors.fill: parent

    Shade {}

    Sheet {
        id: sheet

        width: 960
        title: page.title || "NEWS & UPDATES"
        closable: true
        spacing: 28

        NewsUpdateElement {
            id: page

            width: parent.width
            height: 1000

            Label {
                width: page.width
                height: 64
                text: page.header
                size: 44
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "Thumbnail"
                y: 88
                width: page.width
                height: 472
                interactable: page.hasThumbnailLink

                Cell { anchors.fill: parent; color: Theme.well; radius: 12 }
                Emoji { anchors.centerIn: parent; size: 220; text: "📰"; visible: !page.loader && thumbnail.status !== Image.Ready }
                Spinner { anchors.centerIn: parent; visible: page.loader }
                Image {
                    id: thumbnail

                    anchors.fill: parent
                    anchors.margins: 4
                    source: page.image
                    fillMode: Image.PreserveAspectCrop
                }
            }
            ScrollList {
                y: 588
                width: page.width
                height: 256

                RichLabel { width: page.width; markup: page.description }
            }
            PushButton {
                objectName: "Action"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 560
                text: page.buttonText || "OK"
                tone: Theme.gold
            }
        }

        Item {
            visible: root.count > 1
            width: parent.width
            height: Theme.touch

            RoundButton { objectName: "Left"; width: Theme.touch; icon: "Back"; visible: root.index > 0 }
            Row {
                anchors.centerIn: parent
                spacing: 11

                Repeater {
                    model: root.count

                    Rectangle {
                        required property int index

                        width: 20
                        height: 20
                        radius: 10
                        color: index === root.index ? root.selectedDotColor : root.otherDotColor
                    }
                }
            }
            RoundButton {
                objectName: "Right"
                anchors.right: parent.right
                width: Theme.touch
                icon: "Next"
                visible: root.index < root.count - 1
            }
        }
    }
}
