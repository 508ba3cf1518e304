#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdio>

#include "tools/device/VirtualDevice.h"

namespace orvane {
namespace {

VirtualDevice::Options ParseDeviceOptions() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Orvane without a display: one JSON command a line.");
    parser.addOption({"size", "The screen, in pixels.", "WxH", "540x1080"});
    parser.addOption({"seed", "Fixes both random generators.", "N"});
    VirtualDevice::Options options{.game = GameOptions::Parse(parser)};

    const QString size = parser.value("size");
    options.size = {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()};
    if (options.size.isEmpty() || options.size != options.size.boundedTo({8192, 8192})) {
        ExitWithError("--size takes a width and a height, such as 540x960.");
    }
    if (parser.isSet("seed")) {
        options.seed = json::AsInt(parser.value("seed"));
        if (!options.seed) ExitWithError("--seed takes a whole number.");
    }
    return options;
}

/// The next line of standard input; none at its end. Connections stay served during the wait.
std::optional<QByteArray> ReadCommandLine() {
    static QByteArray pending;
    while (!pending.contains('\n')) {
        QEventLoop waiting;
        const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &waiting, &QEventLoop::quit);
        waiting.exec();
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        pending.append(buffer, count);
    }
    const QByteArray line = pending.left(pending.indexOf('\n'));
    pending.remove(0, line.size() + 1);
    return line;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    using namespace orvane;
    VirtualScreen::PrepareEnvironment();
    const QGuiApplication application(argc, argv);
    VirtualDevice device(ParseDeviceOptions());
    device.Launch();
    while (!device.HasQuit()) {
        const auto line = ReadCommandLine();
        if (!line) break;
        const Json answer = device.Handle(json::ParseUtf8(*line).value_or(Json()));
        std::puts(json::DumpUtf8(answer).constData());
        std::fflush(stdout);
    }
    device.Handle({{"do", "quit"}});
}
