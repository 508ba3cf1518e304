#include <sys/resource.h>

#include <csignal>

#include "foundation/prefs/AppPrefs.h"
#include "platform/device/Settings.h"
#include "tests/fixtures/GameTest.h"
#include "tools/device/PrefsFileWriter.h"

namespace orvane::test {
namespace {

struct Prefs : testing::Test {
    static void StartAnew() {
        Settings::Load();
        AppPrefs::Unload();
    }
    static int CoinsAtNextStart() {
        StartAnew();
        return AppPrefs::GetInt("Coins", 100);
    }
    /// The preference file and the settings file after a save of that many coins.
    std::pair<std::string, std::string> Save(int coins) {
        AppPrefs::SetInt("Coins", coins);
        EXPECT_TRUE(PrefsFileWriter::Flush());
        return {ReadFile(file), ReadFile(settings)};
    }

    TempDir dir;
    DataFolder folder{QString::fromStdString(dir.Path())};
    const std::string file = dir / "AppPrefs.bin", settings = dir / "settings.json";
};

TEST_F(Prefs, AnyTextAndEveryTypeSurvivesASave) {
    QString everyUnit;
    for (int unit = 0; unit <= 0xFFFF; ++unit) everyUnit += QChar(unit);
    QStringList texts{"", "🦊 Zoë", everyUnit};
    // Every text of up to five of the characters that the separators and their escapes are made of.
    for (QStringList shorter{""}; shorter.first().size() < 5;) {
        for (const QString& start : std::exchange(shorter, {})) {
            for (const char next : {':', ';', ' ', '\\'}) shorter << start + next;
        }
        texts += shorter;
    }
    for (const QString& text : texts) AppPrefs::SetString(text, text);
    AppPrefs::SetInt("int", -42);
    AppPrefs::SetBool("bool", true);
    AppPrefs::SetFloat("float", 0.1F);
    AppPrefs::SetString("digits", "42");
    PrefsFileWriter::Flush();

    StartAnew();
    for (const QString& text : texts) ASSERT_EQ(AppPrefs::GetString(text, "absent"), text);
    EXPECT_EQ(AppPrefs::GetString("int"), "-42");
    EXPECT_TRUE(AppPrefs::GetBool("bool"));
    EXPECT_EQ(AppPrefs::GetFloat("float"), 0.1F);
    EXPECT_EQ(AppPrefs::GetInt("digits"), 42);
    EXPECT_TRUE(AppPrefs::GetString("absent").isNull());
}

TEST_F(Prefs, ARemovalAloneWritesNothing) {
    Save(5);
    StartAnew();
    AppPrefs::DeleteAll();
    PrefsFileWriter::Flush();
    EXPECT_EQ(CoinsAtNextStart(), 5);
}

TEST_F(Prefs, AFileThatWasCutEditedOrCopiedWithoutItsHashStartsEmpty) {
    const std::string whole = Save(5).first;
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string edited = whole;
        edited[at] ^= 0x81;
        for (const std::string& damaged : {whole.substr(0, at), edited}) {
            WriteFile(file, damaged);
            EXPECT_EQ(CoinsAtNextStart(), 100) << at;
        }
    }
    WriteFile(file, whole);
    EXPECT_EQ(CoinsAtNextStart(), 5);
    std::filesystem::remove(settings);
    EXPECT_EQ(CoinsAtNextStart(), 100);
}

TEST_F(Prefs, AKillAtAnyStepOfASaveLeavesTheOldOrTheNew) {
    const auto [oldFile, oldSettings] = Save(5);
    const auto [newFile, newSettings] = Save(6);
    const auto killedWith = [&](const std::string& next, const std::string& hash) {
        WriteFile(file, oldFile);
        WriteFile(file + ".next", next);
        WriteFile(settings, hash);
        return CoinsAtNextStart();
    };
    for (size_t at = 0; at <= newFile.size(); ++at) {
        EXPECT_EQ(killedWith(newFile.substr(0, at), oldSettings), 5) << at;
    }
    EXPECT_EQ(killedWith(newFile, newSettings), 6);
    EXPECT_EQ(CoinsAtNextStart(), 6);
}

TEST_F(Prefs, ADiskThatFillsUpAtAnyByteKeepsTheOldSave) {
    Settings::SetString("Padding",
                        QString(20, 'x'));  // So that either file can be the one to fail.
    Save(5);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited;
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    bool saved = false;
    for (rlim_t room = 0; !saved && room < 200; ++room) {
        const rlimit limit{room, unlimited.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        AppPrefs::SetInt("Coins", 6);
        saved = PrefsFileWriter::Flush();
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        Settings::Save();  // As the next pause would.
        ASSERT_EQ(CoinsAtNextStart(), saved ? 6 : 5) << room;
    }
    EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace orvane::test
