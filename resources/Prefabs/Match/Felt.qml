import QtQuick
import QtQuick.Shapes
import Orvane

// The table: a rail around green cloth that is lit in the middle.
Item {
    id: root

    // A graphics card draws shapes without smoothing otherwise. The table stands still, so the
    // picture is drawn once, at the size that the window shows, and not again each frame.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.samples: 4
    layer.smooth: true
    // Qt takes the size in whole pixels, which QML cannot write but converts to.
    // qmllint disable
    layer.textureSize: Qt.size(Math.ceil(width * Display.pixelScale),
                               Math.ceil(height * Display.pixelScale))
    // qmllint enable

    Edge {
        inset: 12
        fill: RadialGradient {
            centerX: root.width / 2
            centerY: root.height / 2
            focalX: centerX
            focalY: centerY
            centerRadius: root.height * 0.52

            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltEdge }
        }
    }
    Edge { thickness: 34; color: "#40000000" }
    Edge { thickness: 24; color: Theme.rail }
    Edge { inset: 5; thickness: 4; color: Qt.lighter(Theme.rail, 1.45) }
    Edge { inset: 76; thickness: 3; color: Qt.alpha(Theme.accent, 0.22) }

    // The rounded outline `inset` from the table's edge, filled, or stroked inwards `thickness`
    // wide. A shape rather than a rectangle: for a rounded rectangle the software renderer keeps
    // a picture of its corners, which at this radius is 5 MB for the rims alone.
    component Edge: Shape {
        id: edge

        property real inset
        property real thickness
        property alias color: outline.strokeColor
        property ShapeGradient fill
        readonly property real corner: 290
        readonly property real middle: inset + thickness / 2
        readonly property real radius: corner - middle

        anchors.fill: parent
        antialiasing: true

        ShapePath {
            id: outline

            strokeWidth: edge.thickness > 0 ? edge.thickness : -1
            fillGradient: edge.fill
            // OpenGL leaves out a transparent fill even when a gradient paints it.
            fillColor: edge.fill ? Theme.feltEdge : "transparent"

            PathSvg {
                readonly property real r: edge.radius
                readonly property real w: edge.width - 2 * edge.corner
                readonly property real h: edge.height - 2 * edge.corner
                readonly property string arc: `a${r} ${r} 0 0 1 `

                path: `M${edge.corner} ${edge.middle}h${w}${arc}${r} ${r}v${h}${arc}${-r} ${r}`
                      + `h${-w}${arc}${-r} ${-r}v${-h}${arc}${r} ${-r}z`
            }
        }
    }
}
