#include "platform/device/DeviceId.h"

#include <QRegularExpression>
#include <QUuid>

#include "platform/device/DataFolder.h"

namespace orvane {

const QString& DeviceId() {
    static const QString id = [] {
        QString text = QString::fromLatin1(DataFolder::Read("device-id").value_or("")).trimmed();
        if (!text.contains(QRegularExpression("^[0-9a-f]{32}$"))) {
            text = QUuid::createUuid().toString(QUuid::Id128);
            DataFolder::Write("device-id", text.toLatin1());
        }
        return text;
    }();
    return id;
}

}  // namespace orvane
