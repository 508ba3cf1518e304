#include "foundation/screens/BaseUI.h"

#include "foundation/sound/SoundController.h"
#include "platform/engine/Log.h"

namespace orvane {

Wait ScreenBase::WaitTillClose() {
    return Until([screen = Ref<ScreenBase>(this)] { return !screen; });
}

void ScreenBase::OnButtonDown() { SoundController::ButtonClick(); }

QQuickItem* ScreenBase::CreateOnCanvas(const QString& ui, const QString& canvasObject) {
    QQuickItem* parent =
        canvasObject.isEmpty() ? Stage::Find(kRootCanvas)->parentItem() : Stage::Find(canvasObject);
    if (parent) return Instantiate(ui, parent);
    Log::Error("There is no canvas " + canvasObject + " for " + ui);
    return nullptr;
}

Routine ScreenBase::KeepOnTop() {
    for (;;) {
        AWAIT(NextFrame());
        SetAsLastSibling(this);
    }
}

}  // namespace orvane
