/*
 * Has xdg-screensaver suspend the screen saver for the game window's X11 id, hence the xcb test;
 * the tool runs detached, so nothing waits for it.
 */
#include "platform/device/KeepAwake.h"

#include <QGuiApplication>
#include <QProcess>

#include "platform/engine/Stage.h"

namespace orvane {

void KeepScreenAwake() {
    if (QGuiApplication::platformName() != "xcb") return;
    QProcess tool;
    tool.setProgram("xdg-screensaver");
    tool.setArguments({"suspend", QString::number(Stage::Window().winId())});
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.startDetached();
}

}  // namespace orvane
