#pragma once

#include <map>

#include "foundation/wallet/Global.h"
#include "match/flow/GameRulesManager.h"
#include "platform/engine/Json.h"
#include "platform/engine/Revision.h"
#include "progression/daily/DailyTask.h"

namespace orvane {

struct ChallengeInfo;

/// Draws each day's four tasks from "Catalogues/DailyTasks" and advances them as the game reports
/// what the player does. It never saves by itself.
class DailyTaskController : public Component {
public:
    static inline Ref<DailyTaskController> Instance;
    /// There is something new to see: the main menu shows its alert.
    static inline bool IsAnyTaskCompleted = false;
    /// Changes through ClaimJackPot, which marks it.
    static inline bool IsJackPotClaimed = false;

    /// Moves with every change of the day's tasks, of their progress or of what was collected.
    const Revision& Changes() const { return changes_; }
    void CollectPrize(const DailyTask& task);
    void ClaimJackPot();

    /// One task of each group, in any order. What was not collected is lost.
    void GenerateTodayTasks();
    /// Draws first when there are none. The tasks live as long as the controller, and change only
    /// through it.
    QList<const DailyTask*> GetTodayTasks();

    void FreeCurrencyEarned(int amount, Global::CurrencyType currency);
    void GamePlayed(bool isSinglePlayer, GameRulesManager::GameMode mode, bool isEvent,
                    bool withFriends);
    void GameWon(bool isSinglePlayer, GameRulesManager::GameMode mode, bool isEvent,
                 bool withFriends);
    void EventJoined(const ChallengeInfo& challenge);
    void InventoryCardConsumed(QChar id);
    void EmoticonUsed() { Advance({"5a"}); }
    void ChatMessageUsed() { Advance({"5b"}); }
    void LuckyWheelSpinned() { Advance({"5c", "5d"}); }

    Json GetTasksData(Json data = {});
    /// Without saved tasks nothing changes. An entry that makes no sense is skipped; tasks that are
    /// no list are refused.
    bool SetTasksData(const Json& data, int serializationVersion);

protected:
    void Awake() override;

private:
    /// Advances those of the tasks that are among today's.
    void Advance(const QStringList& ids, int amount = 1);
    void RestoreTask(const QString& saved);

    std::map<QString, DailyTask> taskPool;
    QList<DailyTask*> tasks;
    Revision changes_;
};

}  // namespace orvane
