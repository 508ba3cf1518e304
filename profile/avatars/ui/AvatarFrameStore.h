#pragma once

#include "foundation/screens/BaseUI.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// A cell of the frame grid. Its button is named "Frame:" and the frame's id.
class AvatarFrameCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::AvatarFrameDisplayUI, display)
    STATE(QString, buttonName)
    /// The price, or else a word on how the frame is had.
    STATE(QString, note)
    STATE(QUrl, priceImage)
    STATE(bool, vip)

    void Show(const AvatarFrameInfo* frame);
};

/// The grid of frames: a tap puts on a frame that the player owns, and offers one that is locked.
class AvatarFrameStore : public BASE_UI(AvatarFrameStore) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, frameRef)
    OPTIONAL_FIELD(QQuickItem, selectedBorder)
    /// Previews the player in the chosen frame.
    OPTIONAL_FIELD(orvane::ProfileDisplayUI, profile)
    STATE(bool, showDefault)
    STATE(bool, showAllOrVip, true)

    void OnFramePressed(AvatarFrameCell* cell);
    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;

private:
    void LoadData();
    void MoveMarkerTo(QQuickItem* cell);
    void Preview();
};

}  // namespace orvane
