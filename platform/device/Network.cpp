#include "platform/device/Network.h"

namespace orvane {

void Network::SetServer(const QUrl& url) {
    server_ = url.toString(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (server_.endsWith('/')) server_.chop(1);
    reachable_ = true;
}

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

}  // namespace orvane
