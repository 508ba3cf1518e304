#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace orvane::test {

using Json = nlohmann::ordered_json;

/// What a device shows.
struct View {
    std::string scene;
    std::vector<std::string> screens, texts, controls;

    bool HasScreen(const std::string& className) const;
    bool CanTap(const std::string& control) const;
    /// Some visible text contains this.
    bool Shows(const std::string& text) const;
};

/// Plays the game through the device protocol. A command that fails ends the test with its reason.
class Driver {
public:
    virtual ~Driver() = default;

    /// The answer, whether it is "ok" or not.
    virtual Json Try(const Json& command) = 0;
    Json Do(const Json& command);

    void Advance(double seconds);
    /// Taps now. `index` counts the tappable controls of that name from 0; -1 is the topmost.
    void Tap(const std::string& name, int index = -1);
    /// What a player does: waits until the control can be tapped, taps it, and lets the fade or
    /// the pop-up that this starts come to its end.
    void Press(const std::string& name, int index = -1);
    void Drag(const std::string& name, const std::vector<std::pair<double, double>>& path);
    /// Replaces the field's text; "\n" is Return.
    void Type(const std::string& name, const std::string& text);
    /// A real press and release of a key, by its name as in "Escape", then a frame.
    void Key(const std::string& name) { Do({{"do", "key"}, {"key", name}}); }

    View Look();
    bool Shows(const std::string& text) { return Look().Shows(text); }
    bool HasScreen(const std::string& className) { return Look().HasScreen(className); }
    bool CanTap(const std::string& control) { return Look().CanTap(control); }
    Json State() { return Do({{"do", "state"}}); }
    void Shot(const std::string& path) { Do({{"do", "shot"}, {"path", path}}); }

    /// The player's whole cloud document, as this device holds it.
    Json Save() { return State().at("save"); }
    /// Merges sections into it, as in `{{"PRF", {{"L", "7"}}}}`, and sets preference entries.
    void Prepare(const Json& sections, const Json& prefs = Json::object());
    void SetWallet(int cash, int coins, int rupees = 0);
    int Cash() { return std::stoi(Save()["GCR"].value("M", "")); }
    int Coins() { return std::stoi(Save()["GCR"].value("C", "")); }

    /// Advances until the condition holds; the test ends if that takes more than `seconds`.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 10);
    void WaitForText(const std::string& text, double seconds = 10);
    void WaitForScreen(const std::string& className, double seconds = 10);
    void WaitForControl(const std::string& name, double seconds = 10);

    /// From the launch to a menu that can be used, declining the offer to learn the rules.
    void ReachMenu();
};

/// Steps the devices in turn, a few frames each, so that they share one virtual time.
void AdvanceTogether(const std::vector<Driver*>& devices, double seconds);
void WaitTogether(const std::vector<Driver*>& devices, const std::function<bool()>& condition,
                  double seconds = 10, const std::string& what = "the condition");

}  // namespace orvane::test
