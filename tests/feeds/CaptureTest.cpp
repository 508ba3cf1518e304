/*
 * Runs the capture tool as a separate process and judges it by its exit status and the pictures it
 * writes. Run gives the process temporary folders and checks that one is empty again afterwards,
 * while Written loads a result from the output folder. The inputs are drawn so that a pixel's
 * colour tells where it came from.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace orvane::test {
namespace {

struct Capture : testing::Test {
    /// Runs the tool with a temporary folder of its own, which it must leave as it found it. Qt
    /// would make a runtime folder there if it had none.
    int Run(std::vector<std::string> command) {
        command.insert(command.begin(), {ProgramPath("orvane-capture"), "--out", out.Path()});
        const int status =
            Process(command, {.environment{"TMPDIR=" + temporary.Path().string(),
                                           "XDG_RUNTIME_DIR=" + runtime.Path().string()}})
                .Wait();
        EXPECT_TRUE(std::filesystem::is_empty(temporary.Path())) << "left behind after " << status;
        return status;
    }
    QImage Written(const std::string& name) { return QImage(QString::fromStdString(out / name)); }

    TempDir out, temporary, runtime;
};

TEST_F(Capture, TheSplitterNamesEachCellByItsSuitAndFace) {
    QImage sheet(22, 15, QImage::Format_ARGB32);
    for (int y = 0; y < 15; ++y) {
        // The red value is the number of the pixel's cell, counted along the rows of eleven: x 5,
        // y 4 gives 1 * 11 + 2 = 13.
        for (int x = 0; x < 22; ++x) sheet.setPixel(x, y, qRgba(y / 3 * 11 + x / 2, 0, 0, 200));
    }
    sheet.save(QString::fromStdString(out / "sheet.png"));
    // Twelve cells of two pixels need 24, but the sheet is 22 wide.
    EXPECT_EQ(Run({"split", out / "sheet.png", "--cell", "2x3", "--grid", "12x5"}), 1);
    ASSERT_EQ(Run({"split", out / "sheet.png", "--cell", "2x3", "--grid", "11x5"}), 0);
    for (const auto& [name, cell] :
         {std::pair{"2_1", 0}, {"0_1", 13}, {"1_13", 38}, {"3_2", 40}, {"4_3", 54}}) {
        const QImage card = Written(std::string("Resources/Textures/Set3/") + name + ".png");
        ASSERT_EQ(card.size(), QSize(2, 3)) << name;
        EXPECT_EQ(card.pixel(1, 2), qRgba(cell, 0, 0, 200)) << name;
    }
}

TEST_F(Capture, FramesHaveTheAlphaOfWhatWasDrawnAndScreenshotsAreOpaque) {
    const std::string scene = out / "Scene.qml";
    WriteFile(scene, "import QtQuick\nRectangle { width: 540; height: 1920; color: '#8000FF00' }");
    ASSERT_EQ(Run({"frames", scene, "--size", "54x96", "--shots", "2", "--reverse"}), 0);
    EXPECT_FALSE(Written("ScreenShots/shots_1.png").isNull());
    const QImage frame = Written("ScreenShots/shots_0.png");
    EXPECT_NEAR(frame.pixelColor(10, 10).alpha(), 128, 1);
    EXPECT_NEAR(frame.pixelColor(10, 10).green(), 255, 2);
    // Unscaled, the rectangle would cover all 54 columns, so this empty pixel also shows that the
    // scene was shrunk.
    EXPECT_EQ(frame.pixel(40, 10), 0U);

    ASSERT_EQ(Run({"screenshot", scene, "--size", "54x96"}), 0);
    // Green at alpha 128 over black gives 128.
    EXPECT_EQ(Written("S_54x96_1.png").pixel(10, 10), qRgb(0, 128, 0));
}

}  // namespace
}  // namespace orvane::test
