#pragma once

#include <QString>

namespace orvane {

/// This installation's unique id: 32 random hexadecimal digits, kept in the data folder.
const QString& DeviceId();

}  // namespace orvane
