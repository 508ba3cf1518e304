/*
 * Loads an advertisement and covers the screen with it, reporting each stage through events. The
 * work of Load is posted, so its events do not fire inside the call.
 */
#include "platform/device/ads/Ad.h"

#include "platform/device/ads/AdView.h"
#include "platform/engine/Loop.h"

namespace orvane {

void Ad::Load(const AdRequest& request) {
    Loop::Post(Guard(this, [this, request] {
        if (unitId_.isEmpty()) return OnFailedToLoad("no ad unit is set");
        creative_ = AdNetwork::Fill(request);
        if (!creative_) return OnFailedToLoad("no advertisement matches the request");
        OnLoaded();
    }));
}

AdView* Ad::CoverScreen(const AdCreative& creative) {
    AdView* view = AdView::Show("FullScreenAd", creative);
    // The view can outlast the advertisement, so a Ref is tested before OnClosed.
    view->OnPressed.Subscribe(view, [view, ad = Ref(this)] {
        DestroyImmediate(view);
        if (ad) ad->OnClosed();
    });
    OnOpening();
    return view;
}

AdView* Ad::ShowOnce() {
    // Emptying the member makes IsLoaded false, so another show needs another Load.
    const auto creative = std::exchange(creative_, std::nullopt);
    return creative ? CoverScreen(*creative) : nullptr;
}

}  // namespace orvane
