/*
 * Fills the grid with one cell per frame and handles taps on them. A button name leads back to its
 * cell, and the cell's frame is either put on or, while locked, offered in AvatarFrameUnlockUI,
 * whose success callback runs the same tap again. A choice goes to AvatarFrameHandler and to the
 * shared Profile, from which the preview is drawn.
 */
#include "profile/avatars/ui/AvatarFrameStore.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/text/StringFormatMethods.h"
#include "profile/ProfileHandler.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "profile/avatars/ui/AvatarFrameUnlockUI.h"

namespace orvane {

void AvatarFrameCell::Show(const AvatarFrameInfo* frame) {
    // SetFrame comes first because it works out lockObject, on which the note depends.
    display->SetFrame(frame);
    buttonName = "Frame:" + QString::number(frame->id);
    vip = frame->type == AvatarFrameType::VIP;
    // Cleared because a cell is shown again after its purchase, when the price must go.
    priceImage = QUrl();
    if (!display->lockObject) {
        note = frame->id == 0 ? "None" : "Owned";
    } else if (frame->type == AvatarFrameType::Reward) {
        note = "Reward";
    } else {
        note = StringFormatMethods::CommaFormatted(frame->cost);
        priceImage = Global::GetSprite(frame->currency);
    }
}

void AvatarFrameStore::Start() {
    LoadData();
    Preview();
}

void AvatarFrameStore::LoadData() {
    const AvatarFrameHandler* handler = AvatarFrameHandler::Instance;
    QList<const AvatarFrameInfo*> frames = handler->GetAvatarFrames(showAllOrVip);
    // Takes the first frame for the default one; the list must not be empty here.
    if (!showDefault) frames.removeFirst();
    for (const AvatarFrameInfo* frame : frames) {
        auto* cell = GetClonedSibling<AvatarFrameCell>(frameRef);
        cell->Show(frame);
        if (handler->IsSelected(frame)) MoveMarkerTo(cell);
    }
}

void AvatarFrameStore::MoveMarkerTo(QQuickItem* cell) {
    if (!selectedBorder) return;
    selectedBorder->setParentItem(cell);
    selectedBorder->setVisible(true);
}

void AvatarFrameStore::Preview() {
    if (profile) profile->SetProfile(ProfileHandler::Instance->Profile);
}

void AvatarFrameStore::OnButtonPressed(const QString& name) {
    for (AvatarFrameCell* cell : frameRef->Clones<AvatarFrameCell>()) {
        if (*cell->buttonName == name) OnFramePressed(cell);
    }
}

void AvatarFrameStore::OnFramePressed(AvatarFrameCell* cell) {
    const AvatarFrameInfo* frame = cell->display->Frame;
    if (!AvatarFrameHandler::Instance->IsPurchased(frame)) {
        if (AvatarFrameUnlockUI* shown = AvatarFrameUnlockUI::ShowUI())
            shown->SetFrameInfo(frame, [this, frame, cell = Ref(cell)] {
                // Recorded before the second OnFramePressed, which would otherwise find the frame
                // locked and offer it again. The cell may be gone by now; the purchase counts all
                // the same.
                AvatarFrameHandler::Instance->PurchaseFrame(frame->id);
                if (cell) {
                    cell->Show(frame);
                    OnFramePressed(cell);
                }
                AnalyticsController::LogEvent("AvatarFramePurchased_" + QString::number(frame->id));
            });
        return;
    }
    MoveMarkerTo(cell);
    AvatarFrameHandler::Instance->Select(frame->id);
    ProfileHandler::Instance->Profile.avatarFrame = frame->id;
    // Preview reads the Profile, so it has to follow the assignment.
    Preview();
    AnalyticsController::LogEvent("SelectedAvatarFrame_" + QString::number(frame->id));
}

}  // namespace orvane
