#pragma once

#include "foundation/RarityType.h"
#include "foundation/screens/StackedUI.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// The heading of one rarity's avatars.
class AvatarHeading : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, text)
    STATE(QColor, color, Qt::white)
};

/// The avatar picker: a tap chooses an avatar that the player owns, and offers one that is locked.
class AvatarsUI : public STACKED_UI(AvatarsUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, rarityTextBG)
    /// A row of cells, as many as the template likes.
    FIELD(orvane::RowTemplate, avatarsBar)
    FIELD(orvane::RowTemplate, seperator)
    FIELD(QQuickItem, selectedAvatarBorder)

    static AvatarsUI* ShowUI();

    void OnAvatarClicked(ProfileDisplayUI* card);
    void OnClosePressed() { Close(); }

protected:
    void Start() override;

private:
    void LoadData();
    void LoadAvatars(RarityType rarity, QList<const ProfileAvatarInfo*> avatars);
    void ShowOnCell(ProfileDisplayUI* card, const ProfileAvatarInfo* avatar);
    void MoveMarkerTo(QQuickItem* cell);
    static bool IsLocked(const ProfileAvatarInfo* avatar);
};

}  // namespace orvane
