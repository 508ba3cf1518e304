pragma ComponentBehavior: Bound
import QtQuick
import Orvane

RulesUI {
    anchors.fill: parent

    component Lesson: Cell {
        id: lesson

        default property alias content: column.data
        property string title

        width: list.cellWidth
        height: column.height + 80

        Column {
            id: column

            x: 36
            y: 36
            width: lesson.width - 72
            spacing: 28

            Heading { width: parent.width; text: lesson.title; size: Theme.fontLarge; color: Theme.accent }
        }
    }
    component Line: RichLabel {
        width: parent.width
        size: 36
    }
    component Pictures: Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 36
    }
    component Meld: Column {
        id: meld

        property string names
        property string label

        spacing: 12

        CardRow { anchors.horizontalCenter: parent.horizontalCenter; names: meld.names; cardWidth: 140 }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; text: meld.label }
    }
    component Gesture: Row {
        id: gesture

        property string emoji
        property string markup

        spacing: 28

        Emoji { anchors.verticalCenter: parent.verticalCenter; size: 88; text: gesture.emoji }
        RichLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: 790
            markup: gesture.markup
            size: 36
            horizontalAlignment: Text.AlignLeft
        }
    }

    Page {
        title: "HOW TO PLAY"
        coversTitleBar: true

        ScrollList {
            id: list

            anchors.fill: parent

            Lesson {
                title: "THE GOAL"

                Line { markup: "Be the first to arrange your ten cards into three melds, like this:" }
                Pictures {
                    Meld { names: "S4 S5 S6 S7"; label: "RUN OF 4" }
                    Meld { names: "H9 H10 HJ"; label: "RUN OF 3" }
                    Meld { names: "CK DK SK"; label: "SET OF 3" }
                }
                Line { markup: "or like this:" }
                Pictures {
                    Meld { names: "S8 C8 D8 H8"; label: "SET OF 4" }
                    Meld { names: "DA D2 D3"; label: "RUN OF 3" }
                    Meld { names: "CQ CK CA"; label: "RUN OF 3" }
                }
                Line {
                    markup: "A <color=#E2CF71>run</color> is consecutive cards of one suit. The Ace "
                            + "goes below the 2 or above the King, never between them. "
                            + "A <color=#E2CF71>set</color> is cards of one rank, in any suits."
                }
            }
            Lesson {
                title: "YOUR TURN"

                Pictures {
                    Meld { names: "Back"; label: "DECK" }
                    Meld { names: "D9"; label: "PILE" }
                    Icon { y: 66; name: "Next"; size: 64 }
                    Meld { names: "D7 D8 D9 CJ"; label: "YOUR HAND" }
                }
                Line {
                    markup: "<color=#E2CF71>Draw</color> from the deck or take the top card of the "
                            + "pile, then <color=#E2CF71>discard</color> one card. You have 15 "
                            + "seconds for both; after that the turn is played for you."
                }
            }
            Lesson {
                title: "JOKERS"

                Pictures {
                    Meld { names: "H5 HX H7"; label: "AS THE 6" }
                    Meld { names: "SQ DQ SX"; label: "AS A QUEEN" }
                }
                Line { markup: "In Jokers mode a joker stands for any card that a meld lacks." }
            }
            Lesson {
                title: "HANDLING CARDS"

                Gesture { emoji: "👆"; markup: "<color=#E2CF71>Tap</color> the deck or the pile to draw." }
                Gesture { emoji: "⬆️"; markup: "<color=#E2CF71>Swipe</color> a card up, or tap it twice, to discard it." }
                Gesture { emoji: "↔️"; markup: "<color=#E2CF71>Drag</color> cards left and right to arrange them." }
                Gesture { emoji: "🤖"; markup: "<color=#E2CF71>Auto</color> makes your next move for you." }
            }
            Lesson {
                title: "TEAMS"

                Line {
                    markup: "In 2 vs 2 your partner sits opposite you and you see their cards. "
                            + "When either of you completes a hand, you both win."
                }
            }
        }
    }
}
