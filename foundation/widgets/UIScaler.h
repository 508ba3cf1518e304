#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Stage.h"

namespace orvane {

/// A panel that scales itself, once, to fill the canvas with a small margin.
class UIScaler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The width to fit; below 1 stands for the panel's own.
    STATE(double, baseWidth)

protected:
    void Start() override {
        if (baseWidth < 1) baseWidth = width();
        const QSizeF root = Stage::Canvas()->size();
        setScale(scale() * std::min(root.height() / height(), root.width() / baseWidth) * 0.95);
    }
};

}  // namespace orvane
