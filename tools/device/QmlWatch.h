#pragma once

#include <QStringList>

/// Collects what Qt says against templates and pictures, so that it fails the test that caused it.
namespace orvane::qml_watch {

void Install();
/// The warnings since the last call.
QStringList Take();

}  // namespace orvane::qml_watch
