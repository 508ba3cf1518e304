#pragma once

#include "foundation/moregames/MoreGameUnit.h"
#include "platform/engine/Component.h"

namespace orvane {

/// One game in the more-games screen or strip.
class MoreGamesElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, nameText)
    STATE(QUrl, logo)
    STATE(QUrl, icon)
    /// The logo is still expected.
    STATE(bool, loader)

    void SetData(const MoreGameUnit& game);
    void OnButtonPressed(const QString&) override { OnDownload(); }

private:
    Routine SetLogo(WebPicture picture);
    Routine SetIcon(WebPicture picture);
    void OnDownload();

    QString link;
};

}  // namespace orvane
