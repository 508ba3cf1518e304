/*
 * Plays matches between several devices that reach one another over a test subnet, without a
 * server. SwitchOn starts them and brings each to the LAN screen, StartMatch seats the guests one
 * by one, and the result counts show who won. Device 0 hosts, and some tests kill it or a guest in
 * the middle of a match. The class's own Press and WaitForText move all running devices forward
 * together.
 */
#include <gtest/gtest.h>

#include "tests/support/Online.h"
#include "tests/support/Subnet.h"

namespace orvane::test {
namespace {

// Indexed by device. The last two check that unusual characters and text that looks like markup
// are shown as they stand.
const std::string kLanPeople[] = {"Ann", "Bob", "Zoë 🂡", "<b>Dee</b>"};

/// Real devices, each on a machine of its own, and no server. The first hosts.
class LanMatch : public testing::Test {
protected:
    void SetUp() override {
        if (!Subnet::Enter()) GTEST_SKIP() << Subnet::kSkipReason;
    }

    void SwitchOn(int people) {
        for (int person = 0; person < people; ++person) {
            devices_.emplace_back(DeviceOptions{
                .server = Subnet::kNoServer, .seed = person + 1, .launcher = subnet_.AddMachine()});
        }
        for (int person = 0; person < people; ++person) {
            Device& device = devices_[person];
            device.ReachMenu();
            device.Prepare({{"PRF", {{"N", kLanPeople[person]}}}});
            device.Press("MultiPlayer");
            device.Press("Lan");
        }
    }

    std::vector<Driver*> Running() {
        // Built anew on each call, so a device that was killed drops out of later waits and
        // counts.
        std::vector<Driver*> running;
        for (Device& device : devices_) {
            if (device.IsRunning()) running.push_back(&device);
        }
        return running;
    }

    /// Time passes for everybody meanwhile, or the others would seem to have fallen silent.
    void Press(Driver& device, const std::string& control) {
        WaitTogether(
            Running(), [&] { return device.CanTap(control); }, 15, control);
        device.Tap(control);
        AdvanceTogether(Running(), 0.3);
    }

    void WaitForText(Driver& device, const std::string& text) {
        WaitTogether(
            Running(), [&] { return device.Shows(text); }, 15, text);
    }

    void StartMatch(const std::string& seating) {
        Device& host = devices_[0];
        host.Press("Host");
        ChooseMatch(host, "Classic", seating);
        for (size_t guest = 1; guest < devices_.size(); ++guest) {
            Press(devices_[guest], "Join");
            Press(devices_[guest], "Join:Ann");
            // The guest must be waiting before the host seats it; guest 1 goes to Slot0, guest 2
            // to Slot1.
            WaitForText(devices_[guest], "WAITING FOR HOST TO INVITE YOU IN SLOT");
            Press(host, "Slot" + std::to_string(guest - 1));
            Press(host, "Friend:" + kLanPeople[guest]);
            Press(devices_[guest], "Ready");
        }
        if (host.CanTap("AddBots")) Press(host, "AddBots");
        Press(host, "Start");
        WaitForDeal(Running());
    }

    void AskForRematch(Driver& device) {
        const auto isAsking = [&] {
            // The condition of the wait also acts: it closes what covers the results until
            // PlayAgain can be tapped.
            const View view = device.Look();
            if (view.CanTap("PlayAgain")) return true;
            if (view.CanTap("Close")) device.Tap("Close");
            return false;
        };
        WaitTogether(Running(), isAsking, 20, "the results");
        Press(device, "PlayAgain");
    }

    int Total(const std::string& outcome) {
        // The counts run over all matches so far, which is why a rematch of four takes the losses
        // from 3 to 6.
        int total = 0;
        for (Driver* device : Running()) total += CountResults(*device, outcome);
        return total;
    }

