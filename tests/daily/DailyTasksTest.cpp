/*
 * Checks which actions advance which daily tasks, how tasks and the jackpot pay, and how a day's
 * tasks are drawn and restored. Most tests put chosen tasks in place with Assign, act through the
 * screens or the controller, and read the effect with TakeProgress. That call also sets the
 * progress back to zero, so each step of a test is measured by itself and the order of the steps
 * matters.
 */
#include <set>

#include "platform/engine/Resources.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/items/InventoryHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

class DailyTasks : public GameTest {
protected:
    static DailyTaskController& Tasks() { return *DailyTaskController::Instance; }

    /// Makes these today's tasks, with that progress.
    static void Assign(const QStringList& ids, int progress = 0) {
        // A saved task is its id, its progress and whether it was collected, so Assign({"0a"}, 1)
        // loads "0a:1:0". Going through SetTasksData replaces the current list.
        Json saved;
        for (const QString& id : ids)
            saved["D"].push_back(id + ":" + QString::number(progress) + ":0");
        Tasks().SetTasksData(saved, 1);
    }

    static void AssignWholePool() {
        QStringList ids;
        // The catalogue's order becomes the order of the rows, on which the row numbers pressed in
        // the tests depend.
        for (const Json& entry : resources::ReadCatalogue("DailyTasks")) {
            ids.append(JsonReader(entry).Text("id"));
        }
        Assign(ids);
    }

    /// The progress since the last call, as in "0a=25 0b=25".
    static QString TakeProgress() {
        // The ids are copied out first and assigned after the loop, because Assign replaces the
        // list that the loop walks.
        QStringList advanced, ids;
        for (const DailyTask* task : Tasks().GetTodayTasks()) {
            // Tasks at zero are left out, so comparing the whole text also catches a task that
            // advanced when it should not have.
            if (task->Progress > 0)
                advanced.append(task->Id + "=" + QString::number(task->Progress));
            ids.append(task->Id);
        }
        Assign(ids);
        return advanced.join(' ');
    }

    void WatchVideo() {
        // Time has to pass both before the ad can be closed and after it, before a caller looks at
        // the progress.
        Press("Yes");
        Advance(6);
        Press("CloseAd");
        Advance(4);
    }

    // Backs out one step at a time, declining a question where there is one, so it works from any
    // depth that offers No or Close.
    void BackToMenu() {
        while (!CanTap("DailyTasks")) Press(CanTap("No") ? "No" : "Close");
    }
};

TEST_F(DailyTasks, EachButtonLeadsToWhereItsTaskIsAdvanced) {
    const std::vector<std::pair<QStringList, std::string>> destinations{
        {{"0a", "0b", "0c", "0d"}, "PopupUI"},
        {{"2a", "2b", "2c", "2d", "2e"}, "EventsUI"},
        {{"3a", "3c"}, "GameModeSelectionUI"},
        {{"4a", "4b", "4c"}, "OptionsUI"},
        {{"5c", "5d"}, "SpinWheelUI"},
        {{"1a", "1c", "3b", "3d"}, "GameModeSelectionUI"},
        {{"1b"}, "MultiplayerCustomRoomCardPopup"},
        {{"5a", "5b"}, "MultiplayerModeSelection"},
    };
    for (const auto& [ids, screen] : destinations) {
        // With nothing but this group assigned, row n on the screen is ids[n].
        Assign(ids);
        Press("DailyTasks");
        for (int row = 0; row < ids.size(); ++row) {
            Press("Task", row);
            EXPECT_TRUE(HasScreen(screen)) << ids[row].toStdString();
            while (!CanTap("Task")) Press(CanTap("No") ? "No" : "Close");
        }
        Press("Close");
    }
}

TEST_F(DailyTasks, VideosSpinsAndScratchCardsAdvanceTheirs) {
    AssignWholePool();
    Press("DailyTasks");
    Press("Task", 0);
    WatchVideo();
    // Progress is not cut off at the goal: a video worth 25 shows as 25/20, and the same 25 counts
    // for both tasks.
    EXPECT_TRUE(Shows("PROGRESS: 25/20"));
    EXPECT_EQ(TakeProgress(), "0a=25 0b=25");
    Press("Task", 2);
    WatchVideo();
    EXPECT_EQ(TakeProgress(), "0c=150 0d=150");

    SetWallet(10000, 10000);
    // The pool has 23 tasks, so 22 is the last row.
    Press("Task", 22);
    Press("PaidSpin");
    WaitForScreen("RewardPopupUI");
    EXPECT_EQ(TakeProgress(), "5c=1 5d=1");
    BackToMenu();

    for (const auto& [card, progress] : {std::pair{'S', "4a=1"}, {'G', "4b=1"}, {'L', "4c=1"}}) {
        InventoryHandler::Instance->PurchaseItem(card);
        // The name is built as a std::string because adding a char to a bare literal would move
        // its pointer instead of appending.
        for (const std::string& button : {std::string("Options"), std::string("Item:") + card})
            Press(button);
        Press("Scratch");
        Press("Coating");
        EXPECT_EQ(TakeProgress(), progress);
        BackToMenu();
    }
}

