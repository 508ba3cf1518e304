/*
 * Pages through the news items that still suit the player. Start closes the pop-up before it is
 * seen if none are left, and otherwise shows the first and scales the panel in.
 */
#include "foundation/news/ui/NewsUpdateUI.h"

#include "foundation/news/NewsUpdateHandler.h"
#include "foundation/screens/ScreenManager.h"
#include "platform/engine/Tween.h"

namespace orvane {

void NewsUpdateUI::Start() {
    if (!SetNewsUpdates()) return Destroy(this);
    panel->setScale(0);
    StartRoutine(ScaleTo(panel, 1, {0.3, ease::easeOutExpo, Clock::Real}));
    StartRoutine(ScreenManager::FadeScreen(this, 0, 1));
}

bool NewsUpdateUI::SetNewsUpdates() {
    if (!NewsUpdateHandler::Instance->ReCheckCondition()) return false;
    // A copy, so later changes to the handler's list cannot shift the pages.
    units_ = *NewsUpdateHandler::Instance->NewsUpdates;
    count = static_cast<int>(units_.size());
    element->SetUnit(units_.first());
    return true;
}

void NewsUpdateUI::OnArrowPressed(int dir) {
    // With three items, Left on the first gives -1, which is clamped back to 0. The range is valid
    // because Start lets no empty list through.
    index = std::clamp(index + dir, 0, count - 1);
    element->SetUnit(units_[index]);
}

void NewsUpdateUI::OnButtonPressed(const QString& name) {
    if (name == "Left") OnArrowPressed(-1);
    if (name == "Right") OnArrowPressed(1);
    if (name == "Close") Destroy(this);
}

}  // namespace orvane
