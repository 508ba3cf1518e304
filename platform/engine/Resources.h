#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>

#include "platform/engine/Json.h"

/// The files of `resources/`, by their path below that folder.
namespace orvane::resources {

std::optional<QByteArray> Read(const QString& path);

/// A text resource, named without its ending (".txt" or ".xml").
std::optional<QString> ReadText(const QString& path);

/// "Catalogues/<name>.json". One that is missing or malformed is a fault of the build and fatal.
Json ReadCatalogue(const QString& name);

/// "Art/<name>.svg", as the source of a Picture.
QUrl Sprite(const QString& name);

}  // namespace orvane::resources
