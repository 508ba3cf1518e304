/*
 * Fills an advertisement's template and plays an optional clip. PlayClip only stores the length
 * and the callback; Update then moves the progress on.
 */
#include "platform/device/ads/AdView.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

namespace orvane {

AdView* AdView::Show(const QString& form, const AdCreative& creative) {
    auto* view = Instantiate<AdView>("Prefabs/Device/" + form, Stage::Find(kSystemCanvas));
    view->pictogram = creative.pictogram;
    view->headline = creative.headline;
    view->line = creative.line;
    view->background = QColor(creative.background);
    return view;
}

void AdView::PlayClip(double seconds, Action onFinished) {
    clipSeconds = seconds;
    onClipFinished_ = std::move(onFinished);
}

void AdView::Update() {
    if (!onClipFinished_ || paused_) return;
    progress = std::min(1.0, progress + Time::RealDelta() / clipSeconds);
    // The cap above makes the end exactly 1.0, so the comparison holds. The callback is taken out
    // before it runs, so it runs once.
    if (progress == 1.0) std::exchange(onClipFinished_, {})();
}

}  // namespace orvane
