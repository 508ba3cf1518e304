#include "platform/device/Network.h"

#include <QSslConfiguration>

#include "platform/engine/Log.h"

namespace orvane {
namespace {

/// Trusts the certificates in the file that SSL_CERT_FILE names, besides the system's, as OpenSSL's
/// own programs do: so a server with a certificate of its own can be reached. Qt reads no such
/// variable by itself.
void TrustCertificatesOfEnvironment() {
    static bool done = false;
    const QString file = qEnvironmentVariable("SSL_CERT_FILE");
    if (std::exchange(done, true) || file.isEmpty()) return;
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(file);
    if (certificates.isEmpty()) {
        return Log::Warning("The file that SSL_CERT_FILE names holds no certificate: " + file);
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Adding to the list would stop Qt from looking up the system's certificates as it needs them.
    configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

}  // namespace

void Network::SetServer(const QUrl& url) {
    // Reading the file is slow when it is the whole system's bundle, as some desktops set it, and a
    // server without TLS has no certificate to trust.
    if (url.scheme() == "https") TrustCertificatesOfEnvironment();
    server_ = url.toString(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (server_.endsWith('/')) server_.chop(1);
    reachable_ = true;
}

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

}  // namespace orvane