    void PlayMatchAndRematchOfFour() {
        StartMatch("Players4");
        for (Driver* device : Running()) {
            for (const std::string& name : kLanPeople) EXPECT_TRUE(device->Shows(name)) << name;
        }
        // Seat 2 is to win, and it belongs to device 1: seats do not follow the order of joining.
        FinishMatch(Running(), 2);
        EXPECT_EQ(CountResults(devices_[1], "Won"), 1) << "the first guest sits opposite";
        EXPECT_EQ(Total("Lose"), 3);

        // Bob and Zoë hear each other's votes only through the host, and must not take them for
        // hers.
        for (const int person : {1, 2, 3}) AskForRematch(devices_[person]);
        // Three votes are in and the host's is missing, so the rematch must not begin yet.
        AdvanceTogether(Running(), 2);
        EXPECT_TRUE(devices_[1].Shows("Waiting for players"));
        AskForRematch(devices_[0]);
        WaitForText(devices_[1], "ALL PLAYERS READY");
        FinishMatch(Running(), 0);
        EXPECT_EQ(CountResults(devices_[0], "Won"), 1);
        EXPECT_EQ(Total("Lose"), 6);
    }

    Subnet subnet_;
    // Growing a deque at its end does not move its elements, so pointers and references to a
    // device stay valid.
    std::deque<Device> devices_;
};

TEST_F(LanMatch, FourFindEachOtherAndPlayAMatchAndARematch) {
    SwitchOn(4);
    PlayMatchAndRematchOfFour();
}

TEST_F(LanMatch, FourPlayAMatchAndARematchWithATenthOfThePacketsLost) {
    SwitchOn(4);
    subnet_.LoseEveryTenthPacket();
    PlayMatchAndRematchOfFour();
    // Shows that the loss really struck each machine during the matches.
    for (size_t machine = 0; machine < 4; ++machine) EXPECT_GT(subnet_.PacketsLostBy(machine), 20);
}

TEST_F(LanMatch, AGuestJoinsTheGameThatTheHostOpenedLast) {
    SwitchOn(2);
    Device &host = devices_[0], &guest = devices_[1];
    // The guest looks first, so its list has to follow a game that opens and then changes.
    Press(guest, "Join");
    Press(host, "Host");
    ChooseMatch(host, "Classic", "Players2");
    WaitForText(guest, "2 Players");

    // The row stays the same, and so does the address that it joins.
    Press(host, "Close");
    Press(host, "Lan");
    Press(host, "Host");
    ChooseMatch(host, "Jokers", "Team2v2");
    WaitForText(guest, "2v2");
    Press(guest, "Join:Ann");
    WaitForText(guest, "WAITING FOR HOST TO INVITE YOU IN SLOT");
    EXPECT_TRUE(guest.Shows("Jokers"));
    EXPECT_FALSE(guest.Shows("Classic"));
}

TEST_F(LanMatch, TheHostPlaysTheSeatOfAClientThatVanishes) {
    SwitchOn(4);
    StartMatch("Players4");
    devices_[1].Kill();
    // The seat of the killed device wins, so the three that remain must each count a loss.
    FinishMatch(Running(), 2);
    EXPECT_EQ(Total("Lose"), 3) << "the absent player's hand has won";
}

TEST_F(LanMatch, EachClientFinishesTheMatchWhenTheHostVanishes) {
    SwitchOn(4);
    StartMatch("Team2v2");
    devices_[0].Kill();
    // From here on each plays a match of its own.
    for (Driver* device : Running()) {
        // All three can win, because they no longer share a match.
        WinMatch(*device);
        EXPECT_EQ(CountResults(*device, "Won"), 1);
    }

    Device& last = devices_.back();
    CollectRewards(last);
    // The match could be finished alone, but a rematch finds the others gone and leads back to the
    // main menu.
    last.Press("PlayAgain");
    last.WaitForText("PLAYERS LEFT");
    last.Press("Yes");
    last.WaitForScreen("MainMenuUI");
}

}  // namespace
}  // namespace orvane::test
