#pragma once

#include <QCryptographicHash>
#include <fstream>

#include "tests/support/Device.h"

namespace orvane::test {

/// The id under which others reach a player who has no account. For tests that link Qt.
inline std::string UserIdOf(Device& guest) {
    std::string secret;
    std::ifstream(guest.DataDir().Path() / "device-secret") >> secret;
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(secret), QCryptographicHash::Sha256);
    return hash.toHex().left(32).toStdString();
}

}  // namespace orvane::test
