/*
 * Sets the server, subscribes the documents to account changes and only then dials, so no change
 * goes unheard.
 */
#include "platform/cloud/Cloud.h"

#include "platform/device/Network.h"

namespace orvane {

Cloud::Cloud(const QUrl& server, const QString& serverName) : accounts(connection_, serverName) {
    Instance = this;
    Network::SetServer(server);
    accounts.OnAccessChanged.Subscribe(&documents, &Documents::ResumeListeners);
    connection_.Dial();
}

}  // namespace orvane
