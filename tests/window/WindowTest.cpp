#include <gmock/gmock.h>

#include <csignal>

#include "foundation/prefs/AppPrefs.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace orvane::test {
namespace {

/// The real program in a real window, on the renderer that the parameter names.
struct RealWindow : testing::TestWithParam<std::string> {};

TEST_P(RealWindow, DrawsTheLoaderReachesTheMenuAndSavesWhenToldToEnd) {
    Process display({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24", "-nolisten", "tcp"});
    const TempDir home;
    Process game({ProgramPath("orvane"), "--data-dir", home / "data"},
                 {.environment = {"DISPLAY=:" + display.ReadLine().value(), "QT_QPA_PLATFORM=xcb",
                                  "QT_QUICK_BACKEND=" + GetParam(), "SDL_AUDIODRIVER=none",
                                  "XDG_CACHE_HOME=" + home / "cache", "LC_ALL=C.UTF-8",
                                  "QT_LOGGING_RULES=orvane.info=true;qt.scenegraph.time.*=true"},
                  .captureErrors = true});

    std::string log;
    const auto logs = [&](const std::string& text) {
        while (const auto line = game.ReadLine()) {
            log += *line + '\n';
            if (line->find(text) != line->npos) return true;
        }
        return false;
    };
    ASSERT_TRUE(logs("Scene loader")) << log;
    ASSERT_TRUE(logs("Scene menu")) << log;
    ASSERT_TRUE(logs("rendered")) << log;
    // Whatever was saved before goes, so that only the save at the end can bring progress back.
    std::filesystem::remove(home / "data/AppPrefs.bin");
    game.Signal(SIGTERM);
    log += game.ReadAll();
    EXPECT_EQ(game.Wait(), 0) << log;
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("qrc:")));

    // Read as the next start would.
    const DataFolder data(QString::fromStdString(home / "data"));
    Settings::Load();
    EXPECT_THAT(AppPrefs::GetString("Profile").toStdString(), testing::HasSubstr(R"("N":"Guest)"));
    EXPECT_EQ(AppPrefs::GetInt("Cash", -1), 1000);
    display.Signal(SIGTERM);
    display.Wait();
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, testing::Values("rhi", "software"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace orvane::test
