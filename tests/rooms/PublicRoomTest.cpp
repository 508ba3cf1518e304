/*
 * Runs several devices and one server on a common clock for the tests of public rooms. Gather
 * comes first: it starts the people and signs in the onlooker, through whom Document and Store
 * reach the server's data without any screen. The presses and waits move all running devices on
 * together, so that no one falls behind while another is being driven.
 */
#include "tests/rooms/PublicRoomTest.h"

namespace orvane::test {

void PublicRooms::Gather(int people, int waitTime) {
    server_.Configure({{"PublicRoomWaitTime", waitTime}});
    for (int i = 0; i < people; ++i) {
        // Starting a device takes time, so the clock is put back for each person.
        SetClock(0);
        people_.emplace_back(DeviceOptions{.server = server_.Url(), .seed = i + 1}).ReachMenu();
        // There are four names, and at() throws for a fifth person.
        Register(Person(i), std::array{"Annie", "Bobby", "Cyrus", "Diana"}.at(i));
        Person(i).SetWallet(0, kPurse);
    }
    AdvanceTogether(All(), 1.5);

    const wire::Json session = wire::Post(server_.Url(), "accounts/register",
                                          {{"email", "eve@example.org"}, {"password", "onlooker"}});
    onlooker_.emplace(server_.Url()).Call("auth", {{"token", session.at("token")}});
}

void PublicRooms::Press(Driver& phone, const std::string& control) {
    WaitTogether(
        All(), [&] { return phone.CanTap(control); }, 10, "the control " + control);
    phone.Tap(control);
    AdvanceTogether(All(), 0.6);
}

void PublicRooms::WaitForText(Driver& phone, const std::string& text, double seconds) {
    WaitTogether(
        All(), [&] { return phone.Shows(text); }, seconds, "the text " + text);
}

void PublicRooms::OpenList(Driver& phone) {
    for (const char* control : {"MultiPlayer", "Public"}) Press(phone, control);
}

void PublicRooms::CreateRoom(Driver& phone) {
    OpenList(phone);
    for (const char* control : {"Create", "Classic", "Play", "Prize2"}) Press(phone, control);
}

void PublicRooms::TakeSlot(Driver& phone, int slot) {
    OpenList(phone);
    Press(phone, "Slot" + std::to_string(slot));
}

void PublicRooms::Reopen(Device& phone, int seconds) {
    // The clock is set first, so that the phone already starts at the new time.
    SetClock(seconds);
    phone.Restart();
    phone.ReachMenu();
}

void PublicRooms::SetClock(int seconds) {
    using namespace std::chrono_literals;
    server_.SetDate(std::chrono::sys_days(2030y / 6 / 12) + 10h + std::chrono::seconds(seconds));
}

std::vector<Driver*> PublicRooms::All() {
    std::vector<Driver*> running;
    for (Device& phone : people_) {
        // A phone that was stopped is left out, or the common waits would try to drive it.
        if (phone.IsRunning()) running.push_back(&phone);
    }
    return running;
}

wire::Json PublicRooms::Document(const std::string& name) {
    const wire::Json answer = onlooker_->Call("doc.get", {{"path", "public_rooms/" + name}});
    // A document that does not exist comes back as null instead of an error.
    return answer.at("exists") ? answer.at("data") : wire::Json();
}

void PublicRooms::Store(const std::string& name, const wire::Json& document) {
    const wire::Json write{{"path", "public_rooms/" + name}, {"set", document}};
    // A failure here ends only this helper: the test is marked as failed but goes on.
    ASSERT_FALSE(
        onlooker_->Call("doc.commit", {{"writes", wire::Json::array({write})}}).contains("error"));
}

}  // namespace orvane::test
