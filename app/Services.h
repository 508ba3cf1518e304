#pragma once

class QQuickItem;

namespace orvane {

/// Creates the components that live as long as the app. They start, in this order, in the next
/// frame.
void CreateServices(QQuickItem* parent);

/// Has the templates of the services and of the first scene compiled on another thread meanwhile.
void PrepareServices();

}  // namespace orvane
