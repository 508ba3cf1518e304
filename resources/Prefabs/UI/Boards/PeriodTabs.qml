import Orvane

TabBar {
    id: bar

    Tab { objectName: "Daily"; width: bar.tabWidth; text: "DAILY"; isOn: true }
    Tab { objectName: "Weekly"; width: bar.tabWidth; text: "WEEKLY" }
    Tab { objectName: "Vip"; width: bar.tabWidth; text: "VIP" }
}
