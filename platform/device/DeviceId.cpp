/*
 * Keeps one random secret in the data folder and hashes it into the public id, each worked out
 * once a run, on first use.
 */
#include "platform/device/DeviceId.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUuid>

#include "platform/device/DataFolder.h"

namespace orvane {

const QString& DeviceSecret() {
    static const QString secret = [] {
        constexpr const char* kFile = "device-secret";
        QString text = QString::fromLatin1(DataFolder::Read(kFile).value_or("")).trimmed();
        // A missing, unreadable or altered file fails this test, so a new secret replaces it and
        // the id changes too.
        if (!text.contains(QRegularExpression("^[0-9a-f]{32}$"))) {
            text = QUuid::createUuid().toString(QUuid::Id128);
            DataFolder::Write(kFile, text.toLatin1());
        }
        return text;
    }();
    return secret;
}

const QString& DeviceId() {
    static const QString id = QString::fromLatin1(
        QCryptographicHash::hash(DeviceSecret().toLatin1(), QCryptographicHash::Sha256)
            .toHex()
            .left(32));
    return id;
}

}  // namespace orvane
