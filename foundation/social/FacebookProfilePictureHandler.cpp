/*
 * Answers from the kept pictures at once, or downloads, decodes, shrinks and publishes a picture
 * in a routine before calling back. fbPictures, used_ and keptBytes_ describe the same set and
 * must change together: a fetch adds to all three, then evicts from the front of used_ until the
 * sum fits.
 */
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
    if (!fbPictures.contains(id)) {
        StartRoutine(FetchFBPicture(id, std::move(onComplete)));
        return;
    }
    Touch(id);
    Invoke(onComplete, id, fbPictures.value(id).source);
}

void FacebookProfilePictureHandler::Touch(const QString& id) {
    used_.removeOne(id);
    used_.append(id);
}

Routine FacebookProfilePictureHandler::FetchFBPicture(QString id, PictureCallback onComplete) {
    const auto download = http::Get(SocialPictureAddress(id));
    AWAIT(download);
    if (!download.Result().Ok()) co_return;
    QImage image = pictures::Decode(download.Result().body);
    if (image.isNull()) co_return;
    if (std::max(image.width(), image.height()) > kLongestSide) {
        image =
            image.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QString key = "social/" + id;
    // Two fetches of one id can overlap, as an id is known only once a fetch has finished.
    // Subtracting the old entry's bytes, 0 for a new id, before it is replaced counts the picture
    // once.
    keptBytes_ += image.sizeInBytes() - fbPictures.value(id).bytes;
    fbPictures[id] = {pictures::Publish(key, image), image.sizeInBytes()};
    Touch(id);
    // The id just touched stays even if it alone exceeds the limit, so the callback below gets its
    // source.
    while (keptBytes_ > kKeptBytes && used_.size() > 1) {
        const QString oldest = used_.takeFirst();
        keptBytes_ -= fbPictures.take(oldest).bytes;
        pictures::Unpublish("social/" + oldest);
    }
    Invoke(onComplete, id, fbPictures.value(id).source);
}

}  // namespace orvane
