#include "tests/rooms/PublicRoomTest.h"

namespace orvane::test {

void PublicRooms::Gather(int people, int waitTime) {
    server_.Configure({{"PublicRoomWaitTime", waitTime}});
    party_.emplace(server_.Url(), people);
    for (int i = 0; i < people; ++i) {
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
    server_.MoveDate(std::chrono::seconds(seconds));
    phone.Restart();
    phone.ReachMenu();
}

wire::Json PublicRooms::Document(const std::string& name) {
    const wire::Json answer = onlooker_->Call("doc.get", {{"path", "public_rooms/" + name}});
    return answer.at("exists") ? answer.at("data") : wire::Json();
}

void PublicRooms::Store(const std::string& name, const wire::Json& document) {
    const wire::Json write{{"path", "public_rooms/" + name}, {"set", document}};
    ASSERT_FALSE(
        onlooker_->Call("doc.commit", {{"writes", wire::Json::array({write})}}).contains("error"));
}

}  // namespace orvane::test
