#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// Put inside anything that has a `text`, it replaces that text with the one of its key whenever
/// the language changes. In English, or when the key has no text, the template's text stays.
class LocalizationSetter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, key)
    STATE(QString, prefix)
    STATE(QString, suffix)
    QString language = "en";

protected:
    void Awake() override { Update(); }
    void Update() override;
};

}  // namespace orvane
