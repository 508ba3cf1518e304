#pragma once

#include <memory>

#include "profile/ProfileInfo.h"

namespace orvane {

/// One seat of an online match.
struct OnlinePlayerData {
    /// The seat on this device, where the local player is 0; -1 while it is not placed.
    int localIndex = -1;
    QString userId;
    /// The master's bot logic plays the seat, for good or in a person's absence.
    bool isBot = false;
    /// The seat's person missed a turn, and the master plays it.
    bool isTimedOut = false;
    ProfileInfo profile;
    bool hasAskedForPlayAgain = false;
    bool isConnected = true;

    /// Bots have short ids.
    bool BelongsToPerson() const { return userId.size() > 5; }
    bool IsConnectedHuman() const { return isConnected && BelongsToPerson(); }
    /// Asks the transport whether the seat's person is in the room.
    void CheckHumanConnectivity();

    void HandToMaster() { isTimedOut = isBot = true; }
    /// At the start of its turn: a person who missed the last one plays again, if still there.
    void ReturnIfPresent();
};

/// The match's seats and the synchronisation share their records.
using OnlineSeat = std::shared_ptr<OnlinePlayerData>;
using OnlineSeats = QList<OnlineSeat>;

}  // namespace orvane
