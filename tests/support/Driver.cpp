/*
 * Turns the steps of a test into commands for a device and waits by advancing the device's time
 * rather than sleeping. Single commands go through Do(), which throws when the answer is not ok.
 * The waits all end in WaitTogether(), which alternates between checking a condition and stepping
 * the devices.
 */
#include "tests/support/Driver.h"

#include <algorithm>

namespace orvane::test {
namespace {

constexpr double kDriverStep = 0.1;

// Adds what each device shows to the reason. It asks through Try(), because a failing Do() would
// come back here and recurse without end.
[[noreturn]] void Abandon(const std::vector<Driver*>& devices, std::string why) {
    for (Driver* device : devices) why += "\n  " + device->Try({{"do", "look"}}).dump();
    throw std::runtime_error(why);
}

}  // namespace

bool View::HasScreen(const std::string& className) const {
    return std::ranges::count(screens, className) > 0;
}

bool View::CanTap(const std::string& control) const {
    return std::ranges::count(controls, control) > 0;
}

bool View::Shows(const std::string& text) const {
    return std::ranges::any_of(texts, [&](const auto& t) { return t.find(text) != t.npos; });
}

Json Driver::Do(const Json& command) {
    Json answer = Try(command);
    if (answer.at("ok") != true) {
        Abandon({this}, command.dump() + " failed: " + answer.value("error", ""));
    }
    return answer;
}

void Driver::Advance(double seconds) { Do({{"do", "advance"}, {"seconds", seconds}}); }

void Driver::Tap(const std::string& name, int index) {
    Do({{"do", "tap"}, {"name", name}, {"index", index}});
}

// Waits for the control by name alone; a higher index is not waited for. The time advanced
// afterwards lets the screen settle before the next step.
void Driver::Press(const std::string& name, int index) {
    WaitForControl(name);
    Tap(name, index);
    Advance(0.6);
}

void Driver::Drag(const std::string& name, const std::vector<std::pair<double, double>>& path) {
    Do({{"do", "drag"}, {"name", name}, {"path", path}});
}

void Driver::Type(const std::string& name, const std::string& text) {
    Do({{"do", "type"}, {"name", name}, {"text", text}});
}

View Driver::Look() {
    const Json seen = Do({{"do", "look"}});
    return {seen.at("scene"), seen.at("screens"), seen.at("texts"), seen.at("controls")};
}

void Driver::Prepare(const Json& sections, const Json& prefs) {
    Do({{"do", "prepare"}, {"save", sections}, {"prefs", prefs}});
}

void Driver::SetWallet(int cash, int coins, int rupees) {
    Prepare({{"GCR", {{"M", cash}, {"C", coins}, {"R", rupees}}}});
}

void Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    WaitTogether({this}, condition, seconds);
}

void Driver::WaitForText(const std::string& text, double seconds) {
    WaitTogether(
        {this}, [&] { return Shows(text); }, seconds, "the text " + text);
}

void Driver::WaitForScreen(const std::string& className, double seconds) {
    WaitTogether(
        {this}, [&] { return HasScreen(className); }, seconds, className);
}

void Driver::WaitForControl(const std::string& name, double seconds) {
    WaitTogether(
        {this}, [&] { return CanTap(name); }, seconds, "the control " + name);
}

void Driver::ReachMenu() {
    WaitForScreen("MainMenuUI", 30);
    // Gives the offer to learn the rules time to appear, since it is checked just once.
    Advance(0.5);
    if (Shows("LEARN?")) Press("No");
}

void AdvanceTogether(const std::vector<Driver*>& devices, double seconds) {
    // 0.25 seconds become steps of 0.1, 0.1 and 0.05. The bound is above zero because repeated
    // subtraction leaves a rest: ten steps from 1.0 end near 1e-16, which would cost an extra
    // step.
    for (; seconds > 1e-6; seconds -= kDriverStep) {
        // Every device takes a step before any takes its next, so they are at most one step apart.
        for (Driver* device : devices) device->Advance(std::min(seconds, kDriverStep));
    }
}

void WaitTogether(const std::vector<Driver*>& devices, const std::function<bool()>& condition,
                  double seconds, const std::string& what) {
    // The condition is checked before any time passes, so one that already holds costs nothing.
    // The limit counts virtual seconds, not the time the test takes.
    for (; !condition(); seconds -= kDriverStep) {
        if (seconds <= 0) Abandon(devices, "waited in vain for " + what);
        AdvanceTogether(devices, kDriverStep);
    }
}

}  // namespace orvane::test
