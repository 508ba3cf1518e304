/*
 * Runs the built programs as processes of their own and judges them by their output, exit codes
 * and screens. The Device tests follow a first start and a restart, and feed the device's line
 * protocol with bad input. The others call programs directly with options that should make them
 * print something and exit.
 */
#include <gmock/gmock.h>

#include "foundation/config/RemoteConfigHandler.h"
#include "tests/support/Device.h"

namespace orvane::test {
namespace {

using testing::HasSubstr;

TEST(Startup, TheLoaderLeadsToTheMenuWhichOffersTheRulesOnlyOnce) {
    Device phone;
    EXPECT_EQ(phone.Look().scene, "loader");
    phone.WaitForText("Would you like to learn how to play?");
    EXPECT_EQ(phone.Look().scene, "menu");
    // The question lies over the menu, so the button can't be tapped until it is answered.
    EXPECT_FALSE(phone.CanTap("SinglePlayer"));
    phone.Press("No");
    EXPECT_TRUE(phone.CanTap("SinglePlayer"));

    phone.Restart();
    phone.WaitForScreen("MainMenuUI");
    // Gives the question a second in which it could appear, as its absence proves nothing right
    // after the screen opens.
    phone.Advance(1);
    EXPECT_FALSE(phone.Shows("LEARN?"));
}

TEST(Startup, EveryProgramTellsItsUsageAndVersionWithoutADisplay) {
    // The child processes inherit this environment, so a program that opened a window before
    // reading its options would fail here.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
    // The space and the line end keep a longer number that merely contains this one from matching.
    const std::string version = " " + RemoteConfigHandler::GameVersion.toStdString() + "\n";
    const std::pair<const char*, const char*> programs[] = {
        {"orvane", "--data-dir <DIR>"},
        {"orvane-server", "--listen"},
        {"orvane-device", "--renderer <NAME>"},
        {"orvane-capture", "screenshot"},
        {"probed-game", "--server <URL>"},
        {"empty-window", "ready"},
        {"bench-game", "OpenGL"},
        {"bench-save", "a save"},
        {"bench-server", "[ROUNDS]"},
        {"bare-relay", "Beast"},
        // GoogleTest's usage; every test program has the same main.
        {"test-foundation", "--gtest_filter"},
        {"orvane-rules-tests", "--gtest_filter"},
        {"server-tests", "--gtest_filter"},
    };
    for (const auto& [program, usage] : programs) {
        for (const auto& [option, text] :
             {std::pair{"--help", std::string(usage)}, std::pair{"--version", version}}) {
            Process run({ProgramPath(program), option}, {.captureErrors = true});
            // Reads to the end of the output before waiting, because a child blocked on a full
            // pipe would never exit.
            EXPECT_THAT(run.ReadAll(), HasSubstr(text)) << program << ' ' << option;
            EXPECT_EQ(run.Wait(), 0) << program << ' ' << option;
        }
    }
}

TEST(Startup, ABadOptionIsRefusedWithItsReason) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--server", "nonsense"}, "--server takes an address"},
        {{"--size", "wide"}, "--size takes"},
    };
    // Takes a copy, since the program's path is put in front of the options.
    for (auto [command, reason] : cases) {
        command.insert(command.begin(), ProgramPath("orvane-device"));
        Process second(command, {.captureErrors = true});
        EXPECT_THAT(second.ReadAll(), HasSubstr(reason));
        EXPECT_EQ(second.Wait(), 1);
    }
}

TEST(Startup, TheDeviceAnswersNonsenseWithAnErrorAndGoesOn) {
    Device phone;
    // In turn: nothing, broken JSON, JSON that is no object, an unknown action, a negative time, a
    // missing control and a malformed path. Each must get exactly one answer line.
    for (const char* line : {"", "[", "7", R"({"do":"fly"})", R"({"do":"advance","seconds":-1})",
                             R"({"do":"tap","name":"Nothing"})", R"({"do":"drag","path":[1]})"}) {
        phone.Running().WriteLine(line);
        EXPECT_THAT(phone.Running().ReadLine().value(), HasSubstr(R"({"ok":false,"error":)"))
            << line;
    }
    // Shows that the same process still works after all those errors.
    phone.ReachMenu();
}

}  // namespace
}  // namespace orvane::test
