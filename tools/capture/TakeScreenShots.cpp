/*
 * Takes a shot once 1/fps seconds have gathered since the last one, drawing the stage on white and
 * on black to recover its transparency. The counter numbers the files and ends the series on
 * leaving 0 to maxshots - 1.
 */
#include "tools/capture/TakeScreenShots.h"

#include "platform/engine/Log.h"

namespace orvane {

void TakeScreenShots::Start() {
    if (reverse) counter = maxshots - 1;
}

void TakeScreenShots::LateUpdate() {
    timer += Time::Delta();
    if (timer < 1 / fps || IsDone() || !startTake) return;
    WritePng(TakeShot(), projectFolder + '/' + name + QString::number(counter) + ".png");
    timer = 0;
    counter += reverse ? -1 : 1;
    Log::Info("ShotTaken: " + QString::number(counter));
}

QImage TakeScreenShots::TakeShot() const {
    // The more a pixel differs between the two backgrounds, the more of them shows through it.
    const QImage white = camera(Qt::white), black = camera(Qt::black);
    QImage shot(black.size(), QImage::Format_ARGB32);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb dark = black.pixel(x, y);
            // Half-transparent red shows red 128 on black and 255 on white: alpha is 128 - 255 +
            // 255 = 128, and own(128) restores the red to 255.
            const int alpha = std::clamp(qRed(dark) - qRed(white.pixel(x, y)) + 255, 0, 255);
            const auto own = [alpha](int channel) {
                return alpha == 0 ? 0 : std::min(channel * 255 / alpha, 255);
            };
            shot.setPixel(x, y, qRgba(own(qRed(dark)), own(qGreen(dark)), own(qBlue(dark)), alpha));
        }
    }
    return shot;
}

}  // namespace orvane
