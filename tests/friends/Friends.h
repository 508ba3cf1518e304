#pragma once

#include <gmock/gmock.h>

#include "tests/support/GuestId.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {

/// Ann, Bob and further people on one real server, each at the main menu.
class FriendsFixture : public testing::Test {
protected:
    explicit FriendsFixture(int people);

    static std::string NameOf(Driver& device) { return device.Save()["PRF"].at("N"); }
    static void Befriend(Device& device, const std::vector<Device*>& friends);

    /// From the main menu.
    static void OpenPrivateRoom(Driver& host, const std::string& seating = "Players2");
    static void OpenTeamLobby(Driver& host);

    /// Ends with the invitation on the guest's screen.
    void Invite(Driver& host, Driver& guest, const std::string& slot = "Slot0");
    /// Invites, accepts and reports ready.
    void Seat(Driver& host, Driver& guest, const std::string& slot = "Slot0");

    // These let everybody's time pass meanwhile.
    void Press(Driver& device, const std::string& control);
    void Await(Driver& device, const std::string& text, double seconds = 10);
    void AwaitControl(Driver& device, const std::string& control);

    ServerProcess server_;
    Party party_;
    Device &ann_ = party_[0], &bob_ = party_[1];
};

}  // namespace orvane::test
