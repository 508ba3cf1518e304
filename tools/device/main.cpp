/*
 * Runs the virtual device as a program that reads one JSON command a line from standard input and
 * prints one JSON answer for each. The renderer and the environment are settled first, then the
 * application object is made, and only then are the options parsed and the device built. The loop
 * ends with a quit command or with the input.
 */
#include <unistd.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstring>

#include "tools/device/VirtualDevice.h"

namespace orvane {
namespace {

constexpr const char* kRendererOption = "renderer";

/// The renderer has to be chosen before Qt starts, and so before the options are parsed; the
/// parser checks the choice afterwards.
VirtualScreen::Renderer RendererOf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Accepts both spellings, with an equals sign or as two arguments. Anything else means
        // software for now.
        const bool named = std::strcmp(argv[i], "--renderer=opengl") == 0 ||
                           (std::strcmp(argv[i], "--renderer") == 0 && i + 1 < argc &&
                            std::strcmp(argv[i + 1], "opengl") == 0);
        if (named) return VirtualScreen::Renderer::OpenGL;
    }
    return VirtualScreen::Renderer::Software;
}

VirtualDevice::Options ParseDeviceOptions(VirtualScreen::Renderer renderer) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Orvane without a display: one JSON command a line.");
    parser.addOption({"size", "The screen, in pixels.", "WxH", "540x1080"});
    parser.addOption({"seed", "Fixes both random generators.", "N"});
    parser.addOption({"date",
                      "Starts the calendar at this UTC time, such as 2030-01-02T03:04:05Z; it then "
                      "moves only with the frames, for the game and its own server alike.",
                      "TIME"});
    parser.addOption({kRendererOption,
                      "software, or opengl as with a graphics card (needs an X display).", "NAME",
                      "software"});
    // The parser is handed over only after the options above are added, and its values are read
    // only after this.
    VirtualDevice::Options options{.game = GameOptions::Parse(parser), .renderer = renderer};

    if (const QString name = parser.value(kRendererOption);
        name != "software" && name != "opengl") {
        ExitWithError("--renderer takes software or opengl.");
    }

    const QString size = parser.value("size");
    options.size = {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()};
    // A missing part reads as 0, so "540" makes an empty size and is refused. A side above 8192 is
    // cut by boundedTo and no longer equals itself.
    if (options.size.isEmpty() || options.size != options.size.boundedTo({8192, 8192})) {
        ExitWithError("--size takes a width and a height, such as 540x960.");
    }
    if (parser.isSet("date")) {
        const QDateTime date = QDateTime::fromString(parser.value("date"), Qt::ISODate);
        // A time without the final Z would be read as local time, and so depend on the machine.
        if (!date.isValid() || date.timeSpec() != Qt::UTC) {
            ExitWithError("--date takes a UTC time, such as 2030-01-02T03:04:05Z.");
        }
        options.date = date.toMSecsSinceEpoch();
    }
    if (parser.isSet("seed")) {
        options.seed = json::AsInt(parser.value("seed"));
        if (!options.seed) ExitWithError("--seed takes a whole number.");
    }
    return options;
}

/// The next line of standard input; none at its end. Connections stay served during the wait.
std::optional<QByteArray> ReadCommandLine() {
    // Outlives the call because one read may bring several lines or part of one; what follows the
    // first newline waits here for the next call.
    static QByteArray pending;
    while (!pending.contains('\n')) {
        QEventLoop waiting;
        const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &waiting, &QEventLoop::quit);
        // A plain blocking read would stop Qt's events; this loop handles them until input
        // arrives.
        waiting.exec();
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // Zero is the end of the input and a negative count a failed read; both end the session.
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
    const VirtualScreen::Renderer renderer = RendererOf(argc, argv);
    VirtualScreen::PrepareEnvironment(renderer);
    const auto application = StartApplication(argc, argv, "orvane-device");
    VirtualDevice device(ParseDeviceOptions(renderer));
    device.Launch();
    while (!device.HasQuit()) {
        const auto line = ReadCommandLine();
        if (!line) break;
        // A line that is not JSON becomes a null command and is still answered, so answers stay in
        // step with lines.
        const Json answer = device.Handle(json::ParseUtf8(*line).value_or(Json()));
        std::puts(json::DumpUtf8(answer).constData());
        // Output to a pipe is buffered, and a test waiting for its answer would hang without this.
        std::fflush(stdout);
    }
    // Lets the game quit properly when the input ended without a quit command; after one, this
    // changes nothing.
    device.Handle({{"do", "quit"}});
}
