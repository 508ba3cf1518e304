// Measures the local save that a change causes, at the end of its frame, beside a frame of the main
// menu in the same run. Each save follows a credit, so that every file is written, as in play.

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/Usage.h"
#include "foundation/wallet/Global.h"
#include "platform/device/DiskQueue.h"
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
    // The main thread's share of a save, and the time until its files are on the disk.
    double mainMs = 0, diskMs = 0;
    for (int i = 0; i < kTimes; ++i) {
        mainMs += MeanMilliseconds(1, [] {
            Global::CreditCurrency(Global::CurrencyType::Coins, 1);
            ProfileHandler::Instance->SaveProfile();
        });
        diskMs += MeanMilliseconds(1, [] { DiskQueue::Settle(); });
    }
    mainMs /= kTimes;
    diskMs /= kTimes;
    std::printf(
        "a save of %ju bytes takes %.2f ms of the main thread (%.0f%% of a frame at 60 Hz), and "
        "%.2f ms more until it is on the disk; a frame of the headless main menu takes %.2f ms\n",
        static_cast<uintmax_t>(std::filesystem::file_size(data.Path() / "AppPrefs.bin")), mainMs,
        mainMs * 6, diskMs, frameMs);
}
