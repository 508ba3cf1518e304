/*
 * Carries out the steps that the tests with friends share, from the saved data of each device to
 * an invited guest who is ready. Invite builds on the waiting helpers and Seat on Invite. Those
 * helpers advance the whole party together, because an answer from one device needs time on the
 * others too.
 */
#include "tests/friends/Friends.h"

namespace orvane::test {

// The server is declared before the party, so its address exists when the devices are made. There
// are names for four people; at() throws for a fifth.
FriendsFixture::FriendsFixture(int people) : party_(server_.Url(), people) {
    const std::array names{"Ann", "Bob", "Cyd", "Dee"};
    for (size_t person = 0; person < party_.Size(); ++person) {
        party_[person].Prepare({{"PRF", {{"N", names.at(person)}}}});
    }
}

void FriendsFixture::Befriend(Device& device, const std::vector<Device*>& friends) {
    Json ids = Json::array();
    // The list is saved as JSON text within the JSON, hence the dump.
    for (Device* other : friends) ids.push_back(UserIdOf(*other));
    device.Prepare(Json::object(), {{"Friends", ids.dump()}});
}

void FriendsFixture::OpenPrivateRoom(Driver& host, const std::string& seating) {
    for (const char* control : {"MultiPlayer", "Private", "Create"}) host.Press(control);
    ChooseMatch(host, "Jokers", seating);
}

void FriendsFixture::OpenTeamLobby(Driver& host) {
    for (const char* control : {"MultiPlayer", "Quick"}) host.Press(control);
    ChooseMatch(host, "Jokers", "Team2v2");
}

void FriendsFixture::Invite(Driver& host, Driver& guest, const std::string& slot) {
    // The guest can be picked only once the host sees them online.
    Await(host, NameOf(guest));
    Press(host, slot);
    Press(host, "Friend:" + NameOf(guest));
    AwaitControl(guest, "Accept");
}

void FriendsFixture::Seat(Driver& host, Driver& guest, const std::string& slot) {
    Invite(host, guest, slot);
    Press(guest, "Accept");
    Press(guest, "Ready");
}

void FriendsFixture::Press(Driver& device, const std::string& control) {
    AwaitControl(device, control);
    // Tapped only after the wait has found the control ready; the time afterwards lets the effect
    // reach the others.
    device.Tap(control);
    AdvanceTogether(party_.All(), 0.6);
}

void FriendsFixture::Await(Driver& device, const std::string& text, double seconds) {
    WaitTogether(
        party_.All(), [&] { return device.Shows(text); }, seconds, "the text " + text);
}

void FriendsFixture::AwaitControl(Driver& device, const std::string& control) {
    WaitTogether(
        party_.All(), [&] { return device.CanTap(control); }, 10, "the control " + control);
}

}  // namespace orvane::test
