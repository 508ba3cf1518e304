#pragma once

#include <QHash>
#include <QUrl>

#include "platform/engine/Component.h"

namespace orvane {

/// Downloads players' social-network pictures and keeps them for the run.
class FacebookProfilePictureHandler : public Component {
public:
    /// Takes the id and the source of its picture; see also pictures::Round.
    using PictureCallback = std::function<void(const QString&, const QUrl&)>;

    static inline Ref<FacebookProfilePictureHandler> Instance;

    /// Calls back inside the call for a picture that is known, and never when the download fails.
    /// The callback may outlive its caller: wrap it in Guard.
    void LoadFBPicture(const QString& id, PictureCallback onComplete);

protected:
    void Awake() override { Instance = this; }

private:
    Routine FetchFBPicture(QString id, PictureCallback onComplete);

    QHash<QString, QUrl> fbPictures;
};

}  // namespace orvane
