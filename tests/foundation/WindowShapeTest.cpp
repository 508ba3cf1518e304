#include "foundation/popups/PopupUI.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

/// A window far wider than a phone, as a maximised one on a desktop.
struct WideWindow : GameTest {
    WideWindow() { options_.size = {1200, 675}; }

    /// The largest difference of a colour channel between the ground just beyond the canvas's left
    /// edge and just within it.
    int SeamAtLeftEdge() {
        const QImage image = device_->Screen().Draw();
        const int edge = qRound(Stage::Canvas()->x()), y = image.height() * 3 / 10;
        const QColor beyond = image.pixelColor(edge - 3, y), within = image.pixelColor(edge + 3, y);
        return std::max({std::abs(beyond.red() - within.red()),
                         std::abs(beyond.green() - within.green()),
                         std::abs(beyond.blue() - within.blue())});
    }
};

TEST_F(WideWindow, TheGroundAndTheShadeOfAPopupReachPastTheCanvas) {
    ASSERT_GT(Stage::Canvas()->x(), 100);
    EXPECT_LT(SeamAtLeftEdge(), 12);
    PopupUI::ShowUI(PopupType::Popup)->SetData("TITLE", "Text");
    Advance(0.5);
    EXPECT_LT(SeamAtLeftEdge(), 12);
}

/// A window that starts in the phone's shape, as every window does, and is then maximised.
struct MaximisedWindow : WideWindow {
    MaximisedWindow() { options_.size = {540, 960}; }
};

TEST_F(MaximisedWindow, MakesTheGroundBeyondTheCanvasOnlyOnceItShows) {
    EXPECT_TRUE(Stage::Backdrop()->childItems().isEmpty());
    device_->Screen().Window().resize(1200, 675);
    Advance(0.1);
    ASSERT_GT(Stage::Canvas()->x(), 100);
    EXPECT_LT(SeamAtLeftEdge(), 12);
}

}  // namespace
}  // namespace orvane::test
