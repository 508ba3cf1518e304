#pragma once

#include <QMap>

#include "platform/engine/Json.h"

namespace orvane {

/// The ways of signing in.
inline const QString kPasswordProvider = QStringLiteral("password");
inline const QString kFacebookProvider = QStringLiteral("facebook");
inline const QString kAppleProvider = QStringLiteral("apple");

/// An account as the server describes it.
struct Account {
    QString id;
    /// Either may be empty.
    QString email, displayName;
    /// Milliseconds since 1970 UTC, on the server's clock.
    qint64 createdAt = 0;
    bool anonymous = false;
    /// The account's id at each of its providers.
    QMap<QString, QString> providers;

    static std::optional<Account> FromJson(const Json& data);
    Json ToJson() const;
};

/// What a social provider gave the player as proof of who they are.
struct Credential {
    QString provider, token, nonce;

    static Credential Facebook(const QString& accessToken) {
        return {kFacebookProvider, accessToken};
    }
    static Credential Apple(const QString& identityToken, const QString& rawNonce) {
        return {kAppleProvider, identityToken, rawNonce};
    }

    Json ToJson() const;
};

}  // namespace orvane
