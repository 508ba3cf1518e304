#pragma once

#include "foundation/screens/BaseUI.h"
#include "foundation/widgets/Countdown.h"
#include "profile/leaderboards/ui/RankingListUI.h"

namespace orvane {

/// One board's panel. It loads when it is first shown with the server's date known.
class LeaderboardElementUI : public BASE_UI(LeaderboardElementUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A LeaderboardType, which the template gives.
    STATE(int, leaderboard)
    /// Markup.
    STATE(QString, timer)
    STATE(bool, offersRegistration, true)
    FIELD(orvane::RankingListUI, list)

    void ShowLeaderboard();
    void OnButtonPressed(const QString& name) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const BoardInfo& Info() const { return BoardInfoOf(LeaderboardType{*leaderboard}); }

    Countdown timerLeft;
    bool isLoaded = false;
};

}  // namespace orvane
