/*
 * Draws four tasks a day from a catalogue pool, advances them as the player earns, plays and wins,
 * and saves and restores them. The day's list holds pointers into the pool, so pool entries must
 * not move or go away while they are listed. Game events are mapped to task ids and go through
 * Advance, which first makes sure that the day has tasks.
 */
#include "progression/daily/DailyTaskController.h"

#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "progression/daily/TaskDestinations.h"
#include "progression/events/ChallengeInfo.h"
#include "progression/items/InventoryHandler.h"
#include "progression/rewards/RewardTable.h"

namespace orvane {
namespace {

DailyTask ReadDailyTask(const Json& entry) {
    // The order must match DailyTaskCategory, as the index is cast to it: "Match" is at 3. An
    // unknown name gives -1, which is in no group, so that task is never drawn.
    static const QStringList kCategories{"WatchAd", "Invite",    "Events",
                                         "Match",   "Inventory", "Miscellaneous"};
    JsonReader in(entry);
    DailyTask task;
    task.Category = static_cast<DailyTaskCategory>(kCategories.indexOf(in.Text("category")));
    task.Id = in.Text("id");
    task.Title = in.Text("title");
    task.Target = in.Int("target", 1);
    task.Reward = ReadRewards(entry);
    task.OnEnter = TaskDestination(in.Text("leadsTo"));
    // Checked in debug builds only, as release builds of Qt usually compile the assertion out.
    Q_ASSERT(in.Ok());
    return task;
}

}  // namespace

void DailyTaskController::Awake() {
    Instance = this;
    for (const Json& entry : resources::ReadCatalogue("DailyTasks")) {
        const DailyTask task = ReadDailyTask(entry);
        // The first task with an id wins; emplace ignores a later duplicate.
        taskPool.emplace(task.Id, task);
    }
}

void DailyTaskController::GenerateTodayTasks() {
    using enum DailyTaskCategory;
    // One task is drawn from each group, so a day never has two from the same group, such as an
    // event task and a match task.
    const QList<QList<DailyTaskCategory>> groups{
        {WatchAd}, {Invite}, {Events, Match}, {Inventory, Miscellaneous}};

    tasks.clear();
    for (const auto& group : groups) {
        QList<DailyTask*> candidates;
        // Bound by reference, because the address taken below must be that of the pool's own task.
        for (auto& [id, task] : taskPool) {
            if (group.contains(task.Category)) candidates.append(&task);
        }
        tasks.append(Random::Pick(candidates));
        // Pool tasks are used again on later days, so old progress and a collected prize must be
        // cleared.
        tasks.last()->Reset();
    }
    const int count = static_cast<int>(tasks.size());
    // Mixes the places, so that the order of the groups does not show in the list.
    for (int i = 0; i < count; ++i) tasks.swapItemsAt(i, Random::Range(0, count));
    IsAnyTaskCompleted = true;
    IsJackPotClaimed = false;
    changes_.Bump();
}

// Finds the pool's own task by id, since the caller holds a const one. This only records the
// collection and does not pay the reward.
void DailyTaskController::CollectPrize(const DailyTask& task) {
    const auto found = taskPool.find(task.Id);
    if (found == taskPool.end()) return;
    changes_.Set(found->second.IsPrizeCollected, true);
    IsAnyTaskCompleted = false;
}

void DailyTaskController::ClaimJackPot() { changes_.Set(IsJackPotClaimed, true); }

// Draws the day's tasks on first need, so callers get a filled list without calling
// GenerateTodayTasks.
QList<const DailyTask*> DailyTaskController::GetTodayTasks() {
    if (tasks.isEmpty()) GenerateTodayTasks();
    return {tasks.begin(), tasks.end()};
}

void DailyTaskController::Advance(const QStringList& ids, int amount) {
    // Called for its side effect: progress must not be lost because nobody has opened the tasks
    // yet.
    GetTodayTasks();
    for (DailyTask* task : tasks) {
        // Tasks that were not drawn today gain nothing, even if their id is given.
        if (!ids.contains(task->Id)) continue;
        task->AddProgress(amount);
        changes_.Bump();
    }
}

void DailyTaskController::FreeCurrencyEarned(int amount, Global::CurrencyType currency) {
    // The amount itself is the progress, so 250 coins move a task by 250.
    if (currency == Global::CurrencyType::Coins) Advance({"0a", "0b"}, amount);
    if (currency == Global::CurrencyType::Cash) Advance({"0c", "0d"}, amount);
}

void DailyTaskController::GamePlayed(bool isSinglePlayer, GameRulesManager::GameMode mode,
                                     bool isEvent, bool withFriends) {
    if (withFriends && !isSinglePlayer) {
        if (mode == GameRulesManager::GameMode::Default) Advance({"1a"});
        if (mode == GameRulesManager::GameMode::Custom) Advance({"1b"});
    }
    // Counted apart from the friends tasks, so one event game with friends can advance both kinds.
    if (isEvent) Advance({"2c", "2d"});
}

void DailyTaskController::GameWon(bool isSinglePlayer, GameRulesManager::GameMode mode,
                                  bool isEvent, bool withFriends) {
    if (isEvent) Advance({"2e"});
    if (isSinglePlayer) {
        Advance({"3a", "3c"});
    } else if (mode == GameRulesManager::GameMode::Default) {
        Advance({"3b", "3d"});
        if (withFriends) Advance({"1c"});
    }
}

void DailyTaskController::EventJoined(const ChallengeInfo& challenge) {
    // A target of 5 or fewer wins advances one task and exactly 10 the other; 6 to 9 advance
    // neither.
    if (challenge.TargetWin <= 5) Advance({"2a"});
    if (challenge.TargetWin == 10) Advance({"2b"});
}

void DailyTaskController::InventoryCardConsumed(QChar id) {
    if (id == InventoryHandler::C_SilverScratch) Advance({"4a"});
    if (id == InventoryHandler::C_GoldenScratch) Advance({"4b"});
    if (id == InventoryHandler::C_LegendaryScratch) Advance({"4c"});
}

Json DailyTaskController::GetTasksData(Json data) {
    Json saved = Json::array();
    for (const DailyTask* task : GetTodayTasks()) {
        saved.push_back(
            QString("%1:%2:%3").arg(task->Id).arg(task->Progress).arg(int{task->IsPrizeCollected}));
    }
    data["D"] = saved;
    data["J"] = json::Decimal(IsJackPotClaimed);
    return data;
}

bool DailyTaskController::SetTasksData(const Json& data, int /*serializationVersion*/) {
    const Json& saved = json::Field(data, "D");
    // A null list is accepted and keeps the current tasks, while any other value that is not an
    // array is a failure.
    if (!saved.is_array()) return saved.is_null();

    changes_.Bump();
    // If nothing can be restored, the list stays empty and the next GetTodayTasks draws new tasks.
    tasks.clear();
    for (const Json& entry : saved) RestoreTask(json::AsText(entry).value_or(""));
    IsJackPotClaimed = json::AsText(json::Field(data, "J")) == "1";
    return true;
}

void DailyTaskController::RestoreTask(const QString& saved) {
    const QStringList parts = saved.split(':');
    // Reading the first part before the size check is fine, as split gives at least one part even
    // for empty text.
    const auto found = taskPool.find(parts.first());
    // Skips malformed entries, ids no longer in the pool and repeated ids, which would list one
    // task twice.
    if (parts.size() != 3 || found == taskPool.end() || tasks.contains(&found->second)) return;

    DailyTask& task = found->second;
    task.Reset();
    // Text that is not a number counts as 0, and a negative number is clamped to 0. A task
    // restored at its target raises the completed flag again.
    task.AddProgress(parts[1].toInt());
    task.IsPrizeCollected = parts[2] == "1";
    tasks.append(&task);
}

}  // namespace orvane
