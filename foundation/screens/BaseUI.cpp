/*
 * Creates screens from templates under a canvas and gives them their shared behaviour while open.
 */
#include "foundation/screens/BaseUI.h"

#include "foundation/sound/SoundController.h"

namespace orvane {

Wait ScreenBase::WaitTillClose() {
    // Holds a Ref rather than a bare pointer, as the test must still work once the screen is gone.
    return UntilOwn([screen = Ref<ScreenBase>(this)] { return !screen; });
}

void ScreenBase::OnButtonDown() { SoundController::ButtonClick(); }

QQuickItem* ScreenBase::CreateOnCanvas(const QString& ui, const QString& canvasObject) {
    // With no canvas named, the new screen becomes a sibling of the root canvas, not its child.
    QQuickItem* parent =
        canvasObject.isEmpty() ? Stage::Find(kRootCanvas)->parentItem() : Stage::Find(canvasObject);
    if (parent) return Instantiate(ui, parent);
    // Worded as a fault of the templates, so that a test fails on it.
    qWarning().noquote() << "QML template" << ui << "has no canvas" << canvasObject;
    return nullptr;
}

void ScreenBase::Discard(QQuickItem* made, const QString& ui) {
    qWarning().noquote() << "QML template" << ui << "has a root of another class";
    DestroyImmediate(made);
}

Routine ScreenBase::KeepOnTop() {
    for (;;) {
        // Repeated each frame, since siblings added later would otherwise cover the screen.
        AWAIT(NextFrame());
        SetAsLastSibling(this);
    }
}

}  // namespace orvane
