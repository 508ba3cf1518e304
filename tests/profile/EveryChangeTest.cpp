/*
 * Changes the state of a running game and checks that its data files on disk agree with what it
 * holds in memory. A test makes a change, lets a frame pass, then reads the files back through the
 * fixture's helpers. Those settle the disk queue before they read, since writing happens on
 * another thread. One test turns this around and checks that an idle menu leaves the files
 * untouched.
 */
#include "foundation/backend/ServerHandler.h"
#include "foundation/prefs/AppPrefs.h"
#include "foundation/wallet/Global.h"
#include "multiplayer/friends/FriendsList.h"
#include "multiplayer/livechat/LiveChatHandler.h"
#include "platform/device/DiskQueue.h"
#include "profile/ProfileHandler.h"
#include "profile/SavedSections.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

/// What a kill would leave on the disk, beside what the game shows.
class EveryChange : public GameTest {
protected:
    PrefTable FileOnDisk() const {
        DiskQueue::Settle();
        const auto text =
            prefs_format::Decode(QByteArray::fromStdString(ReadFile(dataDir_ / "AppPrefs.bin")));
        // A file that does not decode gives an empty table instead of an error.
        return text ? prefs_format::FromPlainText(*text) : PrefTable();
    }
    QString OnDisk(const QString& key) const {
        return prefs_format::ValueText(FileOnDisk().value(key));
    }
    Json SectionOnDisk(const QString& key) const {
        return json::Parse(OnDisk(key)).value_or(Json());
    }
    Json SettingsOnDisk() const {
        DiskQueue::Settle();
        return Json::parse(ReadFile(dataDir_ / "settings.json"));
    }

    /// The names of whatever the file holds otherwise than the game shows it.
    QStringList DifferencesFromTheDisk() const {
        const PrefTable file = FileOnDisk();
        // Looks keys up in one snapshot, where OnDisk would settle the queue and decode the file
        // anew for each key.
        const auto entry = [&](const QString& key) {
            return prefs_format::ValueText(file.value(key));
        };
        QStringList differences;
        if (entry("Profile") != json::Dump(ProfileHandler::Instance->Profile.ToDictionary())) {
            differences << "Profile";
        }
        for (const auto& [key, balance] :
             {std::pair{"Cash", Global::Cash}, std::pair{"Coins", Global::Coins},
              std::pair{"Rupees", Global::Rupees}}) {
            if (entry(key) != QString::number(balance)) differences << key;
        }
        // Walks the game's own list of sections, so one added there is compared here too.
        for (const SavedSection& section : SavedSections()) {
            if (entry(section.prefKey) != json::Dump(section.get())) differences << section.prefKey;
        }
        return differences;
    }
};

TEST_F(EveryChange, IsOnTheDiskAtTheEndOfItsFrame) {
    SetWallet(20000, 6000);
    struct Change {
        std::string name;
        std::function<void()> make;
        std::function<bool()> isStored;
    };
    // The order matters: the changes share one game, and a later one starts on the screen an
    // earlier one left. The theme's "Close" needs the deck backs still open.
    const std::vector<Change> changes{
        {"a friend", [] { FriendsList::Add("friend-7"); },
         [&] { return OnDisk("Friends").contains("friend-7"); }},
        {"a deck back of those owned",
         [&] {
             for (const char* control : {"Options", "DeckBacks", "DeckBack:2", "Purchase"}) {
                 Press(control);
             }
             Press("DeckBack:0");
         },
         [&] { return SectionOnDisk("DeckBacks").value("S", "") == "0"; }},
        {"a theme of those owned",
         [&] {
             for (const char* control : {"Close", "Theme:3", "Purchase"}) Press(control);
             Press("Theme:0");
         },
         [&] {
             // The chosen theme is stored under two keys, and both must have followed the change.
             return SectionOnDisk("Themes").value("S", "") == "0" &&
                    OnDisk("SelectedTheme") == "Default";
         }},
        {"a volume",
         [&] {
             Drag("MusicSlider", {{-60, 0}, {-128, 0}});
         },
         [&] {
             // The fallback of 1.0 makes a missing key fail, as it is 0.75 away from the expected
             // volume.
             return std::abs(SettingsOnDisk().value("Quellin.MusicVolume", 1.0) - 0.25) < 0.01;
         }},
        {"a chat block", [] { LiveChatHandler::Instance->SetBlockStatus("blocked-7", true); },
         [&] { return OnDisk("BlockedUsers").contains("blocked-7"); }},
    };
    for (const Change& change : changes) {
        change.make();
        // A single frame is all the game gets, so a save put off by a timer would fail here.
        Advance(1.0 / 60);
        EXPECT_TRUE(change.isStored()) << change.name;
        // Catches other values that lag behind. It could not replace isStored, since memory and
        // disk also agree when a change never took place.
        EXPECT_THAT(DifferencesFromTheDisk(), testing::IsEmpty()) << change.name;
    }
}

TEST_F(EveryChange, NoneInAnIdleMenuWritesNothing) {
    // Lets writes from the start finish, so they do not count as idle ones.
    Advance(1);
    DiskQueue::Settle();
    const auto lastWrite = [&] {
        std::vector<std::filesystem::file_time_type> times;
        for (const char* name : {"AppPrefs.bin", "AppPrefs.good", "settings.json"}) {
            // Times, unlike contents, also reveal a rewrite with the same data.
            times.push_back(std::filesystem::last_write_time(dataDir_ / name));
        }
        return times;
    };
    const auto before = lastWrite();
    Advance(4);
    DiskQueue::Settle();
    EXPECT_EQ(lastWrite(), before);
}

TEST_F(EveryChange, AChatBlockReachesTheFileOnlyWithTheRestOfItsFrame) {
    Advance(0.5);
    Global::CreditCurrency(Global::CurrencyType::Cash, 777);
    LiveChatHandler::Instance->SetBlockStatus("blocked-9", true);
    // Before the frame ends the block may be absent, or present together with the new balance, but
    // not present beside the old one.
    EXPECT_FALSE(OnDisk("BlockedUsers").contains("blocked-9") &&
                 OnDisk("Cash") != QString::number(Global::Cash))
        << "a block stored without the credit before it";
    Advance(1.0 / 60);
    EXPECT_TRUE(OnDisk("BlockedUsers").contains("blocked-9"));
    EXPECT_THAT(DifferencesFromTheDisk(), testing::IsEmpty());
}

TEST_F(EveryChange, AWinWhileADataConflictIsOnScreenIsStoredWithItsResults) {
    ServerHandler::Instance->SetHasDataConflict(true);
    StartMatch(*this);
    WinMatch(*this);
    EXPECT_EQ(SectionOnDisk("Stats")["ST"].value("s", ""), "1");
    EXPECT_THAT(DifferencesFromTheDisk(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvane::test
