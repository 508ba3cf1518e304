import QtQuick
import Orvane

// What a seat costs: coins, or "FREE".
Amount {
    currency: text === "FREE" ? "" : "Coins"
    color: currency ? Theme.text : Theme.good
}
