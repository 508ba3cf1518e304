#pragma once

#include <QStringList>

namespace orvane {

/// The user ids of the player's friends. They are kept on this device only, and never removed.
class FriendsList {
public:
    /// Empty when the stored list is absent or malformed.
    static QStringList Load();
    /// A friend is stored once.
    static void Add(const QString& userId);
    /// Has the transport report these users' presence, besides everybody it follows already.
    static void Follow(const QStringList& userIds);
};

}  // namespace orvane
