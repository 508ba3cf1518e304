/*
 * Fills one row with a game's texts at once and lets its two pictures follow. Each picture has its
 * own routine, which only waits; the download is started elsewhere.
 */
#include "foundation/moregames/ui/MoreGamesElementUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "platform/device/Desktop.h"

namespace orvane {

void MoreGamesElementUI::SetData(const MoreGameUnit& game) {
    nameText = game.name;
    link = game.link;
    loader = !game.logoUrl.isEmpty();
    StartRoutine(SetLogo(game.logo));
    StartRoutine(SetIcon(game.icon));
}

// The picture is taken by value because the routine runs on after SetData has returned, when a
// reference might no longer hold.
Routine MoreGamesElementUI::SetLogo(WebPicture picture) {
    // A logo that cannot be had leaves the placeholder rather than a spinner that never stops.
    AWAIT(UntilOwn([&picture] { return picture.HasArrived() || picture.HasFailed(); }));
    logo = picture.Source();
    loader = false;
}

Routine MoreGamesElementUI::SetIcon(WebPicture picture) {
    AWAIT(UntilOwn([&picture] { return picture.HasArrived() || picture.HasFailed(); }));
    icon = picture.Source();
}

void MoreGamesElementUI::OnDownload() {
    AnalyticsController::LogEvent("Download_" + QString(*nameText).remove(' '));
    Desktop::OpenUrl(link);
}

}  // namespace orvane
