import QtQuick
import Orvane

AudioSettings {
    musicSlider: music
    sfxSlider: effects
    gamePopups: notices
    width: 984
    height: 424

    Section { title: "SETTINGS" }
    Grid {
        x: 36
        y: 84
        columns: 2
        rowSpacing: 12
        verticalItemAlignment: Grid.AlignVCenter

        Label { width: 400; text: "🎵  Music" }
        SliderBar { id: music; objectName: "MusicSlider"; width: 512 }
        Label { text: "🔊  Sounds" }
        SliderBar { id: effects; objectName: "SfxSlider"; width: 512 }
        Label { text: "🔔  Match notices" }
        TabBar {
            id: notices

            width: 512

            Tab { objectName: "NoticesOn"; text: "ON"; width: notices.tabWidth }
            Tab { objectName: "NoticesOff"; text: "OFF"; width: notices.tabWidth }
        }
    }
}
