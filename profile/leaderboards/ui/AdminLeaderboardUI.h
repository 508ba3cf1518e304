#pragma once

#include <QDateTime>

#include "foundation/screens/StackedUI.h"
#include "foundation/widgets/ToggleGroupExtended.h"
#include "profile/leaderboards/ui/RankingListUI.h"

namespace orvane {

/// Lets an administrator browse any period of any board, and delete old ones. Every step opens a
/// new screen, which goes on from the group and the dates that the last one left.
class AdminLeaderboardUI : public STACKED_UI(AdminLeaderboardUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::Button, deleteButton)
    FIELD(orvane::ToggleGroupExtended, typeButtons)
    FIELD(orvane::ToggleGroupExtended, periodTabs)
    /// By BoardPeriod.
    FIELD_LIST(orvane::RankingListUI, panels)
    /// The key of the period that is shown.
    STATE(QString, periodKey)

    static AdminLeaderboardUI* ShowUI();

    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override;
    void Start() override;

private:
    struct PanelState {
        bool isLoaded = false;
        bool canDelete = false;
    };

    void ChooseGroup(int group);
    void ShowPanel(int index);
    void LoadPanel(int index);
    void Step(int periods);

    /// The browsed group.
    static inline int leaderboardType = 0;
    /// The browsed date of each panel; an invalid one stands for today.
    static inline std::array<QDateTime, 3> dates_;

    std::array<PanelState, 3> states_;
    int shown_ = 0;
};

}  // namespace orvane
