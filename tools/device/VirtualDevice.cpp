/*
 * Turns a JSON command into calls on the game and the virtual screen, and the outcome into one
 * JSON answer. Handle sends the command through Dispatch to a method from a table, then waits for
 * disk and network and collects template warnings before it answers. The game moves in frames of a
 * sixtieth of a second, through RunFrame; commands that send input run frames themselves, so that
 * the game has reacted by the time the answer is given.
 */
#include "tools/device/VirtualDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <map>

#include "foundation/PseudoRandom.h"
#include "platform/device/DiskQueue.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "tools/device/GameState.h"
#include "tools/device/Inspector.h"
#include "tools/device/QmlWatch.h"
#include "tools/device/Rigging.h"

namespace orvane {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLongestAdvance = 24 * 3600;
// The virtual clock waits this long for an answer, so that a slow machine causes no time-outs.
constexpr int kNetworkPatienceMilliseconds = 10'000;

Json Succeeded() { return Json::object(); }
Json Failed(const QString& why) { return {{"error", why}}; }
Json Malformed() { return Failed("a key of the command is missing or malformed"); }

/// Pins the calendar first: the game's server, which starts with the game, takes its date there.
GameOptions UnderTest(const VirtualDevice::Options& options) {
    if (options.date) Time::PinCalendar(*options.date);
    GameOptions game = options.game;
    game.underTest = true;
    return game;
}

}  // namespace

// The screen is built first because the game takes its window. The generators are seeded once the
// game object exists, but before Launch starts it.
VirtualDevice::VirtualDevice(const Options& options)
    : screen_(options.size, options.renderer), game_(screen_.Window(), UnderTest(options)) {
    qml_watch::Install();
    if (options.seed) {
        Random::Seed(*options.seed);
        PseudoRandom::Seed = *options.seed;
    }
}

void VirtualDevice::Launch() {
    game_.Launch();
    RunFrame();
}

Json VirtualDevice::Handle(const Json& command) {
    Json result = Dispatch(command);
    // So that a test's kill falls between saves, as its seed says, however busy the disk is.
    DiskQueue::Settle();
    // What this device has sent is at the server before the test turns to the next device.
    Loop::WaitWhileBusy(kNetworkPatienceMilliseconds);
    // A warning replaces the whole result, even a successful one. The list is emptied with each
    // command, so a warning is not blamed on a later one; those raised during Launch fall to the
    // first command.
    if (const QStringList warnings = qml_watch::Take(); !warnings.isEmpty()) {
        result = Failed("QML warning: " + warnings.join('\n'));
    }
    // Success is the absence of "error": an empty result becomes {"ok": true}, and a failed one
    // {"ok": false, "error": ...}.
    Json answer{{"ok", !result.contains("error")}};
    answer.update(result);
    return answer;
}

Json VirtualDevice::Dispatch(const Json& command) {
    static const std::map<QString, Json (VirtualDevice::*)(JsonReader&)> kCommands{
        {"advance", &VirtualDevice::Advance}, {"tap", &VirtualDevice::Tap},
        {"drag", &VirtualDevice::Drag},       {"type", &VirtualDevice::Type},
        {"look", &VirtualDevice::Look},       {"shot", &VirtualDevice::Shot},
        {"clock", &VirtualDevice::Clock},     {"state", &VirtualDevice::State},
        {"pause", &VirtualDevice::Pause},     {"resume", &VirtualDevice::Resume},
        {"quit", &VirtualDevice::Quit},       {"arrange", &VirtualDevice::Arrange},
        {"rig", &VirtualDevice::Rig},         {"prepare", &VirtualDevice::Prepare},
        {"key", &VirtualDevice::Key},
    };
    JsonReader in(command);
    const auto handler = kCommands.find(in.Text("do"));
    if (handler == kCommands.end()) return Failed("unknown command");
    // The handler goes on with the same reader, so its check of Ok covers the keys read so far.
    return (this->*handler->second)(in);
}

