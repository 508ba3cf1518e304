/*
 * Shows one news item and acts on its taps. SetUnit keeps the whole item for later taps and puts
 * shortened texts on the page, while Update polls the picture, which may arrive long after the
 * texts.
 */
#include "foundation/news/ui/NewsUpdateElement.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/RemoteConfigHandler.h"
#include "foundation/news/NewsUpdateHandler.h"
#include "foundation/news/ui/NewsUpdateUI.h"
#include "platform/device/Desktop.h"

namespace orvane {

void NewsUpdateElement::SetUnit(const NewsUpdateUnit& unit) {
    // More than anybody would read, and little enough to lay out within a frame.
    constexpr int kLongestLine = 200, kLongestDescription = 4000;
    Unit = unit;
    title = unit.title.left(kLongestLine);
    header = unit.header.left(kLongestLine);
    description = unit.description.left(kLongestDescription);
    buttonText = unit.buttonText.left(kLongestLine);
    hasThumbnailLink = !unit.thumbnailLink.isEmpty();
    // Run at once so that the previous item's picture does not stay beside the new texts until the
    // next update.
    Update();
}

void NewsUpdateElement::Update() {
    image = Unit.image.Source();
    loader = !Unit.imageUrl.isEmpty() && !Unit.image.HasArrived() && !Unit.image.HasFailed();
}

void NewsUpdateElement::OnButtonPressed(const QString& name) {
    if (name == "Action") OnActionPressed();
    if (name == "Thumbnail") OnThumbnailPressed();
}

void NewsUpdateElement::OnActionPressed() {
    AnalyticsController::LogEvent("NewsUpdates_" + Unit.analyticsId);
    // An item can carry both a version and a link: a player on an older version is sent to the
    // game's page, and one who is up to date falls through to the deep link or link.
    if (IsNewerVersion(Unit.version, RemoteConfigHandler::GameVersion)) {
        RemoteConfigHandler::OpenGameLink();
    } else if (!Unit.deeplink.isEmpty()) {
        NewsUpdateHandler::HandleDeepLink(Unit);
    } else if (!Unit.link.isEmpty()) {
        Desktop::OpenUrl(Unit.link);
    }
    // Closes the pop-up even when the item had nothing to open. A tap on the thumbnail leaves it
    // open.
    Destroy(NewsUpdateUI::Instance);
}

void NewsUpdateElement::OnThumbnailPressed() { Desktop::OpenUrl(Unit.thumbnailLink); }

}  // namespace orvane
