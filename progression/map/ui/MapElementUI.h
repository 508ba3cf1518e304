#pragma once

#include "progression/map/MapCountry.h"

namespace orvane {

/// A country's card, which buys the country while it is locked and opens it afterwards.
class MapElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, title)
    STATE(QUrl, background)
    STATE(bool, locked)
    STATE(QString, unlockText)
    STATE(QUrl, unlockCurrency)
    /// One star for each location, bright for each that was completed.
    STATE(int, stars)
    STATE(int, brightStars)

    void SetCountry(MapCountry* country, const QUrl& picture);

    void OnButtonPressed(const QString&) override { OnPressed(); }

private:
    void OnPressed();

    MapCountry* Country = nullptr;
};

}  // namespace orvane
