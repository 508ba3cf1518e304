import QtQuick
import Orvane

// Keeps the palette, and so every screen and the table, in the player's theme.
Item {
    ThemeSetterGraphics {
        mapperObject: "Ground"
        target: Theme
        sprite: "pattern"
        color: "glow"
        color1: "groundTop"
        color2: "groundBottom"
    }
    ThemeSetterGraphics { mapperObject: "Panel"; target: Theme; color1: "panelTop"; color2: "panelBottom" }
    ThemeSetterGraphics { mapperObject: "Table"; target: Theme; color: "feltInk"; outline: "rail"; color1: "felt"; color2: "feltEdge" }
    ThemeSetterGraphics { mapperObject: "Button"; target: Theme.teal; outline: "lip"; color1: "top"; color2: "bottom" }
    ThemeSetterGraphics { mapperObject: "QuietButton"; target: Theme.slate; outline: "lip"; color1: "top"; color2: "bottom" }
    ThemeSetterGraphics { mapperObject: "Well"; target: Theme; color: "well" }
    ThemeSetterGraphics { mapperObject: "Text"; target: Theme; color: "textDim" }
}