Json VirtualDevice::Advance(JsonReader& in) {
    const double seconds = in.Double("seconds");
    if (!in.Ok() || seconds < 0 || seconds > kLongestAdvance) return Malformed();
    // Also runs for an advance of 0 seconds, which thus handles pending events without running a
    // frame.
    Settle();
    // Rounds to whole frames: 1 second gives 60, 0.01 gives 1 and 0.005 gives none.
    for (int frames = qRound(seconds / kFrameSeconds); frames > 0; --frames) RunFrame();
    return Succeeded();
}

Json VirtualDevice::Tap(JsonReader& in) { return Touch(in, {}); }

// Each step is an offset from the point of the press, not from the step before: [[0, -100], [0,
// -200]] ends 200 units above the start, not 300.
Json VirtualDevice::Drag(JsonReader& in) {
    QList<QPointF> path;
    for (const Json& step : in.List("path")) {
        if (!step.is_array() || step.size() != 2) return Malformed();
        const auto dx = json::AsDouble(step[0]), dy = json::AsDouble(step[1]);
        if (!dx || !dy) return Malformed();
        path.append({*dx, *dy});
    }
    return Touch(in, path);
}

Json VirtualDevice::Type(JsonReader& in) {
    const QString text = in.Text("text");
    // The text is read before the tap, so that Touch can refuse a malformed command before
    // anything is pressed. The tap gives the field its focus, which the next check relies on.
    if (Json tapped = Tap(in); tapped.contains("error")) return tapped;
    const QQuickItem* editor = screen_.Window().activeFocusItem();
    if (!editor || !editor->inherits("QQuickTextInput")) return Failed("that is no input field");
    // Selects and deletes what the field held, so the new text replaces the old instead of joining
    // it.
    screen_.SendKey(Qt::Key_A, {}, Qt::ControlModifier);
    screen_.SendKey(Qt::Key_Backspace, {});
    // Goes by code point, so that a character outside the basic plane arrives as one key press and
    // not as two halves.
    for (const char32_t character : text.toUcs4()) {
        const int key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        screen_.SendKey(key, QString::fromUcs4(&character, 1));
    }
    RunFrame();
    return Succeeded();
}

Json VirtualDevice::Key(JsonReader& in) {
    const QKeySequence sequence = QKeySequence::fromString(in.Text("key"));
    // A sequence may hold several chords, as in "Ctrl+K, Ctrl+C"; just one is accepted.
    if (!in.Ok() || sequence.count() != 1) return Malformed();
    const QKeyCombination key = sequence[0];
    if (key.key() == Qt::Key_unknown) return Failed("unknown key");
    screen_.SendKey(key.key(), {}, key.keyboardModifiers());
    RunFrame();
    return Succeeded();
}

Json VirtualDevice::Look(JsonReader&) {
    QStringList controls;
    for (PointerArea* control : inspector::VisibleControls()) {
        if (inspector::CanBeTapped(control)) controls.append(control->objectName());
    }
    return {{"scene", Scenes::ActiveName()},
            {"screens", inspector::Screens()},
            {"texts", inspector::Texts()},
            {"controls", controls}};
}

Json VirtualDevice::Shot(JsonReader& in) {
    const QString path = in.Text("path");
    if (!in.Ok()) return Malformed();
    return screen_.Draw().save(path, "PNG") ? Succeeded() : Failed("cannot write " + path);
}

Json VirtualDevice::Clock(JsonReader& in) {
    const int seconds = in.Int("seconds");
    if (!in.Ok()) return Malformed();
    // The long long factor keeps the product in 64 bits; as an int it would overflow beyond about
    // 24 days.
    Time::ShiftDeviceClock(seconds * 1000LL);
    return Succeeded();
}

Json VirtualDevice::State(JsonReader&) {
    Json state = DescribeGameState();
    state.update(journal_.Entries());
    // Reading the slowest frame resets it, so each answer covers the time since the previous
    // "state".
    state["slowestFrame"] = std::exchange(slowestFrameSeconds_, 0);
    return state;
}

