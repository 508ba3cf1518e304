#pragma once

#include <QAnimationDriver>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QVariantAnimation>
#include <memory>

namespace orvane {

/// A window that is never shown: it is drawn only on request, its animations follow the virtual
/// clock, and its input is made up.
class VirtualScreen {
public:
    /// Software draws as a machine without a graphics card does; OpenGL as nearly every player's.
    enum class Renderer { Software, OpenGL };

    VirtualScreen(QSize size, Renderer renderer = Renderer::Software);
    ~VirtualScreen();

    /// Sets Qt up to run without a display. Call it before the application object is made.
    static void PrepareEnvironment(Renderer renderer = Renderer::Software);

    QQuickWindow& Window() { return window_; }
    /// Moves QML's animations and timers to that moment and settles the layout.
    void AdvanceTo(double seconds);
    QImage Draw();

    void SendMouse(QEvent::Type type, QPointF windowPoint);
    void SendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers = {});

private:
    struct Animations : QAnimationDriver {
        qint64 now = 0;
        qint64 elapsed() const override { return now; }
    };

    void SetUpOpenGL(QSize size);

    Animations animations_;
    QVariantAnimation endless_;
    // Only on OpenGL: the context draws into the texture of the framebuffer, off any screen. It
    // outlives the window, whose scene graph lets go of its textures in it.
    std::unique_ptr<QOpenGLContext> context_;
    QOffscreenSurface surface_;
    QQuickRenderControl renderer_;
    QQuickWindow window_{&renderer_};
    QImage image_;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
};

}  // namespace orvane
