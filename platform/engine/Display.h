#pragma once

#include <QQmlEngine>

#include "platform/engine/Properties.h"

namespace orvane {

/// What templates need to know about the screen.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Pixels per canvas unit, so that pictures are drawn at the size they are shown.
    STATE(double, pixelScale, 1)
    /// Canvas units that a notch or a system bar covers; a desktop window has none.
    STATE(double, safeTop)
    STATE(double, safeBottom)
    /// Canvas units above `safeBottom` that an advertising banner covers.
    STATE(double, bannerHeight)

    static Display& Get() {
        static Display display;
        return display;
    }

    static Display* create(QQmlEngine*, QJSEngine*) {
        QJSEngine::setObjectOwnership(&Get(), QJSEngine::CppOwnership);
        return &Get();
    }

private:
    Display() = default;
};

}  // namespace orvane
