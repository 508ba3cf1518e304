#pragma once

#include "platform/device/WebPicture.h"

namespace orvane {

/// One of the maker's other games.
struct MoreGameUnit {
    QString name;
    /// Its package identifier.
    QString id;
    QString logoUrl, iconUrl;
    /// Its store page.
    QString link;
    WebPicture logo, icon;

    Routine FetchLogo() const { return logo.Fetch(logoUrl); }
    Routine FetchIcon() const { return icon.Fetch(iconUrl); }
};

}  // namespace orvane
