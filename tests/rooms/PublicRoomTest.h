#pragma once

#include <gmock/gmock.h>

#include "tests/support/AccountSteps.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/WireClient.h"

namespace orvane::test {

/// Registered players on one server, and a look at its rooms from behind their backs.
class PublicRooms : public testing::Test {
protected:
    static constexpr int kPurse = 1000;
    /// What `CreateRoom` chooses.
    static constexpr int kFee = 250, kPrize = 500;

    /// Annie, Bobby, Cyrus and Diana, or the first of them, at their main menus with `kPurse`
    /// coins.
    void Gather(int people, int waitTime);
    Device& Person(size_t index) { return people_[index]; }
    /// The devices that run.
    std::vector<Driver*> All();
    /// Taps, and lets everybody live through what follows.
    void Press(Driver& phone, const std::string& control);
    void WaitForText(Driver& phone, const std::string& text, double seconds = 10);

    void OpenList(Driver& phone);
    /// These two start at the main menu and end at the list.
    void CreateRoom(Driver& phone);
    void TakeSlot(Driver& phone, int slot);
    /// Starts the app again, `seconds` after the first start on the server's clock, and waits for
    /// its menu.
    void Reopen(Device& phone, int seconds = 0);

    static std::string RoomOf(Driver& phone) { return phone.Save().at("PR"); }
    /// Null when it does not exist.
    wire::Json Document(const std::string& name);
    wire::Json Listed() { return Document("rooms_lobby").at("LBS"); }
    void Store(const std::string& name, const wire::Json& document);

    ServerProcess server_;

private:
    /// For each device that starts, so that the time spent on the others sets no clocks apart.
    void SetClock(int seconds);

    std::deque<Device> people_;
    std::optional<wire::Socket> onlooker_;
};

}  // namespace orvane::test
