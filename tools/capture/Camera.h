#pragma once

#include <QImage>
#include <functional>

namespace orvane {

/// Draws the stage over a background of that colour.
using Camera = std::function<QImage(QColor background)>;

/// Writes a PNG, making the folders on the way. A failure ends the program with a message.
void WritePng(const QImage& image, const QString& path);

}  // namespace orvane
