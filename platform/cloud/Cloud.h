#pragma once

#include <QUrl>

#include "platform/cloud/Accounts.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/Documents.h"
#include "platform/cloud/Links.h"
#include "platform/cloud/PushMessaging.h"
#include "platform/cloud/RemoteConfig.h"

namespace orvane {

/// The clients of the server's services. It exists from before the first scene to after the last.
/// Nothing here blocks, and every result arrives on the main loop. For chat see ChatClient.
class Cloud {
    Connection connection_;

public:
    static inline Cloud* Instance = nullptr;

    /// `serverName` stays the same from run to run, even where the port does not.
    Cloud(const QUrl& server, const QString& serverName);
    ~Cloud() { Instance = nullptr; }

    /// Calls one of the server's functions as the signed-in account.
    Task<CloudAnswer> CallFunction(const QString& name, const Json& payload) {
        return accounts.Call("/v1/functions/" + name, payload);
    }

    // The accounts come first: a new socket must be signed in before its listeners resume.
    Accounts accounts;
    Documents documents{connection_};
    PushMessaging push{connection_};
    Links links{connection_};
    RemoteConfig config;
    Analytics analytics;
};

}  // namespace orvane
