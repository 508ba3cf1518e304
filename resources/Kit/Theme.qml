pragma Singleton
import QtQuick
import Orvane

// Every colour and size of the game. Lengths are canvas units: the canvas is 1080 wide.
QtObject {
    // The ground and what lies on it. The player's theme changes whatever is not read-only.
    // A tile of 540 by 496 that covers the ground.
    property url pattern: "qrc:/Art/Suits.svg"
    property color groundTop: "#124050"
    property color groundBottom: "#081A22"
    property color glow: "#1C6E78"
    property color panelTop: "#1D4C5E"
    property color panelBottom: "#11303E"
    property color felt: "#1F8A5E"
    property color feltEdge: "#0F5239"
    property color rail: "#54301A"
    // What stands out on the felt: gold, except where the felt itself is gold.
    property color feltInk: "#E2CF71"

    // Translucent, so that they suit any ground.
    readonly property color cell: "#14FFFFFF"
    readonly property color line: "#24FFFFFF"
    property color well: "#59000000"
    readonly property color shade: "#B8020507"
    // Dims a picture that is locked. The well cannot: on the black theme it is a light tint.
    readonly property color veil: "#59000000"

    readonly property color text: "#FFFFFF"
    property color textDim: "#B3C6CE"
    readonly property color textDark: "#3A2A08"
    readonly property color accent: "#E2CF71"
    readonly property color good: "#5FD68B"
    readonly property color bad: "#E5484D"
    readonly property color paper: "#FBF7EC"

    // A button's face from top to bottom, its lip and its text.
    component Tone: QtObject {
        property color top
        property color bottom
        property color lip
        property color ink: "#FFFFFF"
    }
    readonly property Tone gold: Tone { top: "#FBE18C"; bottom: "#E9AE2E"; lip: "#96640F"; ink: "#3A2A08" }
    readonly property Tone teal: Tone { top: "#33C2B4"; bottom: "#179488"; lip: "#0C5E57" }
    readonly property Tone slate: Tone { top: "#476170"; bottom: "#324855"; lip: "#1C2C35" }
    readonly property Tone red: Tone { top: "#EE6A6E"; bottom: "#C9363C"; lip: "#7E1D21" }

    readonly property int fontSmall: 28
    readonly property int fontBody: 38
    readonly property int fontLarge: 48
    readonly property int fontTitle: 62
    readonly property int fontHuge: 96

    readonly property int margin: 48
    readonly property int gap: 24
    readonly property int radius: 36
    readonly property int touch: 96
    readonly property int buttonHeight: 128

    // What the title bar covers at the top of the menu scene, and a banner at the bottom.
    readonly property real titleBarHeight: 196 + Display.safeTop
    readonly property real bottomInset: Display.safeBottom + Display.bannerHeight
}
