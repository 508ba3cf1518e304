// Measures the game on the software renderer and on OpenGL (Mesa's, on the processor, in a real
// window under Xvfb), beside an empty Qt Quick window of the same run.

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "bench/Usage.h"
#include "tests/support/AccountSteps.h"
#include "tests/support/CrowdedLobby.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

constexpr int kStarts = 7;
constexpr double kLoaderSeconds = 0.1;

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

/// What draws a window: the environment that chooses Qt's platform and renderer.
struct Renderer {
    std::string name;
    std::vector<std::string> environment;
};

const Renderer kSoftware{"the software renderer",
                         {"QT_QPA_PLATFORM=offscreen", "QT_QUICK_BACKEND=software"}};

/// A program that has shown its first usable frame.
class Window {
public:
    Window(const std::string& program, const TempDir& data, const Renderer& renderer)
        : process_({ProgramPath(program), "--data-dir", data.Path()},
                   {.environment = Environment(data, renderer)}) {
        NextLine();
        startSeconds = watch_.Seconds();
    }

    std::istringstream NextLine() { return std::istringstream(process_.ReadLine().value()); }

    double Megabytes() const { return process_.ResidentMegabytes(); }

    double startSeconds = 0;

private:
    static std::vector<std::string> Environment(const TempDir& data, const Renderer& renderer) {
        // The basic loop draws on the thread that runs the frames, where a frame is measured.
        std::vector<std::string> environment{
            "QSG_RENDER_LOOP=basic", "SDL_AUDIODRIVER=dummy", "LC_ALL=C.UTF-8",
            "XDG_RUNTIME_DIR=" + data.Path().string(), "XDG_CACHE_HOME=" + (data / "cache")};
        environment.insert(environment.end(), renderer.environment.begin(),
                           renderer.environment.end());
        return environment;
    }

    Stopwatch watch_;
    Process process_;
};

/// Counts the time that passes in the game.
class TimedDevice : public Device {
public:
    using Device::Device;

    Json Try(const Json& command) override {
        if (command["do"] == "advance") playedSeconds += command["seconds"].get<double>();
        return Device::Try(command);
    }

    double playedSeconds = 0;
};

double FastestStart(const std::string& program, const TempDir& data, const Renderer& renderer) {
    double fastest = Window(program, data, renderer).startSeconds;
    for (int i = 1; i < kStarts; ++i) {
        fastest = std::min(fastest, Window(program, data, renderer).startSeconds);
    }
    return fastest;
}

/// What test runs set to have every change of the saved data checked against the whole document.
constexpr const char* kSaveCheck = "ORVANE_SAVE_CHECK=1";

double HeadlessSpeed(bool checksSaves) {
    TimedDevice device({.launcher = checksSaves ? std::vector<std::string>{"env", kSaveCheck}
                                                : std::vector<std::string>{}});
    device.ReachMenu();
    device.playedSeconds = 0;
    const Stopwatch watch;
    StartMatch(device, "Classic", "Players4");
    for (int second = 0; second < 900 && !IsMatchOver(device); ++second) {
        PlayMove(device);
        device.Advance(1);
    }
    return device.playedSeconds / watch.Seconds();
}

void Report(const char* what, double value, const char* unit, double goal, bool isCeiling = true) {
    const bool met = isCeiling ? value <= goal : value >= goal;
    std::printf("%-32s %8.1f %-3s %s %6.1f  %s\n", what, value, unit,
                isCeiling ? "at most " : "at least", goal, met ? "ok" : "MISSED");
}

/// The idle menu, a four-seat deal and the table, and on the software renderer the start too.
void MeasureWindows(const Renderer& renderer) {
    const TempDir data;
    std::printf("On %s:\n", renderer.name.c_str());
    const double emptyMegabytes = Window("empty-window", data, renderer).Megabytes();
    if (renderer.name == kSoftware.name) {
        const double emptyStart = FastestStart("empty-window", data, renderer);
        std::printf("An empty window starts in %.0f ms and takes %.0f MB.\n", 1000 * emptyStart,
                    emptyMegabytes);
        Report("start to a usable menu", 1000 * FastestStart("probed-game", data, renderer), "ms",
               1000 * (3 * emptyStart + kLoaderSeconds));
    } else {
        std::printf("An empty window takes %.0f MB.\n", emptyMegabytes);
    }

    Window game("probed-game", data, renderer);
    double idlePercent = 0, redrawsPerSecond = 0, redrawMilliseconds = 0, medianFrame = 0,
           slowFrame = 0;
    game.NextLine() >> idlePercent >> redrawsPerSecond >> redrawMilliseconds;
    game.NextLine() >> medianFrame >> slowFrame;
    Report("processor in the idle menu", idlePercent, "%", 2);
    std::printf("%-32s %8.1f a second, each %.1f ms of the processor\n", "redraws of the idle menu",
                redrawsPerSecond, redrawMilliseconds);
    Report("frame of a four-seat deal, p50", medianFrame, "ms", 1000.0 / 60);
    Report("frame of a four-seat deal, p99", slowFrame, "ms", 1000.0 / 60);
    Report("memory at the table", game.Megabytes(), "MB", 2 * emptyMegabytes);
}

