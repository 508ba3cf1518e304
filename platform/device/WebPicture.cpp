#include "platform/device/WebPicture.h"

#include <QBuffer>
#include <QRegularExpression>

#include "platform/device/DataFolder.h"
#include "platform/device/Http.h"
#include "platform/device/Pictures.h"

namespace orvane {

QString WebPicture::CacheFileName(const QString& address) {
    constexpr int kLongestName = 240;
    if (!address.startsWith("https://") && !address.startsWith("http://")) return {};
    // The game's own server has another port in every run, and would fill the folder with copies.
    static const QRegularExpression loopbackPort(R"(^http://127\.0\.0\.1\K:\d+)");
    const QString name = QString(address).remove(loopbackPort).remove("https://").replace('/', '_');
    // Without a slash the name stays in the folder, and none of the game's own files has a "_".
    const bool isSafe = name.contains('_') && !name.contains(QChar::Null);
    return isSafe && name.toUtf8().size() <= kLongestName ? name : QString();
}

Routine WebPicture::Load(std::shared_ptr<QUrl> source, std::shared_ptr<bool> failed,
                         QString address, Cache cache) {
    if (!source->isEmpty() || address.isEmpty()) co_return;
    *failed = false;
    const QString file = cache == Cache::Use ? CacheFileName(address) : QString();
    QImage image;
    if (!file.isEmpty()) image = pictures::Decode(DataFolder::Read(file).value_or(""));
    if (image.isNull()) {
        auto download = http::Get(address);
        AWAIT(download);
        if (download.Result().Ok()) image = pictures::Decode(download.Result().body);
        *failed = image.isNull();
        if (*failed) co_return;
        QBuffer png;
        if (!file.isEmpty() && image.save(&png, "PNG")) DataFolder::Write(file, png.data());
    }
    *source = pictures::Publish(address, image);
}

}  // namespace orvane
