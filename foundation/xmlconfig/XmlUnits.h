/*
 * Plain records that XmlHandler fills from the configuration; their initial values double as the
 * fallbacks for the timer numbers and the theme prices.
 */
#pragma once

#include "platform/device/WebPicture.h"
#include "progression/cosmetics/ThemeType.h"

/// The records of the configuration document that the maker's games share.
namespace orvane::XmlQuellin {

struct GameTimerUnit {
    int baseTime = 15;
    int boost = 5;
    int unlockCost = 200;
};

struct AdUnit {
    // Keys of XmlHandler's adUnits map, which holds one unit for each place.
    enum class Location { PauseAd, StatsAd, BannerAd, SpotifyAd };

    QString videoLink, link, buttonText;
    WebPicture image;
};

struct MusicTrackUnit {
    QString title, artist, link, label;
};

struct ThemeUnit {
    static constexpr int kDefaultCost = 5000;

    struct Theme {
        QString name;
        int cost = kDefaultCost;
    };

    // The fallback for the document's UnlockPrice, separate from the price of a single theme.
    int unlockCost = 1000;
    QList<Theme> themes;

    // Names must match exactly, case included. A theme that the document does not list costs 5000,
    // and so does every theme while the list is empty.
    int GetCost(ThemeType type) const {
        const auto theme = std::ranges::find(themes, ThemeName(type), &Theme::name);
        return theme == themes.end() ? kDefaultCost : theme->cost;
    }
};

struct MoreGameUnit {
    QString name, slogan, description, logoUrl, linkAndroid, linkIOS;
    WebPicture logo;

    Routine FetchLogo() const { return logo.Fetch(logoUrl, WebPicture::Cache::Skip); }
};

}  // namespace orvane::XmlQuellin
