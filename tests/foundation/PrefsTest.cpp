/*
 * Saves preferences into a temporary folder, damages or swaps the files there and checks which
 * value the next start finds. Save writes a number of coins and returns the contents of the
 * preference file and the settings, which holds its hash; CoinsAtNextStart drops what is in memory
 * and reads from disk again. A result of 100 is the default and means that no copy was accepted. A
 * third file, the good copy, is what a start falls back to when the first two do not agree.
 */
#include <sys/resource.h>

#include "foundation/prefs/AppPrefs.h"
#include "platform/device/Settings.h"
#include "tests/fixtures/GameTest.h"
#include "tools/device/PrefsFileWriter.h"

namespace orvane::test {
namespace {

struct Prefs : testing::Test {
    Prefs() { StartAnew(); }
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

    // The order of these members matters: the folder is set up from the directory's path, and the
    // constructor's body reads from it once they all exist.
    TempDir dir;
    DataFolder folder{QString::fromStdString(dir.Path())};
    const std::string file = dir / "AppPrefs.bin", settings = dir / "settings.json",
                      good = dir / "AppPrefs.good";
};

TEST_F(Prefs, AnyTextAndEveryTypeSurvivesASave) {
    QString everyUnit;
    // This takes in the null character and surrogates without a partner, which a detour through
    // UTF-8 would lose.
    for (int unit = 0; unit <= 0xFFFF; ++unit) everyUnit += QChar(unit);
    QStringList texts{"", "🦊 Zoë", everyUnit};
    // Every text of up to five of the characters that the separators and their escapes are made of.
    for (QStringList shorter{""}; shorter.first().size() < 5;) {
        // Each round takes the list out and refills it with texts one character longer, so the
        // loop does not walk over a list that is growing. The rounds add 4, 16, 64, 256 and 1024
        // texts.
        for (const QString& start : std::exchange(shorter, {})) {
            for (const char next : {':', ';', ' ', '\\'}) shorter << start + next;
        }
        texts += shorter;
    }
    // Each text is its own key, so keys are tested for escaping as well as values.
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
    // An absent text is null, which keeps it apart from a stored empty one.
    EXPECT_TRUE(AppPrefs::GetString("absent").isNull());
}

TEST_F(Prefs, ARemovalAloneWritesNothing) {
    Save(5);
    StartAnew();
    AppPrefs::DeleteAll();
    PrefsFileWriter::Flush();
    EXPECT_EQ(CoinsAtNextStart(), 5);
}

/// Every way of damaging a copy at rest: cut short anywhere, or one bit flipped anywhere.
std::vector<std::string> Damaged(const std::string& whole) {
    std::vector<std::string> damaged;
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        // The flipped bit moves with the position, 0, 5, 2, 7, 4, 1, 6, 3 and so on, so all eight
        // places in a byte take their turn.
        flipped[at] ^= static_cast<char>(1 << (at * 5 % 8));
        damaged.insert(damaged.end(), {whole.substr(0, at), flipped});
    }
    return damaged;
}

TEST_F(Prefs, ADamagedFileOrHashFallsBackToTheLastGoodSave) {
    // The earlier save of 5 would show up if the fallback were one save behind.
    Save(5);
    const std::string whole = Save(6).first;
    for (const std::string& damaged : Damaged(whole)) {
        WriteFile(file, damaged);
        ASSERT_EQ(CoinsAtNextStart(), 6) << testing::PrintToString(damaged);
        EXPECT_FALSE(AppPrefs::LostSave());
    }
    std::filesystem::remove(file);
    EXPECT_EQ(CoinsAtNextStart(), 6);
    WriteFile(file, whole);
    for (const char* settingsText : {"", "{}", "{\"Hash\":\"1\"}", "{\"Hash\":"}) {
        WriteFile(settings, settingsText);
        EXPECT_EQ(CoinsAtNextStart(), 6) << settingsText;
    }
    std::filesystem::remove(settings);
    EXPECT_EQ(CoinsAtNextStart(), 6);
    // The next save stands on the copy that was used, and mends the rest.
    Save(7);
    // Without the good copy, only the preference file and its hash can supply the 7.
    std::filesystem::remove(good);
    EXPECT_EQ(CoinsAtNextStart(), 7);
}

TEST_F(Prefs, WithNoGoodCopyLeftTheDamagedOnesAreKeptAsideAndTheLossIsTold) {
    const std::string whole = Save(5).first, wholeGood = ReadFile(good);
    // Tampering gains nothing: only a copy that the game wrote passes its hash.
    const std::vector<std::string> damagedGood = Damaged(wholeGood);
    // Cuts and flips alternate in the list, so a step of three meets both kinds. The preference
    // file is cut shorter than the whole each time, which leaves no valid copy.
    for (size_t at = 0; at < damagedGood.size(); at += 3) {
        WriteFile(file, whole.substr(0, at % whole.size()));
        WriteFile(good, damagedGood[at]);
        ASSERT_EQ(CoinsAtNextStart(), 100) << at;
        EXPECT_TRUE(AppPrefs::LostSave());
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // A file of before the good copy, with its hash lost.
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    WriteFile(file, whole);
    EXPECT_EQ(CoinsAtNextStart(), 100);
    EXPECT_TRUE(AppPrefs::LostSave());
    EXPECT_EQ(ReadFile(file + ".damaged"), whole);

    Save(8);
    EXPECT_EQ(CoinsAtNextStart(), 8);
    EXPECT_FALSE(AppPrefs::LostSave());
    EXPECT_EQ(ReadFile(file + ".damaged"), whole) << "never overwritten";
    // The name for the first damaged file is taken by now, so this one gets a number. The good
    // copy has not been set aside in this folder before and gets the plain name.
    WriteFile(file, "8");
    WriteFile(good, "8");
    EXPECT_EQ(CoinsAtNextStart(), 100);
    EXPECT_EQ(ReadFile(file + ".damaged"), whole);
    EXPECT_EQ(ReadFile(file + ".damaged2"), "8");
    EXPECT_EQ(ReadFile(good + ".damaged"), "8");
}

TEST_F(Prefs, AKillAtAnyStepOfASaveLeavesTheOldOrTheNew) {
    const auto [oldFile, oldSettings] = Save(5);
    const std::string oldGood = ReadFile(good);
    const auto [newFile, newSettings] = Save(6);
    const std::string newGood = ReadFile(good);
    // Lays out the files as a kill would leave them and starts again. An empty next stands for no
    // such file, and one left by the call before is removed first.
    const auto killedWith = [&](const std::string& atFile, const std::string& next,
                                const std::string& hash, const std::string& goodCopy) {
        std::filesystem::remove(file + ".next");
        WriteFile(file, atFile);
        if (!next.empty()) WriteFile(file + ".next", next);
        WriteFile(settings, hash);
        WriteFile(good, goodCopy);
        return CoinsAtNextStart();
    };
    // Until the new hash is in the settings, the old save counts, even when the next file is
    // already complete.
    for (size_t at = 0; at <= newFile.size(); ++at) {
        EXPECT_EQ(killedWith(oldFile, newFile.substr(0, at), oldSettings, oldGood), 5) << at;
    }
    // Here the new hash is written but the file not yet replaced, so the next file has to be
    // taken. The second start must find 6 too.
    EXPECT_EQ(killedWith(oldFile, newFile, newSettings, oldGood), 6);
    EXPECT_EQ(CoinsAtNextStart(), 6);
    for (size_t at = 0; at <= newGood.size(); ++at) {
        EXPECT_EQ(killedWith(newFile, "", newSettings, newGood.substr(0, at)), 6) << at;
    }
    // Each copy goes with its own hash: the good one holds, whatever the settings say.
    EXPECT_EQ(killedWith(oldFile, "", newSettings, newGood), 6);
    EXPECT_EQ(killedWith(newFile.substr(1), "", oldSettings, oldGood), 5);
}

TEST_F(Prefs, ADiskThatFillsUpAtAnyByteKeepsTheOldSave) {
    Settings::SetString("Padding",
                        QString(20, 'x'));  // So that either file can be the one to fail.
    Save(5);
    rlimit unlimited;
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    bool saved = false;
    // The room grows by one byte a round until a save fits, so the writing breaks off at each
    // length on the way. The bound only ends the loop if no save ever succeeds.
    for (rlim_t room = 0; !saved && room < 200; ++room) {
        // Only the soft limit is lowered, because an ordinary process could not raise the hard one
        // again.
        const rlimit limit{room, unlimited.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        AppPrefs::SetInt("Coins", 6);
        saved = PrefsFileWriter::Flush();
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        // A hash left in memory by the failed save would now be written beside the old file and no
        // longer match it.
        Settings::Save();  // As the next pause would.
        ASSERT_EQ(CoinsAtNextStart(), saved ? 6 : 5) << room;
    }
    EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace orvane::test
