// Measures the local save, which now follows every credit, spend and prize, beside a frame of the
// main menu in the same run.

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/Usage.h"
#include "profile/ProfileHandler.h"
#include "tests/support/TempDir.h"
#include "tools/device/VirtualDevice.h"

namespace orvane {
namespace {

/// The mean time of one call, in milliseconds.
template <class Action>
double MeanMilliseconds(int times, const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) action();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / times;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    using namespace orvane;
    bench::AnswerUsage(argc, argv, "", "Measures a save of the profile against a frame.");
    constexpr int kTimes = 200;
    VirtualScreen::PrepareEnvironment();
    const QGuiApplication application(argc, argv);
    const test::TempDir data;
    VirtualDevice device({.game = {.dataDir = QString::fromStdString(data.Path())}, .seed = 1});
    device.Launch();
    device.Handle({{"do", "advance"}, {"seconds", 3}});

    const Json frame{{"do", "advance"}, {"seconds", 1.0 / 60}};
    const double frameMs = MeanMilliseconds(kTimes, [&] { device.Handle(frame); });
    const double saveMs = MeanMilliseconds(kTimes, [] { ProfileHandler::Instance->SaveProfile(); });
    std::printf(
        "a save of %ju bytes takes %.2f ms: %.0f%% of a frame at 60 Hz, %.1f frames of the "
        "headless "
        "main menu (%.2f ms each)\n",
        static_cast<uintmax_t>(std::filesystem::file_size(data.Path() / "AppPrefs.bin")), saveMs,
        saveMs * 6, saveMs / frameMs, frameMs);
}
