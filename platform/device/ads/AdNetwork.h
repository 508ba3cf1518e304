#pragma once

#include <QMap>
#include <QStringList>

#include "platform/engine/Json.h"

namespace orvane {

struct AdRequest {
    QStringList keywords;
    /// "color_bg" is the background, as six hexadecimal digits.
    QMap<QString, QString> extras;
};

/// What one advertisement shows.
struct AdCreative {
    QString pictogram, headline, line;
    QString background;
};

/// The ads network of a desktop. It serves the maker's own advertisements from the catalogue
/// "Ads", so it needs no network and tracks nobody.
class AdNetwork {
public:
    /// Wishes that only a phone's network has a use for.
    struct Configuration {
        bool pauseAppDuringAdsOnIos = false;
        QStringList testDeviceIds;
    };
    static Configuration Settings;

    static void Initialize();
    /// The next advertisement for one of the request's keywords, if there is any.
    static std::optional<AdCreative> Fill(const AdRequest& request);

private:
    static inline Json catalogue_;
    static inline size_t served_ = 0;
};

}  // namespace orvane
