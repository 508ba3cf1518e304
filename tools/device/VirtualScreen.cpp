#include "tools/device/VirtualScreen.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickRenderTarget>

namespace orvane {

void VirtualScreen::PrepareEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_NO_GLIB", "1");
    qputenv("LC_ALL", "C.UTF-8");
}

VirtualScreen::VirtualScreen(QSize size) : image_(size, QImage::Format_ARGB32_Premultiplied) {
    animations_.install();
    // With only timers and pauses running, Qt would leave the driver for a real timer.
    endless_.setStartValue(0);
    endless_.setEndValue(1);
    endless_.setLoopCount(-1);
    endless_.start();

    window_.resize(size);
    window_.contentItem()->setSize(size);
    window_.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&image_));
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window_, &focus);
}

void VirtualScreen::AdvanceTo(double seconds) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    animations_.now = qRound64(seconds * 1000);
    animations_.advance();
    renderer_.polishItems();
}

QImage VirtualScreen::Draw() {
    // A Canvas gets its context in one pass and paints in the next.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        renderer_.polishItems();
        renderer_.sync();
        renderer_.render();
    }
    return image_.copy();
}

void VirtualScreen::SendMouse(QEvent::Type type, QPointF windowPoint) {
    const auto changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, windowPoint, windowPoint, windowPoint, changed, held, {});
    event.setTimestamp(animations_.now);
    QCoreApplication::sendEvent(&window_, &event);
}

void VirtualScreen::SendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&window_, &event);
    }
}

}  // namespace orvane
