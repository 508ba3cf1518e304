#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace orvane::lan {

/// Devices hear each other's broadcasts only when these agree.
struct Credentials {
    int key = 0, version = 0, subVersion = 0;
};

/// The datagram of a broadcast: "ORVN", the credentials as three 32-bit numbers, low byte first,
/// and the payload. No datagram of a connection begins that way, so both can share a port.
namespace beacon {

QByteArray Wrap(const Credentials& credentials, const QByteArray& payload);
/// The payload; none when the datagram is no broadcast with these credentials.
std::optional<QByteArray> Unwrap(const Credentials& credentials, QByteArrayView datagram);

/// The IPv4 broadcast address of every network that the device is on. The address for all networks
/// at once would need a default route, which a network without internet may lack.
QList<quint32> Destinations();

}  // namespace beacon
}  // namespace orvane::lan
