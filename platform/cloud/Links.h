#pragma once

#include "platform/cloud/Connection.h"

namespace orvane {

/// Links that open the game. A long link carries a deep link in its last query key, "link"; a
/// short link stands for a long one.
class Links : public QObject {
public:
    explicit Links(Connection& connection);

    /// The short link's path cannot be guessed.
    Task<CloudResult<QString>> Shorten(const QString& longLink);

    /// The game was opened through this link, of any of the three kinds.
    void Open(const QString& link);
    /// The listener gets the deep link of each opened link, also of one from before this call.
    void Listen(QObject* owner, std::function<void(const QString&)> listener);

private:
    void Expand(const QString& code);
    void Deliver(const QString& link);

    Event<const QString&> received_;
    bool hasListener_ = false;
    QStringList unheard_;
    /// Codes of short links that wait for the server to be back.
    QStringList unexpanded_;
};

}  // namespace orvane
