#pragma once

#include <QAnimationDriver>
#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QVariantAnimation>

namespace orvane {

/// A window that is never shown: it is drawn only on request, its animations follow the virtual
/// clock, and its input is made up.
class VirtualScreen {
public:
    explicit VirtualScreen(QSize size);

    /// Sets Qt up to run without a display. Call it before the application object is made.
    static void PrepareEnvironment();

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

    Animations animations_;
    QVariantAnimation endless_;
    QQuickRenderControl renderer_;
    QQuickWindow window_{&renderer_};
    QImage image_;
};

}  // namespace orvane