TEST_F(DailyTasks, MatchesChallengesAndQuickChatAdvanceTheirs) {
    AssignWholePool();
    StartMatch(*this);
    Press("Chat");
    Press("Emoticon:0");
    EXPECT_EQ(TakeProgress(), "5a=1");
    Press("Chat");
    Press("Message:0");
    EXPECT_EQ(TakeProgress(), "5b=1");
    WinMatch(*this);
    LeaveResults(*this);
    EXPECT_EQ(TakeProgress(), "3a=1 3c=1");

    SetWallet(0, 400);
    Press("Events");
    Press("Enter", 0);
    Press("Join");
    // Joining is enough for this task; no match has been played in the challenge yet.
    EXPECT_EQ(TakeProgress(), "2a=1");
    Press("Close");
    Press("Special");
    Press("Enter", 0);
    Press("Join");
    EXPECT_EQ(TakeProgress(), "2b=1");
    Press("Play");
    ChooseMatch(*this);
    WinMatch(*this);
    // One match won inside a challenge counts for the challenge tasks and for the ordinary match
    // tasks alike.
    EXPECT_EQ(TakeProgress(), "2c=1 2d=1 2e=1 3a=1 3c=1");
}

TEST_F(DailyTasks, OnlineMatchesCountByTheirModeAndCompany) {
    using enum GameRulesManager::GameMode;
    // Friends add 1a and 1c to what a Default match gives, a Custom match counts only with them,
    // and a LAN match counts for nothing even then.
    const std::tuple<GameRulesManager::GameMode, bool, const char*> matches[]{
        {Default, false, "3b=1 3d=1"},
        {Default, true, "1a=1 1c=1 3b=1 3d=1"},
        {Custom, true, "1b=1"},
        {Custom, false, ""},
        {LAN, true, ""},
    };
    AssignWholePool();
    for (const auto& [mode, withFriends, progress] : matches) {
        // Both calls are made for each row, so tasks for playing and for winning are covered
        // together, and each still advances by one.
        Tasks().GamePlayed(false, mode, false, withFriends);
        Tasks().GameWon(false, mode, false, withFriends);
        EXPECT_EQ(TakeProgress(), progress);
    }
}

TEST_F(DailyTasks, RewardsAndTheJackpotArePaidOnce) {
    // The four tasks are one finished and unpaid, one already paid, one at 2 and one not begun,
    // which holds the jackpot back.
    Prepare({{"DTS", {{"D", {"4a:3:0", "1a:1:1", "2c:2:0", "0a:0:0"}}}}});
    SetWallet(0, 0);
    EXPECT_TRUE(DailyTaskController::IsAnyTaskCompleted);
    Press("DailyTasks");
    // Opening the screen clears the flag, even though the reward has not been taken yet.
    EXPECT_FALSE(DailyTaskController::IsAnyTaskCompleted);
    EXPECT_FALSE(CanTap("Collect"));

    Press("Task", 0);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(InventoryHandler::Instance->GetItemCount('H'), 11);
    // Paid tasks have no button left. Two remain, so index 1 below means 0a, the fourth task.
    EXPECT_EQ(std::ranges::count(Look().controls, "Task"), 2);

    Press("Task", 1);
    WatchVideo();
    Press("Collect");
    // The first task gave 100; the video and the jackpot bring 2025 more. The jackpot opens
    // although 2c and 0a are still marked as uncollected in the save.
    EXPECT_EQ(Coins(), 100 + 25 + 2000);
    EXPECT_EQ(InventoryHandler::Instance->GetItemCount('L'), 2);
    EXPECT_FALSE(CanTap("Collect"));
    EXPECT_EQ(Save()["DTS"],
              Json::parse(R"({"D":["4a:3:1","1a:1:1","2c:2:0","0a:25:0"],"J":"1"})"));
}

TEST_F(DailyTasks, ADayHasOneFreshTaskOfEachGroupAndEveryTaskComesUp) {
    std::set<QString> seen;
    // The largest group has nine tasks, so if draws are even, 200 days leave a given task out with
    // a chance of about (8/9)^200, which is negligible.
    for (int day = 0; day < 200; ++day) {
        Tasks().GenerateTodayTasks();
        std::multiset<char> groups;
        QStringList ids;
        for (const DailyTask* task : Tasks().GetTodayTasks()) {
            EXPECT_EQ(task->Progress, 0);
            // The text maps an id's first digit to its group: 2 and 3 share group '2', 4 and 5
            // share group '4', so "3b" counts as '2'. A multiset keeps doubles, so two tasks of
            // one group would fail the match below.
            groups.insert("012244"[task->Id[0].digitValue()]);
            seen.insert(task->Id);
            ids.append(task->Id);
        }
        // Which the next day's draw must clear.
        Assign(ids, 1);
        EXPECT_THAT(groups, testing::ElementsAre('0', '1', '2', '4'));
    }
    EXPECT_EQ(seen.size(), 23);
}

TEST_F(DailyTasks, ADamagedSaveKeepsWhatMakesSense) {
    const Json kept = Json::parse(R"({"D":["5d:7:0","2a:0:1"],"J":"0"})");
    EXPECT_TRUE(
        Tasks().SetTasksData({{"D", {"5d:7:0", "5d:1:1", "9z:1:0", "0a:1", "", 4, "2a:x:1"}}}, 1));
    EXPECT_EQ(Tasks().GetTasksData(), kept);
    EXPECT_FALSE(Tasks().SetTasksData({{"D", "0a:1:0"}}, 1));
    // Null is accepted but changes nothing, unlike the challenges, which it resets.
    EXPECT_TRUE(Tasks().SetTasksData(nullptr, 0));
    EXPECT_EQ(Tasks().GetTasksData(), kept);

    // When no entry is usable, a fresh set of four tasks is drawn.
    Tasks().SetTasksData({{"D", {"nonsense"}}}, 1);
    EXPECT_EQ(Tasks().GetTodayTasks().size(), 4);
}

}  // namespace
}  // namespace orvane::test
