import QtQuick
import Orvane
import "Chat"
import "DeckBack"
import "Emoticon"
import "Themes"

OptionsUI {
    component Tile: TileButton { width: 231; height: 190 }

    profile: card
    anchors.fill: parent

    Page {
        title: "OPTIONS"

        ScrollList {
            anchors.fill: parent

            Cell {
                width: 984
                height: 244

                ProfileCard { id: card; x: 36; y: 28; width: 912; height: 188 }
            }

            Grid {
                columns: 4
                spacing: 20

                Tile { objectName: "Profile"; text: "PROFILE"; emoji: "📇" }
                Tile { objectName: "Avatars"; text: "AVATARS"; emoji: "🦊" }
                Tile { objectName: "Frames"; text: "FRAMES"; emoji: "🖼️" }
                Tile { objectName: "Rules"; text: "RULES"; emoji: "📖" }
                Tile { objectName: "SpinWheel"; text: "WHEEL"; emoji: "🎡" }
                Tile { objectName: "DailyBonus"; text: "BONUS"; emoji: "🎁" }
                Tile { objectName: "MoreGames"; text: "GAMES"; emoji: "🎮" }
                Tile { objectName: "Share"; text: "SHARE"; emoji: "📣" }
            }
            AudioPanel {}

            InventoryPanel {}
            ThemePanel {}
            SelectedDeckBack {}
            SelectedEmoticons { offersMore: true }
            SelectedMessages { offersMore: true }
            MoreGamesStrip { width: 984 }
            Row {
                spacing: Theme.gap

                PushButton { objectName: "TermsOfServices"; text: "TERMS OF SERVICE"; width: 480; height: Theme.touch; tone: Theme.slate }
                PushButton { objectName: "PrivacyPolicy"; text: "PRIVACY POLICY"; width: 480; height: Theme.touch; tone: Theme.slate }
            }
        }
    }
}
