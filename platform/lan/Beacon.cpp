/*
 * Builds and recognises broadcast datagrams, and works out where to send them.
 */
#include "platform/lan/Beacon.h"

#include <QNetworkInterface>
#include <QtEndian>

namespace orvane::lan::beacon {

QByteArray Wrap(const Credentials& credentials, const QByteArray& payload) {
    QByteArray datagram = "ORVN";
    for (const int number : {credentials.key, credentials.version, credentials.subVersion}) {
        char bytes[sizeof(qint32)];
        qToLittleEndian<qint32>(number, bytes);
        datagram.append(bytes, sizeof bytes);
    }
    return datagram + payload;
}

std::optional<QByteArray> Unwrap(const Credentials& credentials, QByteArrayView datagram) {
    // Wrapping an empty payload gives exactly the 16 bytes expected (4 + 3 * 4), so one comparison
    // checks the mark and all three credentials.
    const QByteArray header = Wrap(credentials, {});
    if (!datagram.startsWith(header)) return std::nullopt;
    return datagram.sliced(header.size()).toByteArray();
}

QList<quint32> Destinations() {
    QList<quint32> destinations;
    for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
        if (!network.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::CanBroadcast)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : network.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
            // Setting every host bit gives the broadcast address: with a 24-bit mask, a last byte
            // of 20 becomes 255.
            const quint32 address = entry.ip().toIPv4Address() | ~entry.netmask().toIPv4Address();
            // Two adapters on one network would otherwise send it each broadcast twice.
            if (!destinations.contains(address)) destinations.append(address);
        }
    }
    return destinations;
}

}  // namespace orvane::lan::beacon
