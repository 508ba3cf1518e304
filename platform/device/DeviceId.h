#pragma once

#include <QString>

namespace orvane {

/// A random text that this installation keeps in its data folder and shows to its server only.
const QString& DeviceSecret();

/// This installation's unique id, 32 hexadecimal digits. It is a hash of the secret, so that those
/// who see the id cannot pass for this device.
const QString& DeviceId();

}  // namespace orvane
