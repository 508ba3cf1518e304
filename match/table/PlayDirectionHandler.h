#pragma once

#include <QColor>

#include "platform/engine/Component.h"

namespace orvane {

/// Spins the arrow on the table that shows the direction of play.
class PlayDirectionHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Ref<PlayDirectionHandler> Instance;

    /// The anticlockwise arrow, then the clockwise one.
    FIELD_LIST(QQuickItem, indicators)
    /// At rest, in sixths of a turn a second.
    STATE(double, rotationSpeed, 1)
    STATE(QColor, tint, Qt::white)

    /// -1 or +1. A new direction spins fast for a moment.
    void SetDirection(int newDirection);
    int Direction() const { return direction * 2 - 1; }
    void SetColor(int index);

protected:
    void Awake() override { Instance = this; }
    void Update() override;

private:
    /// The index of the arrow that is shown.
    int direction = 1;
    double speed = 1;
    /// Seconds until the speed eases back.
    double wait = 1;
};

}  // namespace orvane
