/*
 * Fills the three challenge lists when the screen starts, and after that switches which page is
 * visible as the tabs change.
 */
#include "progression/events/ui/EventsUI.h"

#include "progression/events/EventsHandler.h"
#include "progression/events/ui/EventChallengeElementUI.h"

namespace orvane {

void EventsUI::Start() {
    StackedUI::Start();
    tabs->OnToggleChange.Subscribe(this, &EventsUI::ShowPage);
    SetChallenges(commonRef, EventsHandler::Instance->GetNormalChallengeIds());
    SetChallenges(specialRef, EventsHandler::Instance->GetSpecialChallengeIds());
    SetChallenges(liveRef, EventsHandler::Instance->GetLiveChallengeIds());
}

void EventsUI::SetChallenges(RowTemplate* rows, const QList<int>& ids) {
    for (const int id : ids) {
        GetClonedSibling<EventChallengeElementUI>(rows)->SetData(
            EventsHandler::Instance->GetChallengeInfo(id));
    }
}

// One page shows for tab 0, 1 or 2; another index would hide all three.
void EventsUI::ShowPage(int tab) {
    commonView->setVisible(tab == 0);
    specialView->setVisible(tab == 1);
    liveView->setVisible(tab == 2);
}

}  // namespace orvane
