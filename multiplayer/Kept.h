#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace orvane {

/// Anybody may write to a device, since a chat id is public. These are the bounds on what others
/// make it keep, ask and answer, one for each meaning; a stranger is somebody whom the player does
/// not follow as a friend.
namespace kept {

/// The hub's details of strangers who are not in the room.
inline constexpr qsizetype kStrangerDetails = 32;
/// Live chat's cards and conversations of strangers.
inline constexpr qsizetype kChatStrangers = 16;
/// Live chat's asks for details that are still awaited.
inline constexpr qsizetype kAwaitedAsks = 16;
/// A lobby's cards, and follows, of people who came by a link and have not been invited.
inline constexpr qsizetype kLobbyVisitors = 8;
/// LAN hosts heard, each a row of the search screen. Hosts from further addresses go unheard until
/// the discovery starts again: the first are kept, since forged ones come in floods.
inline constexpr qsizetype kLanHosts = 32;
/// Invitations waiting behind the one on show.
inline constexpr qsizetype kWaitingInvitations = 4;
/// Answers within kSecondsOfAnswers to what others send unasked, to asks for details and to
/// invitations that are turned down without being shown: in all, and of each kind to one sender.
/// An honest device asks several times within a second or two: from its lobby and its live chat
/// at once, on each change of presence, and again when it starts.
inline constexpr qsizetype kAnswers = 32, kAnswersToOne = 8;
inline constexpr double kSecondsOfAnswers = 2;

}  // namespace kept

/// The newest entries by user id, oldest first, within a bound. Entries that the caller exempts
/// are neither counted nor pushed out: a friend, the partner of the open window, an invited guest.
template <class Value = double>
class Newest {
public:
    using Exempt = std::function<bool(const QString&)>;

    explicit Newest(qsizetype bound) : bound_(bound) {}

    /// Counts the key as the newest, with that value, and forgets the oldest entries that are not
    /// exempt while more than the bound of them remain. Gives whom it forgot, oldest first.
    QStringList Put(const QString& key, Value value = {}, const Exempt& exempt = {}) {
        Remove(key);
        entries_.append({key, std::move(value)});
        const auto counts = [&](const auto& entry) { return !exempt || !exempt(entry.first); };
        QStringList forgotten;
        for (auto excess = std::ranges::count_if(entries_, counts) - bound_; excess > 0; --excess) {
            const auto oldest = std::ranges::find_if(entries_, counts);
            forgotten.append(oldest->first);
            entries_.erase(oldest);
        }
        return forgotten;
    }

    /// Takes the key once more, stamped `now`, unless it was taken `most` times within `window`,
    /// or the bound is full of entries as young. Those older than the window are forgotten first.
    bool Admit(const QString& key, double now, double window,
               qsizetype most = 1) requires std::is_same_v<Value, double> {
        entries_.removeIf([&](const auto& entry) { return now - entry.second >= window; });
        const auto taken = std::ranges::count(entries_, key, &std::pair<QString, Value>::first);
        if (taken >= most || IsFull()) return false;
        entries_.append({key, now});
        return true;
    }

    bool Remove(const QString& key) {
        return entries_.removeIf([&](const auto& entry) { return entry.first == key; }) > 0;
    }
    void RemoveIf(const std::function<bool(const QString&)>& drop) {
        entries_.removeIf([&](const auto& entry) { return drop(entry.first); });
    }
    /// The oldest entry, which is then forgotten; none when it is empty.
    std::optional<std::pair<QString, Value>> TakeOldest() {
        if (entries_.isEmpty()) return std::nullopt;
        return entries_.takeFirst();
    }

    bool Contains(const QString& key) const {
        return std::ranges::find(entries_, key, &std::pair<QString, Value>::first) !=
               entries_.end();
    }
    bool IsFull() const { return entries_.size() >= bound_; }

private:
    qsizetype bound_;
    QList<std::pair<QString, Value>> entries_;
};

}  // namespace orvane
