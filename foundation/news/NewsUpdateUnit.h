#pragma once

#include "platform/device/WebPicture.h"
#include "platform/engine/Xml.h"

namespace orvane {

/// One item of the news feed.
struct NewsUpdateUnit {
    QString title, header, description, buttonText;
    QString imageUrl;
    /// Opened by a tap on the picture.
    QString thumbnailLink;
    // What the button does, in order of precedence: announce a version, open a screen or a page.
    QString version, deeplink, link;
    /// Who sees the item.
    QString condition;
    QString analyticsId;
    WebPicture image;

    static NewsUpdateUnit FromXml(const XmlNode& news) {
        return {.title = news.Text("Title"),
                .header = news.Text("Header"),
                .description = news.Text("Description").replace("\\n", "\n"),
                .buttonText = news.Text("ButtonText"),
                .imageUrl = news.Text("ImageUrl"),
                .thumbnailLink = news.Text("ThumbnailLink"),
                .version = news.Text("Version"),
                .deeplink = news.Text("DeepLink"),
                .link = news.Text("Link"),
                .condition = news.Text("Condition"),
                .analyticsId = news.Text("AnalyticsId")};
    }

    Routine FetchImage() const { return image.Fetch(imageUrl); }
};

}  // namespace orvane
