#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WayOut.h"

namespace orvane {

struct ShareRequest {
    QString chooserTitle, subject, mimeType, text;
};

/// The share sheet of a desktop: it shows the text and copies it to the clipboard.
class ShareSheet : public Component, public IWayOut {
    Q_OBJECT
    QML_ELEMENT

public:
    QString WayOut() const override { return "Close"; }

    STATE(QString, title)
    STATE(QString, subject)
    STATE(QString, text)
    STATE(bool, copied)

    /// Replaces a sheet that is open. Nothing reports whether the text went anywhere.
    static void Show(const ShareRequest& request);
    static inline Event<const QString&> OnShown;

    void OnButtonPressed(const QString& name) override;

private:
    static inline Ref<ShareSheet> open_;
    QString mimeType_;
};

}  // namespace orvane
