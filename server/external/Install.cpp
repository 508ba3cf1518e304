#include "server/External.h"
#include "server/external/Postgres.h"
#include "server/external/RedisBroker.h"
#include "server/external/SmtpRelay.h"

namespace orvane::server {

void InstallExternal() {
    External::installed = {
        .openStore = OpenPostgresStore, .openBroker = MakeRedisBroker, .relayMail = RelayMail};
}

}  // namespace orvane::server
