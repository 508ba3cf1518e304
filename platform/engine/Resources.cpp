#include "platform/engine/Resources.h"

#include <QFile>

namespace orvane::resources {

std::optional<QByteArray> Read(const QString& path) {
    QFile file(":/" + path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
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
