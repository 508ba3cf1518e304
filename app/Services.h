#pragma once

class QQuickItem;

namespace orvane {

/// Creates the components that live as long as the app. They start, in this order, in the next
/// frame.
void CreateServices(QQuickItem* parent);

}  // namespace orvane
