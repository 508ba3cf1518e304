#include "tools/device/VirtualScreen.h"

#include <QCoreApplication>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderTarget>

#include "platform/engine/Stage.h"

namespace orvane {

void VirtualScreen::PrepareEnvironment(Renderer renderer) {
    if (renderer == Renderer::OpenGL) {
        // The offscreen platform makes its OpenGL contexts through GLX, on the display of
        // $DISPLAY (Xvfb, with Mesa drawing on the processor); nothing is shown there.
        qputenv("QT_QUICK_BACKEND", "rhi");
        qputenv("QSG_RHI_BACKEND", "opengl");
    } else {
        qputenv("QT_QUICK_BACKEND", "software");
    }
    Stage::PrepareRendering();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    qputenv("LC_ALL", "C.UTF-8");
}

VirtualScreen::VirtualScreen(QSize size, Renderer renderer)
    : image_(size, QImage::Format_ARGB32_Premultiplied) {
    animations_.install();
    // With only timers and pauses running, Qt would leave the driver for a real timer.
    endless_.setStartValue(0);
    endless_.setEndValue(1);
    endless_.setLoopCount(-1);
    endless_.start();

    window_.resize(size);
    window_.contentItem()->setSize(size);
    if (renderer == Renderer::OpenGL) {
        SetUpOpenGL(size);
    } else {
        window_.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&image_));
    }
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window_, &focus);
}

VirtualScreen::~VirtualScreen() {
    // The scene graph lets go of its textures while the context is current.
    if (context_) context_->makeCurrent(&surface_);
}

void VirtualScreen::SetUpOpenGL(QSize size) {
    context_ = std::make_unique<QOpenGLContext>();
    if (!context_->create()) qFatal("OpenGL is not available here: is $DISPLAY an X server?");
    surface_.setFormat(context_->format());
    surface_.create();
    context_->makeCurrent(&surface_);
    window_.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context_.get()));
    if (!renderer_.initialize()) qFatal("Qt Quick cannot draw with this OpenGL context.");
    framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(size);
    window_.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(framebuffer_->texture(), size));
}

void VirtualScreen::AdvanceTo(double seconds) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    animations_.now = qRound64(seconds * 1000);
    animations_.advance();
    renderer_.polishItems();
}

QImage VirtualScreen::Draw() {
    if (context_) context_->makeCurrent(&surface_);
    // A Canvas gets its context in one pass and paints in the next.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        renderer_.polishItems();
        if (context_) renderer_.beginFrame();
        renderer_.sync();
        renderer_.render();
        if (context_) renderer_.endFrame();
    }
    if (framebuffer_) return framebuffer_->toImage().convertToFormat(image_.format());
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
