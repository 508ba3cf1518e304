#include "platform/device/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QQuickImageProvider>
#include <mutex>

#include "platform/engine/Stage.h"

namespace orvane::pictures {
namespace {

constexpr const char* kProviderName = "published";
constexpr const char* kRoundSuffix = "/round";
constexpr int kLongestSide = 4096;

// Uses the largest centred square as the brush: an image of 300 by 200 gives a side of 200, copied
// from x = 50 and y = 0.
QImage CutToDisc(const QImage& image) {
    const int side = std::min(image.width(), image.height());
    QImage disc(side, side, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side));
    painter.drawEllipse(disc.rect());
    return disc;
}

/// Serves "KEY/SERIAL[/round]". The serial makes Qt's cache notice a replaced image.
class PublishedPictures : public QQuickImageProvider {
public:
    PublishedPictures() : QQuickImageProvider(Image) {}

    QString Add(const QString& key, const QImage& image) {
        const std::scoped_lock lock(mutex_);
        images_[NameOf(key)] = image;
        // One serial counts for all keys and never goes back, so publishing a key again gives a
        // new address. The map keeps just the newest image, which older addresses of that key then
        // give too.
        return QString("%1/%2").arg(NameOf(key)).arg(++serial_);
    }
    void Remove(const QString& key) {
        const std::scoped_lock lock(mutex_);
        images_.remove(NameOf(key));
    }

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const std::scoped_lock lock(mutex_);
        // Only the part before the first slash finds the image; the serial is not checked.
        QImage image = images_.value(id.section('/', 0, 0));
        if (!image.isNull() && id.endsWith(kRoundSuffix)) image = CutToDisc(image);
        if (size) *size = image.size();
        return image;
    }

private:
    // Hexadecimal digits hold no slash, so an id can be split at its first one whatever the key
    // contains: "a/b" becomes "612f62".
    static QString NameOf(const QString& key) { return QString::fromLatin1(key.toUtf8().toHex()); }

    // An asynchronous Image asks from Qt's loading thread.
    std::mutex mutex_;
    QHash<QString, QImage> images_;
    int serial_ = 0;
};

}  // namespace

QImage Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // SVG is left out on purpose: it can refer to local files.
    if (!QByteArrayList{"png", "jpeg", "gif", "bmp"}.contains(reader.format())) return {};
    // The size is asked for before the pixels are decoded, so that an oversized picture costs no
    // memory for them. A side of exactly 4096 still passes.
    const QSize size = reader.size();
    return size.width() > kLongestSide || size.height() > kLongestSide ? QImage() : reader.read();
}

namespace {

PublishedPictures& Provider() {
    QQmlEngine& qml = Stage::Qml();
    // The engine takes ownership of the provider, so nothing here deletes it.
    if (!qml.imageProvider(kProviderName))
        qml.addImageProvider(kProviderName, new PublishedPictures);
    return *static_cast<PublishedPictures*>(qml.imageProvider(kProviderName));
}

}  // namespace

QUrl Publish(const QString& key, const QImage& image) {
    return QString("image://%1/%2").arg(kProviderName, Provider().Add(key, image));
}

void Unpublish(const QString& key) { Provider().Remove(key); }

QUrl Round(const QUrl& published) { return published.toString() + kRoundSuffix; }

}  // namespace orvane::pictures
