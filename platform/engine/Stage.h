#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

namespace orvane {

/// Screens of the current scene; they die with it.
inline const QString kRootCanvas = QStringLiteral("CanvasUIRoot");
/// Above the scene and kept across scene loads.
inline const QString kLiveCanvas = QStringLiteral("CanvasLive");
/// Above everything: what the phone itself would draw.
inline const QString kSystemCanvas = QStringLiteral("CanvasSystem");

/// What a window shows: a portrait canvas, 1080 units wide, scaled to fit. There is one at a time.
class Stage : public QObject {
public:
    static constexpr double kWidth = 1080, kLeastHeight = 1920, kGreatestHeight = 2400;

    explicit Stage(QQuickWindow& window);
    ~Stage() override;

    /// Makes every renderer draw text alike. Call it before the first window is made.
    static void PrepareRendering();

    static QQuickItem* Canvas() { return current_->canvas_.get(); }
    /// The parent of components that are kept across scene loads.
    static QQuickItem* Persistent() { return current_->persistent_; }
    static QQuickItem* SceneLayer() { return current_->sceneLayer_; }
    /// Below the canvas, where it lies and at its scale, but not cut to its edges: what the window
    /// shows around it.
    static QQuickItem* Backdrop() { return current_->backdrop_.get(); }
    /// Calls `fill` once the window leaves room around the canvas, at once if it does already.
    /// A window of the phone's own shape, as every window starts, never pays for what lies there.
    static void FillBackdropWhenSeen(std::function<void()> fill);
    static QQmlEngine& Qml() { return current_->qml_; }
    static QQuickWindow& Window() { return current_->window_; }

    /// The live scene object of that name, or null.
    static QQuickItem* Find(const QString& name);
    /// A new, topmost child that always has its parent's size.
    static QQuickItem* AddLayer(QQuickItem* parent, const QString& name);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitCanvas();
    void FillBackdropIfSeen();

    static inline Stage* current_ = nullptr;
    QQuickWindow& window_;
    QQmlEngine qml_;
    std::unique_ptr<QQuickItem> backdrop_ = std::make_unique<QQuickItem>();
    std::unique_ptr<QQuickItem> canvas_ = std::make_unique<QQuickItem>();
    QQuickItem* persistent_ = nullptr;
    QQuickItem* sceneLayer_ = nullptr;
    std::function<void()> fillBackdrop_;
    bool leavesRoom_ = false;
};

}  // namespace orvane
