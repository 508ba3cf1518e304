/*
 * Makes the folders and then saves; a folder that cannot be made surfaces as the failed save.
 */
#include "tools/capture/Camera.h"

#include <QDir>

#include "app/GameOptions.h"

namespace orvane {

void WritePng(const QImage& image, const QString& path) {
    QFileInfo(path).dir().mkpath(".");
    if (!image.save(path, "PNG")) ExitWithError("Cannot write " + path + '.');
}

}  // namespace orvane
