#pragma once

#include <QDateTime>
#include <QMap>

#include "multiplayer/publicrooms/PlayerInfoWithToken.h"

namespace orvane {

/// A scheduled match of two against two, as the lobby lists it. Slots 0 and 2 play 1 and 3.
struct PublicRoomInfo {
    static constexpr int kSlots = 4, kNoSlot = -1;
    static constexpr qsizetype kLongestTitle = 12;
    /// The one document of the collection that is no room.
    static constexpr char kLobbyName[] = "rooms_lobby";

    /// Also names the room's document and its chat channel. Empty until the room is created.
    QString RoomName;
    /// At most kLongestTitle long, as the room's creator makes it.
    QString Title;
    /// Coins for each winner.
    int Reward = 100;
    int EntryFee = 0;
    /// When the room was created, on the server's clock.
    QDateTime StartTime{QDate(1, 1, 1), QTime(0, 0), Qt::UTC};
    /// By slot.
    QMap<int, PlayerInfoWithToken> Players;
    /// The room type of the match.
    QString GameType;

    virtual ~PublicRoomInfo() = default;

    virtual Json ToDictionary() const;
    /// False for a malformed room, which leaves this record of no use.
    bool LoadDictionary(const Json& data);
    static std::optional<PublicRoomInfo> FromDictionary(const Json& data);

    int GetLocalPlayerSlot() const;
    bool HasLocalPlayer() const { return GetLocalPlayerSlot() != kNoSlot; }

    /// Until the match is due; negative after that.
    double TimeLeft() const;
    int SecondsLeftToStart() const;
    bool IsNearToStart() const { return TimeLeft() <= kMarginSeconds; }
    bool IsExpired() const { return TimeLeft() <= 0; }
    bool CanBeJoined() const { return TimeLeft() > -kMarginSeconds; }

private:
    static constexpr double kMarginSeconds = 30;
};

}  // namespace orvane
