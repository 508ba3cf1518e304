import QtQuick
import QtQuick.Shapes
import Orvane

// The table: a rail around green cloth that is lit in the middle.
Item {
    id: root

    readonly property real corner: 290

    Shape {
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: root.width / 2
                centerY: root.height / 2
                focalX: centerX
                focalY: centerY
                centerRadius: root.height * 0.52

                GradientStop { position: 0; color: Theme.felt }
                GradientStop { position: 1; color: Theme.feltEdge }
            }

            // Its edge lies under the rail.
            PathSvg {
                readonly property real r: root.corner - 12
                readonly property real w: root.width - 2 * root.corner
                readonly property real h: root.height - 2 * root.corner
                readonly property string arc: `a${r} ${r} 0 0 1 `

                path: `M${root.corner} 12h${w}${arc}${r} ${r}v${h}${arc}${-r} ${r}`
                      + `h${-w}${arc}${-r} ${-r}v${-h}${arc}${r} ${-r}z`
            }
        }
    }

    component Rim: Rectangle {
        property real inset

        anchors.fill: parent
        anchors.margins: inset
        radius: 290 - inset
        color: "transparent"
    }
    Rim { border.width: 34; border.color: "#40000000" }
    Rim { border.width: 24; border.color: Theme.rail }
    Rim { inset: 5; border.width: 4; border.color: Qt.lighter(Theme.rail, 1.45) }
    Rim { inset: 76; border.width: 3; border.color: Qt.alpha(Theme.accent, 0.22) }
}
