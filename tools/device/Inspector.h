#pragma once

#include <QStringList>
#include <optional>

#include "platform/engine/controls/PointerArea.h"

/// What a player could see and touch on the stage right now.
namespace orvane::inspector {

/// Class names of the visible screens, bottom to top.
QStringList Screens();
QStringList Texts();

/// The named controls that are visible, in drawing order.
QList<PointerArea*> VisibleControls();
/// Whether the control is enabled and uncovered, or would be once scrolled into view.
bool CanBeTapped(PointerArea* control);
void ScrollIntoView(QQuickItem* item);
/// A window point at which a press reaches the control, as near its middle as can be.
std::optional<QPointF> TouchPoint(QQuickItem* control);

}  // namespace orvane::inspector
