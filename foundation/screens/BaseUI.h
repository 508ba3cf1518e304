#pragma once

#include "platform/engine/RowTemplate.h"
#include "platform/engine/Stage.h"
#include "platform/engine/WayOut.h"

// moc cannot see through class templates, so it is shown their plain base:
//     class TitleBarUI : public BASE_UI(TitleBarUI) { Q_OBJECT QML_ELEMENT ... };
#ifdef Q_MOC_RUN
#define BASE_UI(Screen) orvane::ScreenBase
#else
#define BASE_UI(Screen) ::orvane::BaseUI<Screen>
#endif

namespace orvane {

/// What every screen and pop-up has, whatever its class.
class ScreenBase : public Component, public IWayOut {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The control that Escape presses; a template without one, or that sets "", has no way out.
    STATE(QString, wayOut, "Close")
    /// Off for a notice that leaves what is below it in view and within reach.
    STATE(bool, modal, true)

    QString WayOut() const override { return wayOut; }
    bool CoversBelow() const override { return modal; }

    bool IsClosed() const { return IsDestroyed(); }
    /// A wait that is over once the screen is gone.
    Wait WaitTillClose();

    /// Presses end here: they never reach a screen around this one.
    void OnButtonPressed(const QString&) override {}
    /// Plays the click.
    void OnButtonDown() override;

    /// A new row of a list.
    template <class Row = QQuickItem>
    static Row* GetClonedSibling(RowTemplate* itemRef) {
        return itemRef->Clone<Row>();
    }

protected:
    /// Null when the template or the canvas is missing.
    static QQuickItem* CreateOnCanvas(const QString& ui, const QString& canvasObject);
    /// The screen made from the template, or null when its root has another class; such a
    /// root is destroyed at once.
    template <class T>
    static T* As(QQuickItem* made, const QString& ui) {
        auto* screen = dynamic_cast<T*>(made);
        if (made && !screen) Discard(made, ui);
        return screen;
    }
    static void Discard(QQuickItem* made, const QString& ui);
    Routine KeepOnTop();
};

/// The base of the screen class T.
template <class T>
class BaseUI : public ScreenBase {
public:
    /// The screen of this class that was opened last, while it lives.
    static inline Ref<T> Instance;

    /// Keeps the screen above its siblings until it closes.
    T* RemainAtTop() {
        StartRoutine(KeepOnTop());
        return static_cast<T*>(this);
    }

protected:
    /// Always creates a new screen. A template or canvas that the build lacks is reported, and
    /// then nothing is created: the result is null and Instance stays as it was.
    static T* InstantiateTemplate(const QString& ui, const QString& canvasObject = kRootCanvas) {
        T* screen = As<T>(CreateOnCanvas(ui, canvasObject), ui);
        if (screen) Instance = screen;
        return screen;
    }

    /// The live screen, or else a new one.
    static T* InstantiateOnce(const QString& ui, const QString& canvasObject = kRootCanvas) {
        return Instance ? Instance.get() : InstantiateTemplate(ui, canvasObject);
    }
};

}  // namespace orvane
