/*
 * Runs several devices against one server and tells whether they show the same match. `Party` owns
 * the devices and hands out pointers to those running, which the waiting and playing functions
 * then advance together. `TableOf` strips a state of what depends on the device, and
 * `AgreeOnTable` compares the outcomes.
 */
#include "tests/support/Online.h"

#include <algorithm>

namespace orvane::test {

Party::Party(const std::vector<std::string>& serverUrls, int seed) {
    for (const std::string& url : serverUrls) {
        // `Size()` still excludes the new device, so seed 1 gives 10, 11, 12 and so on; up to ten
        // devices share no seed with a party of another number.
        devices_.emplace_back(DeviceOptions{.server = url, .seed = seed * 10 + int(Size())});
    }
    for (Device& device : devices_) device.ReachMenu();
    // Until every device has made its first connection.
    AdvanceTogether(All(), 1.5);
}

std::vector<Driver*> Party::All() {
    std::vector<Driver*> running;
    for (Device& device : devices_) {
        if (device.IsRunning()) running.push_back(&device);
    }
    return running;
}

bool Party::Everybody(const std::function<bool(Driver&)>& condition) {
    // Also true when no device is running.
    return std::ranges::all_of(All(), [&](Driver* device) { return condition(*device); });
}

void Party::WaitForEverybody(const std::function<bool(Driver&)>& condition, double seconds) {
    WaitTogether(
        All(), [&] { return Everybody(condition); }, seconds, "everybody");
}

void Party::StartQuickMatch(const std::string& mode, const std::string& seating) {
    for (Driver* device : All()) SearchQuickMatch(*device, mode, seating);
    WaitForDeal(All());
}

void SearchQuickMatch(Driver& device, const std::string& mode, const std::string& seating) {
    device.Press("MultiPlayer");
    device.Press("Quick");
    ChooseMatch(device, mode, seating);
    if (seating == "Team2v2") device.Press("Start");
}

Json TableOf(Driver& device) {
    Json match = device.State().value("match", Json());
    if (match.is_null() || match["active"] < 0) return {};
    Json& hands = match["hands"];
    for (Json& hand : hands) std::sort(hand.begin(), hand.end());
    // Brings the active hand to the front. With seat 1 active, hands A, B become B, A, just as on
    // the other device, where B is seat 0 and active.
    std::rotate(hands.begin(), hands.begin() + match["active"].get<int>(), hands.end());
    match.erase("active");
    match.erase("master");
    return match;
}

bool AgreeOnTable(const std::vector<Driver*>& devices) {
    const Json first = TableOf(*devices.front());
    // Two devices without a dealt table do not agree, although both are null.
    return !first.is_null() && std::all_of(devices.begin() + 1, devices.end(), [&](Driver* device) {
        return TableOf(*device) == first;
    });
}

int CountResults(Driver& device, const std::string& outcome) {
    const Json events = device.State().at("events");
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Json& event) {
        return event.get<std::string>().ends_with("_" + outcome);
    }));
}

}  // namespace orvane::test
