#pragma once

#include <QHash>
#include <QUrl>

#include "platform/engine/Component.h"

namespace orvane {

/// Downloads players' social-network pictures and keeps the ones used last, within a size: others
/// can name a new picture in every message.
class FacebookProfilePictureHandler : public Component {
public:
    /// A picture is kept at most this wide and high, as large as a card draws it, and the pictures
    /// kept add up to at most kKeptBytes.
    static constexpr int kLongestSide = 256;
    static constexpr qsizetype kKeptBytes = 8 << 20;

    /// Takes the id and the source of its picture; see also pictures::Round.
    using PictureCallback = std::function<void(const QString&, const QUrl&)>;

    static inline Ref<FacebookProfilePictureHandler> Instance;

    /// Calls back inside the call for a picture that is known, and never when the download fails.
    /// The callback may outlive its caller: wrap it in Guard.
    void LoadFBPicture(const QString& id, PictureCallback onComplete);
    bool IsKept(const QString& id) const { return fbPictures.contains(id); }

protected:
    void Awake() override { Instance = this; }

private:
    Routine FetchFBPicture(QString id, PictureCallback onComplete);
    /// Counts the picture as used now.
    void Touch(const QString& id);

    struct Kept {
        QUrl source;
        qsizetype bytes = 0;
    };
    QHash<QString, Kept> fbPictures;
    /// The ids in fbPictures, the one used last at the end.
    QStringList used_;
    qsizetype keptBytes_ = 0;
};

}  // namespace orvane