Json VirtualDevice::Arrange(JsonReader& in) {
    const QStringList cards = in.Texts("cards");
    const bool jokers = in.BoolOr("jokers", false), sortLeft = in.BoolOr("sortLeft", false);
    if (!in.Ok()) return Malformed();
    return DescribeArrangement(cards, jokers, sortLeft).value_or(Failed("unknown card"));
}

Json VirtualDevice::Rig(JsonReader& in) {
    const int seat = in.Int("seat");
    if (!in.Ok()) return Malformed();
    return RigWinningHand(seat) ? Succeeded() : Failed("that seat does not hold ten dealt cards");
}

Json VirtualDevice::Prepare(JsonReader& in) {
    const Json& save = in.Map("save");
    const Json prefs = in.Has("prefs") ? in.Map("prefs") : Json::object();
    if (!in.Ok()) return Malformed();
    PrepareSave(save, prefs);
    return Succeeded();
}

Json VirtualDevice::Pause(JsonReader&) {
    game_.Pause(true);
    return Succeeded();
}

Json VirtualDevice::Resume(JsonReader&) {
    game_.Pause(false);
    return Succeeded();
}

Json VirtualDevice::Quit(JsonReader&) {
    // The game is told to quit once, however often the command comes; main sends it again after
    // its loop.
    if (!std::exchange(hasQuit_, true)) game_.Quit();
    return Succeeded();
}

Json VirtualDevice::Touch(JsonReader& in, const QList<QPointF>& path) {
    const QString name = in.Text("name");
    const int index = in.IntOr("index", -1);
    if (!in.Ok()) return Malformed();

    QList<PointerArea*> controls = inspector::VisibleControls();
    controls.removeIf([&](const PointerArea* control) { return control->objectName() != name; });
    if (controls.isEmpty()) return Failed(name + " is absent");
    // Absent and untappable controls fail with different messages, so this filter comes after the
    // check for an empty list.
    controls.removeIf(std::not_fn(inspector::CanBeTapped));
    // The index counts the tappable controls in drawing order, and without one the last drawn is
    // taken. If the first of three is covered, index 0 means the second. An index past the end
    // gives null and fails below.
    PointerArea* control = controls.value(index < 0 ? controls.size() - 1 : index);
    if (control) inspector::ScrollIntoView(control);
    // Has to follow the scrolling, which changes where the control lies in the window.
    const auto start = control ? inspector::TouchPoint(control) : std::nullopt;
    if (!start) return Failed(name + " is disabled or covered");

    QPointF point = *start;
    screen_.SendMouse(QEvent::MouseButtonPress, point);
    // A tap is over before anything can slide out from under it.
    for (const QPointF& offset : path) {
        RunFrame();
        // Offsets are in canvas units and the point in window units: at a scale of 0.5, an offset
        // of 100 moves the pointer by 50.
        point = *start + offset * Stage::Canvas()->scale();
        screen_.SendMouse(QEvent::MouseMove, point);
    }
    // Lets the game see the last position before the release.
    if (!path.isEmpty()) RunFrame();
    screen_.SendMouse(QEvent::MouseButtonRelease, point);
    RunFrame();
    return Succeeded();
}

void VirtualDevice::Settle() {
    QCoreApplication::processEvents();
    Loop::OnSettle();
}

void VirtualDevice::RunFrame() {
    // Waits before the timer starts, so that slow answers do not count towards the slowest frame.
    Loop::WaitWhileBusy(kNetworkPatienceMilliseconds);
    QElapsedTimer frame;
    frame.start();
    Loop::RunFrame(kFrameSeconds);
    // Comes after the game's own frame, so that QML's animations and layout catch up with the time
    // and state it has just reached.
    screen_.AdvanceTo(Time::Real());
    slowestFrameSeconds_ = std::max(slowestFrameSeconds_, frame.nsecsElapsed() / 1e9);
}

}  // namespace orvane
