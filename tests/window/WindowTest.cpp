/*
 * Runs the built programs as child processes and judges them by what they print, the files they
 * leave and the status they end with. The tests that reach the menu read the output line by line
 * until the scene is logged, send SIGTERM, drain what is left and then wait for the exit status. A
 * line can be read only once, so they add what they read to a log of their own, which a failure
 * then shows. Data folders and install prefixes lie in temporary folders, which keeps a player's
 * own files out of it.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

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
    // With -displayfd 1 the server picks a free display number and writes it to its standard
    // output once it is ready. Reading that line below thus both waits for the server and tells
    // the game its DISPLAY.
    Process display({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24", "-nolisten", "tcp"});
    const TempDir home;
    Process game({ProgramPath("orvane"), "--data-dir", home / "data"},
                 {.environment = {"DISPLAY=:" + display.ReadLine().value(), "QT_QPA_PLATFORM=xcb",
                                  "QT_QUICK_BACKEND=" + GetParam(), "SDL_AUDIODRIVER=none",
                                  "XDG_CACHE_HOME=" + home / "cache", "LC_ALL=C.UTF-8",
                                  "QT_LOGGING_RULES=orvane.info=true;qt.scenegraph.time.*=true"},
                  .captureErrors = true});

    std::string log;
    // Reads on to the first line that holds the text, or returns false when the output ends. The
    // lines passed over are gone, so the calls must follow the order in which the game logs.
    const auto logs = [&](const std::string& text) {
        while (const auto line = game.ReadLine()) {
            log += *line + '\n';
            if (line->find(text) != line->npos) return true;
        }
        return false;
    };
    ASSERT_TRUE(logs("Scene loader")) << log;
    ASSERT_TRUE(logs("Scene menu")) << log;
    // The lines up to the menu are used up by now, so this one was logged after it: a frame of the
    // loader does not count.
    ASSERT_TRUE(logs("rendered")) << log;
    // Whatever was saved before goes, so that only the save at the end can bring progress back.
    std::filesystem::remove(home / "data/AppPrefs.bin");
    game.Signal(SIGTERM);
    // The output is drained before the wait, as a child that fills a pipe nobody reads blocks and
    // would not end.
    log += game.ReadAll();
    EXPECT_EQ(game.Wait(), 0) << log;
    // Qt names the resource file, as a qrc: address, in its warnings about QML loaded from there.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("qrc:")));

    // Read as the next start would.
    const DataFolder data(QString::fromStdString(home / "data"));
    Settings::Load();
    // The pattern leaves the name's closing quote out, so whatever follows Guest in it is
    // accepted.
    EXPECT_THAT(AppPrefs::GetString("Profile").toStdString(), testing::HasSubstr(R"("N":"Guest)"));
    // The default of -1 tells a missing entry from a stored amount.
    EXPECT_EQ(AppPrefs::GetInt("Cash", -1), 1000);
    display.Signal(SIGTERM);
    display.Wait();
}

/// The words of a desktop entry's Exec line, unquoted as a launcher does, without field codes.
std::vector<std::string> ExecWords(const std::filesystem::path& entry) {
    std::ifstream file(entry);
    std::string line;
    while (std::getline(file, line) && !line.starts_with("Exec=")) {
    }
    std::string value;  // The entry's own escapes first, then the quoting of the line.
    // Starts at 5, past "Exec=". Two passes take two levels of escapes off: four backslashes
    // within quotes become two here and one in the loop below.
    for (size_t at = 5; at < line.size(); ++at) value += line[at] == '\\' ? line[++at] : line[at];
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, started = false;
    for (size_t at = 0; at < value.size(); ++at) {
        const char c = value[at];
        if (c == '"') {
            quoted = !quoted;
            // A quote alone begins a word, so that "" counts as an empty argument.
            started = true;
        } else if (quoted && c == '\\') {
            word += value[++at];
        } else if (!quoted && c == ' ') {
            // Spaces in a row add no empty words, since started is false after the first. A line
            // such as "/x/a b/run" %U gives the one word /x/a b/run: the quoted space stays, the
            // field code goes.
            if (started && !word.starts_with('%')) words.push_back(word);
            word.clear();
            started = false;
        } else {
            word += c;
            started = true;
        }
    }
    // No space follows the last word, so the loop has not stored it.
    if (started && !word.starts_with('%')) words.push_back(word);
    return words;
}

TEST(Installed, TheDesktopEntryStartsTheGameUnderAnyPrefixWithoutNoiseFromASoundCardAbsent) {
    const TempDir home;
    const std::string prefix = home / "a prefix";
    // Two levels up from the program: build/bin/orvane gives build, the folder that cmake installs
    // from.
    const std::string build =
        std::filesystem::path(ProgramPath("orvane")).parent_path().parent_path();
    Process install({"cmake", "--install", build, "--prefix", prefix}, {.captureErrors = true});
    const std::string said = install.ReadAll();
    ASSERT_EQ(install.Wait(), 0) << said;

    std::vector<std::string> command = ExecWords(prefix + "/share/applications/orvane.desktop");
    // One word, equal to the whole path, shows that the space in the prefix survived the entry's
    // quoting and that the entry passes no arguments of its own.
    ASSERT_EQ(command, std::vector<std::string>{prefix + "/bin/orvane"});
    command.insert(command.end(), {"--data-dir", home / "data"});
    // Where there is no sound card, ALSA has its say about each device that it looks for.
    Process game(command, {.environment = {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=alsa",
                                           "LC_ALL=C.UTF-8", "QT_LOGGING_RULES=orvane.info=true"},
                           .captureErrors = true});
    std::string log;
    // Ends at the menu or with the output, if the game stops early; the check after it tells
    // which.
    while (const auto line = game.ReadLine()) {
        log += *line + '\n';
        if (line->find("Scene menu") != line->npos) break;
    }
    EXPECT_THAT(log, testing::HasSubstr("Scene menu"));
    game.Signal(SIGTERM);
    log += game.ReadAll();
    EXPECT_EQ(game.Wait(), 0) << log;
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("ALSA lib"))) << log;
    EXPECT_TRUE(std::filesystem::exists(prefix + "/bin/orvane-server"));
}

TEST(NoDisplay, TheGameSaysSoInOneLineAndEnds) {
    const TempDir home;
    Process game({ProgramPath("orvane"), "--data-dir", home / "data"},
                 {.environment = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                  "TMPDIR=" + home.Path().string()},
                  .captureErrors = true});
    // Compares the whole output, errors included, so that one more line from Qt or another library
    // fails the test too.
    EXPECT_EQ(game.ReadAll(),
              "orvane: There is no display to show the game on: start it on a desktop.\n");
    EXPECT_EQ(game.Wait(), 1);
}

TEST(SecondGame, OnADataFolderInUseSaysWhatToDoInOneLineAndAsksNoServer) {
    const TempDir home;
    // The message pattern puts the type first on a line, by which linesOf tells the info lines
    // from those meant for the player.
    const auto start = [&] {
        // A player's lines are the warnings and errors; the info lines tell how far it has come.
        return std::make_unique<Process>(
            std::vector<std::string>{ProgramPath("orvane"), "--data-dir", home / "data"},
            // As outside a login session, where there is no runtime folder.
            Process::Options{.environment = {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy",
                                             "LC_ALL=C.UTF-8", "QT_LOGGING_RULES=orvane.info=true",
                                             "QT_MESSAGE_PATTERN=%{type} %{message}",
                                             "XDG_RUNTIME_DIR=", "TMPDIR=" + home.Path().string()},
                             .captureErrors = true});
    };
    // The player's lines until the menu, which comes after the answer of the clock.
    const auto linesOf = [](Process& game) {
        std::vector<std::string> lines;
        std::string log;
        while (const auto line = game.ReadLine()) {
            log += *line + '\n';
            if (*line == "info Scene menu") return lines;
            if (!line->starts_with("info ")) lines.push_back(*line);
        }
        // Reached only when the output ends without the menu.
        ADD_FAILURE() << "It did not reach the menu:\n" << log;
        return lines;
    };
    const auto first = start();
    EXPECT_THAT(linesOf(*first), testing::IsEmpty());
    // The first game is still running here and holds the folder. The second is expected to
    // complain and yet reach the menu.
    const auto second = start();
    EXPECT_THAT(linesOf(*second),
                testing::ElementsAre("critical Another game is running on the data folder " +
                                     home / "data" +
                                     ". Close it, or give this one a folder of its own with "
                                     "--data-dir."));
    for (Process* game : {second.get(), first.get()}) {
        game->Signal(SIGTERM);
        game->ReadAll();
        EXPECT_EQ(game->Wait(), 0);
    }
}

// The parameter serves as the test's name too, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, testing::Values("rhi", "software"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace orvane::test
