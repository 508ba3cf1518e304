#include "platform/engine/Resources.h"

#include <QResource>

namespace orvane::resources {

std::optional<QByteArray> Read(const QString& path) {
    // No copy is made of a file that is stored as it is, such as the music.
    const QResource file(":/" + path);
    if (!file.isValid()) return std::nullopt;
    return file.uncompressedData();
}

std::optional<QString> ReadText(const QString& path) {
    for (const char* ending : {".txt", ".xml"}) {
        if (const auto bytes = Read(path + ending)) return QString::fromUtf8(*bytes);
    }
    return std::nullopt;
}

Json ReadCatalogue(const QString& name) {
    auto catalogue = json::ParseUtf8(Read("Catalogues/" + name + ".json").value_or(""));
    if (!catalogue) qFatal("The catalogue %s is missing or malformed.", qPrintable(name));
    return std::move(*catalogue);
}

QUrl Sprite(const QString& name) { return QUrl("qrc:/Art/" + name + ".svg"); }

}  // namespace orvane::resources
