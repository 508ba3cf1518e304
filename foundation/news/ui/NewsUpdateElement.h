#pragma once

#include "foundation/news/NewsUpdateUnit.h"
#include "platform/engine/Component.h"

namespace orvane {

/// The page of the news pop-up, which shows one item.
class NewsUpdateElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, title)
    STATE(QString, header)
    STATE(QString, description)
    STATE(QString, buttonText)
    STATE(QUrl, image)
    /// A picture is still expected.
    STATE(bool, loader)
    STATE(bool, hasThumbnailLink)

    void SetUnit(const NewsUpdateUnit& unit);
    /// "Action" and "Thumbnail".
    void OnButtonPressed(const QString& name) override;

protected:
    void Update() override;

private:
    void OnActionPressed();
    void OnThumbnailPressed();

    NewsUpdateUnit Unit;
};

}  // namespace orvane
