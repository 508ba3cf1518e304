// The same states of the game, drawn by the software renderer and by OpenGL, look the same.

#include <gmock/gmock.h>

#include <QImage>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "tests/items/Holdings.h"
#include "tests/support/AccountSteps.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"
#include "tests/window/PictureDifference.h"

namespace orvane::test {
namespace {

// The devices' calendar starts here, so that both draw every countdown at the same second.
constexpr const char* kDate = "2030-05-15T10:20:30Z";

/// Two devices that are told the same, one drawing on each renderer: what they show must agree.
class BothRenderers : public Driver {
public:
    BothRenderers()
        : display_({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"}),
          onDisplay_(ShowOn(display_)),
          software_({.moreArguments = {"--date", kDate}}),
          opengl_({.moreArguments = {"--date", kDate, "--renderer", "opengl"}}) {}

    ~BothRenderers() override { display_.Signal(SIGTERM); }

    Json Try(const Json& command) override {
        const Json answer = software_.Try(command), other = opengl_.Try(command);
        if (answer["ok"] != other["ok"]) {
            throw std::runtime_error("the renderers disagree on " + command.dump() + ": " +
                                     answer.dump() + " against " + other.dump());
        }
        return answer;
    }

    /// Fails the test, naming the screen and where on it, when the two pictures differ by more
    /// than anti-aliasing. Both pictures and a map of the differences stay in renderers/.
    void Compare(const std::string& screen) {
        const std::filesystem::path folder = std::filesystem::absolute("renderers");
        std::filesystem::create_directories(folder);
        const std::string stem = (folder / Flat(screen)).string();
        software_.Shot(stem + "-software.png");
        opengl_.Shot(stem + "-opengl.png");
        software = QImage(QString::fromStdString(stem + "-software.png"));
        opengl = QImage(QString::fromStdString(stem + "-opengl.png"));
        const std::optional<PictureDifference> difference = FindDifference(software, opengl);
        if (!difference) return;
        MarkDifferences(software, opengl).save(QString::fromStdString(stem + "-differences.png"));
        // Canvas units, which are the same at any window size.
        const double unit = 1080.0 / software.width();
        const QRect& where = difference->where;
        ADD_FAILURE() << screen << " is drawn differently on OpenGL, between x "
                      << where.left() * unit << " and " << (where.right() + 1) * unit << ", y "
                      << where.top() * unit << " and " << (where.bottom() + 1) * unit
                      << " (canvas units), by up to " << difference->worst << " of 255; see "
                      << stem << "-*.png";
    }

    /// The pictures of the last comparison.
    QImage software, opengl;

private:
    /// The devices start after the display has said which it is, and inherit it.
    static bool ShowOn(Process& display) {
        return setenv("DISPLAY", (":" + display.ReadLine().value()).c_str(), 1) == 0;
    }

    static std::string Flat(std::string name) {
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
        }
        return name;
    }

    Process display_;
    bool onDisplay_;
    Device software_, opengl_;
};

/// Controls to press in turn, each with its index (-1: the topmost of that name).
using Route = std::vector<std::pair<std::string, int>>;

/// Leads from the main menu through the controls, compares, and goes back to the menu.
void Visit(BothRenderers& both, const std::string& screen, const Route& controls) {
    for (const auto& [name, index] : controls) both.Press(name, index);
    both.Advance(1);
    both.Compare(screen);
    both.WaitUntil([&] {
        const View view = both.Look();
        for (const char* way : {"Close", "No", "Yes", "Hide"}) {
            if (view.CanTap(way)) {
                both.Press(way);
                break;
            }
        }
        return both.CanTap("SinglePlayer");
    });
}

TEST(Renderers, DrawTheMenuAndItsScreensAlike) {
    BothRenderers both;
    both.WaitForScreen("MainMenuUI", 30);
    both.Advance(1);
    both.Compare("the offer to learn the rules");
    both.Press("No");
    both.Advance(1);
    both.Compare("the main menu");

    Hold(both, {"S1"});
    both.SetWallet(50'000, 50'000);
    const std::vector<std::pair<std::string, Route>> screens{
        {"options", {{"Options", -1}}},
        {"the item store", {{"Options", -1}, {"More", 0}}},
        {"the scratch card", {{"Options", -1}, {"Item:S", -1}, {"Scratch", -1}}},
        {"the deck backs", {{"Options", -1}, {"DeckBacks", -1}}},
        {"the offer of a theme", {{"Options", -1}, {"Theme:1", -1}}},
        {"the avatars", {{"Options", -1}, {"Avatars", -1}}},
        {"the avatar frames", {{"Options", -1}, {"Frames", -1}}},
        {"the lucky wheel", {{"Options", -1}, {"SpinWheel", -1}}},
        {"the map", {{"Map", -1}}},
        {"the daily tasks", {{"DailyTasks", -1}}},
        {"the daily bonus", {{"Gift", -1}}},
        {"VIP", {{"Vip", -1}}},
        {"the boards", {{"Leaderboard", -1}}},
        {"the events", {{"Events", -1}}},
        {"the multiplayer lobby", {{"MultiPlayer", -1}}},
        {"the LAN lobby", {{"MultiPlayer", -1}, {"Lan", -1}}},
        {"public rooms, for registered players", {{"MultiPlayer", -1}, {"Public", -1}}},
        {"live chat", {{"Show", -1}}},
    };
    for (const auto& [screen, route] : screens) Visit(both, screen, route);
}

TEST(Renderers, DrawOnlineScreensAlike) {
    BothRenderers both;
    both.ReachMenu();
    Register(both, "Ann");
    Visit(both, "the public rooms", {{"MultiPlayer", -1}, {"Public", -1}});
    Visit(both, "a private room", {{"MultiPlayer", -1}, {"Private", -1}});
    Visit(both, "live chat, signed in", {{"Show", -1}});
}

/// The choice of a match in one theme and seating, the table during its deal and paused, and the
/// results of a match won or lost there.
struct Table {
    int theme;
    std::string seating;
    bool won;
};

struct Tables : testing::TestWithParam<Table> {};

TEST_P(Tables, AreDrawnAlikeFromTheChoiceToTheResults) {
    const auto& [theme, seating, won] = GetParam();
    const std::string where = "theme " + std::to_string(theme) + ", " + seating,
                      match = won ? "a won match in " : "a lost match in ";
    BothRenderers both;
    both.ReachMenu();
    if (theme > 0) {
        both.SetWallet(50'000, 50'000);
        for (const std::string& control :
             std::vector<std::string>{"Options", "Theme:" + std::to_string(theme), "Purchase"}) {
            both.Press(control);
        }
        CloseAllScreens(both);
        both.Compare("the main menu in " + where);
    }
    both.Press("SinglePlayer");
    both.Press("Classic");
    both.Tap(seating);
    both.Advance(1);
    both.Compare("the mode chooser in " + where);
    both.Press("Play");
    both.WaitUntil([&] { return both.Look().scene.starts_with("game"); });
    both.Advance(1);
    both.Compare("the deal in " + where);
    // The curves of the rail at the table's corners, squares of 300 canvas units: smoothed on
    // both renderers, some 7 to 26 pixels of a 540-wide screen differ there, stepped on OpenGL
    // some 430 to 510, in every theme.
    const double pixels = both.software.width() / 1080.0;
    for (const QPointF corner :
         {QPointF(28, 300), QPointF(752, 300), QPointF(28, 1490), QPointF(752, 1490)}) {
        const QRect square = QRectF(corner * pixels, QSizeF(300, 300) * pixels).toRect();
        EXPECT_LT(CountSteps(both.software, both.opengl, square), 300 * pixels)
            << "the rail at " << corner.x() << ", " << corner.y() << " in " << where;
    }
    both.Press("Pause");
    both.Advance(1);
    both.Compare("the pause screen in " + where);
    both.Press("Close");
    won ? WinMatch(both) : LoseMatch(both);
    both.WaitUntil([&] { return IsMatchOver(both); }, 30);
    both.Advance(2);
    both.Compare("the end of " + match + where);
    CollectRewards(both);
    both.Compare("the results of " + match + where);
}

// Every theme once, and every seating in more than one theme, won in one and lost in another.
INSTANTIATE_TEST_SUITE_P(ThemesAndSeatings, Tables,
                         testing::Values(Table{0, "Players2", true}, Table{1, "Players4", true},
                                         Table{2, "Team2v2", true}, Table{3, "Players2", false},
                                         Table{4, "Players4", false}, Table{0, "Team2v2", false}),
                         [](const auto& info) {
                             return "Theme" + std::to_string(info.param.theme) +
                                    info.param.seating + (info.param.won ? "Won" : "Lost");
                         });

}  // namespace
}  // namespace orvane::test
