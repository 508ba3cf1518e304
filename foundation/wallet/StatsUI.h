#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// The panel of the player's statistics. It reads them each time it is shown.
class StatsUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, singlePlayed)
    STATE(QString, singleWon)
    STATE(QString, multiplayerPlayed)
    STATE(QString, multiplayerWon)
    STATE(QString, privatePlayed)
    STATE(QString, privateWon)
    STATE(QString, lanPlayed)
    STATE(QString, lanWon)
    /// One entry for each challenge, by its id.
    STATE(QStringList, challengeTitle)
    STATE(QStringList, challengePlayed)
    STATE(QStringList, challengeWon)

protected:
    void OnEnable() override;
};

}  // namespace orvane
