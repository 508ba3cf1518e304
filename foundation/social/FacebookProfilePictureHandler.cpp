#include "foundation/social/FacebookProfilePictureHandler.h"

#include "foundation/BuildSettings.h"
#include "platform/device/Http.h"
#include "platform/device/Pictures.h"

namespace orvane {
namespace {

/// The id comes from other players, so it must stay one segment of the path.
QString SocialPictureAddress(const QString& id) {
    return build_settings::GraphEndpoint() + '/' + QUrl::toPercentEncoding(id) +
           "/picture?type=large&access_token=" +
           QUrl::toPercentEncoding(build_settings::kSocialAppAccessToken);
}

}  // namespace

void FacebookProfilePictureHandler::LoadFBPicture(const QString& id, PictureCallback onComplete) {
    if (fbPictures.contains(id)) return Invoke(onComplete, id, fbPictures.value(id));
    StartRoutine(FetchFBPicture(id, std::move(onComplete)));
}

Routine FacebookProfilePictureHandler::FetchFBPicture(QString id, PictureCallback onComplete) {
    const auto download = http::Get(SocialPictureAddress(id));
    AWAIT(download);
    if (!download.Result().Ok()) co_return;
    const QImage image = pictures::Decode(download.Result().body);
    if (image.isNull()) co_return;
    fbPictures[id] = pictures::Publish("social/" + id, image);
    Invoke(onComplete, id, fbPictures.value(id));
}

}  // namespace orvane
