/*
 * Runs one of three picture tools, chosen by the first argument, on a virtual device with a
 * temporary data folder. Each tool adds a component to the persistent stage, fills in its fields
 * and only then advances the device's time, which is when the component does its work. The fields
 * must therefore be complete before that advance. Bad options and failed files end the program
 * through ExitWithError.
 */
#include <QGuiApplication>
#include <QTemporaryDir>

#include "app/GameOptions.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Templates.h"
#include "tools/capture/ImageSplitter.h"
#include "tools/capture/ScreenshotCapture.h"
#include "tools/capture/TakeScreenShots.h"
#include "tools/device/VirtualDevice.h"

namespace orvane {
namespace {

constexpr const char* kCaptureUsage =
    "Makes picture files.\n"
    "  split SHEET.png    cuts a sheet of card faces into a file per card\n"
    "  screenshot [QML]   saves the screen: the game after its start, or that file\n"
    "  frames QML         saves a series of frames with a transparent background";

/// One run of the tool, on a stage without a display.
class CaptureRun {
public:
    explicit CaptureRun(const QCommandLineParser& options)
        : options_(options),
          device_({.game{.dataDir = RemovedOnError(dataDir_)}, .size = Size("size")}) {}

    void Split(const QString& sheet) {
        auto* splitter = AddComponent<ImageSplitter>(Stage::Persistent());
        // A sheet that cannot be loaded leaves a null image of width 0, which the splitter
        // refuses, as cells and grid are at least 1.
        splitter->texture.load(sheet);
        // This option has no default, so a split without it ends with the message from Positive.
        splitter->cellWidth = Size("cell").width();
        splitter->cellHeight = Size("cell").height();
        splitter->col = Size("grid").width();
        splitter->row = Size("grid").height();
        splitter->projectFolder = options_.value("out");
        Advance(kOneFrame);
    }

    void Screenshot(const QString& qmlFile) {
        if (qmlFile.isEmpty()) {
            device_.Launch();
        } else {
            Show(qmlFile);
        }
        Advance(1);
        auto* capture = AddComponent<ScreenshotCapture>(Stage::Persistent());
        capture->camera = StageCamera();
        capture->path = options_.value("out") + '/';
        // Set before the single frame below; the component clears it as it shoots, so one file
        // results.
        capture->take = true;
        Advance(kOneFrame);
    }

    void Frames(const QString& qmlFile) {
        Show(qmlFile);
        auto* recorder = AddComponent<TakeScreenShots>(Stage::Persistent());
        recorder->camera = StageCamera();
        recorder->projectFolder = options_.value("out");
        recorder->fps = Positive("fps", options_.value("fps"));
        recorder->maxshots = Positive("shots", options_.value("shots"));
        recorder->reverse = options_.isSet("reverse");
        recorder->startTake = true;
        while (!recorder->IsDone()) Advance(kOneFrame);
    }

private:
    // Shots fall on whole steps. At 14 a second one is due after 0.071 s, which the fifth step, at
    // 0.083 s, is the first to reach.
    static constexpr double kOneFrame = 1.0 / 60;

    // ExitWithError ends the program without unwinding, so the destructor of the folder would not
    // remove it.
    static QString RemovedOnError(const QTemporaryDir& folder) {
        RemoveOnExitWithError(folder.path());
        return folder.path();
    }

    static int Positive(const QString& option, const QString& text) {
        // Text that is not a number gives 0, which the range check refuses along with an empty
        // value.
        const int number = text.toInt();
        if (number < 1 || number > 8192)
            ExitWithError("--" + option + " needs numbers from 1 to 8192.");
        return number;
    }

    QSize Size(const QString& option) const {
        const QString text = options_.value(option);
        // "540x1080" gives 540 and 1080. Both "540" and "5x6x7" are refused, since the second part
        // is then empty or "6x7".
        return {Positive(option, text.section('x', 0, 0)), Positive(option, text.section('x', 1))};
    }

    static void Show(const QString& qmlFile) {
        // The engine is the parent and owns the component, which thus outlives this call.
        auto* source = new QQmlComponent(&Stage::Qml(), qmlFile, &Stage::Qml());
        if (!Instantiate(*source, Stage::SceneLayer()))
            ExitWithError("Cannot show " + qmlFile + '.');
    }

    Camera StageCamera() {
        // Holds this, so the camera may be used only while the run exists. The window keeps the
        // last background it was given.
        return [this](QColor background) {
            Stage::Window().setColor(background);
            return device_.Screen().Draw();
        };
    }

    void Advance(double seconds) { device_.Handle({{"do", "advance"}, {"seconds", seconds}}); }

    const QCommandLineParser& options_;
    // Must stay above device_: members are built in this order, and the device is given this
    // folder's path. It is also removed only after the device is gone.
    QTemporaryDir dataDir_;
    VirtualDevice device_;
};

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    using namespace orvane;
    // Comes before the application, because Qt reads its platform settings from the environment
    // when that is constructed.
    VirtualScreen::PrepareEnvironment();
    const auto application = StartApplication(argc, argv, "orvane-capture");
    QCommandLineParser options;
    options.setApplicationDescription(kCaptureUsage);
    options.addHelpOption();
    options.addVersionOption();
    options.addOptions({{"out", "The folder to write to.", "DIR", "."},
                        {"size", "The screen, in pixels.", "WxH", "540x1080"},
                        {"cell", "split: one card, in pixels.", "WxH"},
                        {"grid", "split: cards across and down.", "COLxROW", "13x4"},
                        {"fps", "frames: shots per second.", "N", "14"},
                        {"shots", "frames: the length of the series.", "N", "12"},
                        {"reverse", "frames: number the series downward."}});
    options.process(*application);

    // A missing argument gives an empty string: without a tool the help is shown with status 1,
    // and screenshot without a file launches the game.
    const QString tool = options.positionalArguments().value(0);
    const QString file = options.positionalArguments().value(1);
    if (tool == "split") {
        CaptureRun(options).Split(file);
    } else if (tool == "screenshot") {
        CaptureRun(options).Screenshot(file);
    } else if (tool == "frames") {
        CaptureRun(options).Frames(file);
    } else {
        options.showHelp(1);
    }
}