double IdlePercent(bool checksSaves) {
    const TempDir data;
    Renderer renderer = kSoftware;
    if (checksSaves) renderer.environment.push_back(kSaveCheck);
    Window game("probed-game", data, renderer);
    double idlePercent = 0;
    game.NextLine() >> idlePercent;
    return idlePercent;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The game as players have it, beside the same with the check that test runs make of every
/// change of the saved data against the whole document: alternate runs, their medians, and the
/// ratio, so that the check's cost is seen apart from the machine's load.
void MeasureSaveCheck() {
    constexpr int kPairs = 5;
    std::array<std::vector<double>, 2> idle, speed;
    for (int pair = 0; pair < kPairs; ++pair) {
        for (const bool checks : {false, true}) {
            idle[checks].push_back(IdlePercent(checks));
            speed[checks].push_back(HeadlessSpeed(checks));
        }
    }
    const auto print = [](const char* what, const std::vector<double>& values) {
        std::printf("%-32s", what);
        for (const double value : values) std::printf(" %.2f", value);
        std::printf("\n");
    };
    print("idle menu, % of a core:", idle[false]);
    print("  with the check of saves:", idle[true]);
    print("headless match, x real time:", speed[false]);
    print("  with the check of saves:", speed[true]);
    Report("idle menu, software, median", Median(idle[false]), "%", 2);
    std::printf("%-32s %8.2f times the processor\n", "  with the check of saves",
                Median(idle[true]) / Median(idle[false]));
    Report("headless match, median", Median(speed[false]), "x", 100, false);
    std::printf("%-32s %8.2f of the speed\n", "  with the check of saves",
                Median(speed[true]) / Median(speed[false]));
}

struct ListCost {
    double megabytes = 0;
    double slowestFrameMilliseconds = 0;
};

/// What opening the public rooms, and flinging the list down a few times, adds to a device at its
/// menu: its memory, and the slowest of its frames, drawing left aside.
ListCost OpenPublicRooms(int rooms) {
    using namespace std::chrono_literals;
    const auto created = std::chrono::sys_days(2030y / 6 / 12) + 10h;
    ServerProcess server;
    server.SetDate(created);
    const Json session = wire::Post(server.Url(), "accounts/register",
                                    {{"email", "filler@example.org"}, {"password", "stuffing"}});
    wire::Socket filler(server.Url());
    filler.Call("auth", {{"token", session.at("token")}});
    const Json write{{"path", "public_rooms/rooms_lobby"}, {"set", CrowdedLobby(rooms, created)}};
    filler.Call("doc.commit", {{"writes", Json::array({write})}});

    Device phone({.server = server.Url()});
    phone.ReachMenu();
    Register(phone, "Bencher");
    phone.Press("MultiPlayer");
    phone.Advance(2);
    const double before = phone.Running().ResidentMegabytes();

    ListCost cost;
    const auto frames = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const Stopwatch watch;
            phone.Advance(1.0 / 60);
            cost.slowestFrameMilliseconds =
                std::max(cost.slowestFrameMilliseconds, 1000 * watch.Seconds());
        }
    };
    phone.Tap("Public");
    frames(3);
    for (int fling = 0; fling < 5 && rooms > 0; ++fling) {
        phone.Drag("Slot0", {{0, -300}, {0, -900}, {0, -1500}});
        frames(1);
    }
    cost.megabytes = phone.Running().ResidentMegabytes() - before;
    return cost;
}

void MeasurePublicRooms() {
    const ListCost none = OpenPublicRooms(0), crowded = OpenPublicRooms(1000);
    std::printf("The public rooms, none listed, take %.1f MB and %.1f ms at most a frame.\n",
                none.megabytes, none.slowestFrameMilliseconds);
    Report("1,000 public rooms, memory", crowded.megabytes, "MB", 20);
    Report("1,000 public rooms, slowest frame", crowded.slowestFrameMilliseconds, "ms", 50);
}

}  // namespace
}  // namespace orvane::test

int main(int argc, char** argv) {
    orvane::bench::AnswerUsage(argc, argv, " [saves]",
                               "Measures the game on the software renderer and on OpenGL, the "
                               "idle menu and the headless match beside the same with the check "
                               "of saves, and the public rooms; with saves, only the middle.");
    using namespace orvane::test;
    if (argc > 1 && std::string_view(argv[1]) == "saves") return MeasureSaveCheck(), 0;
    MeasureWindows(kSoftware);
    // What nearly every player sees: OpenGL in a real window. Mesa draws on the processor here, on
    // the thread that asks, so that a frame's cost is all in the thread that is measured.
    Process display({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24", "-nolisten", "tcp"});
    MeasureWindows({"OpenGL (Mesa, under Xvfb)",
                    {"DISPLAY=:" + display.ReadLine().value(), "QT_QPA_PLATFORM=xcb",
                     "QT_QUICK_BACKEND=rhi", "QSG_RHI_BACKEND=opengl", "LP_NUM_THREADS=0"}});
    MeasureSaveCheck();
    MeasurePublicRooms();
}
