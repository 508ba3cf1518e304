/*
 * Keeps the friend ids as a JSON list in the app's preferences and, separately, extends the list
 * of users that the transport follows.
 */
#include "multiplayer/friends/FriendsList.h"

#include "foundation/prefs/AppPrefs.h"
#include "foundation/text/StringFormatMethods.h"
#include "multiplayer/MultiplayerHandler.h"

namespace orvane {
namespace {

constexpr char kFriendsPreference[] = "Friends";

}  // namespace

QStringList FriendsList::Load() {
    const auto list = json::Parse(AppPrefs::GetString(kFriendsPreference));
    if (!list || !list->is_array()) return {};
    QStringList ids = StringFormatMethods::GetStringListFromPrimitive(*list);
    ids.removeAll(QString());
    return ids;
}

void FriendsList::Add(const QString& userId) {
    QStringList ids = Load();
    if (!ids.contains(userId)) ids.append(userId);
    // Saves what Load could read, so a malformed stored value is replaced by a list holding just
    // this id.
    AppPrefs::SetString(kFriendsPreference, json::Dump(ids));
}

void FriendsList::Follow(const QStringList& userIds) {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    QStringList followed = hub->UserFriendIds + userIds;
    followed.removeDuplicates();
    // If neither list brings a new or repeated id, the two compare equal and the transport is not
    // called.
    if (followed != hub->UserFriendIds) hub->AddFriends(followed);
}

}  // namespace orvane
