/*
 * Keeps the player's standing in the challenges: a table read in Awake, and shared objects for the
 * joined ones. GetChallengeInfo hands out the joined object or a fresh copy, JoinChallengeInfo
 * makes such a copy the shared one, and RemoveChallenge drops it. A match goes through Play,
 * ReportResult, StopPlaying and CountLastMatch. Awake must come before SetEventsData, because
 * saved ids are looked up in the table.
 */
#include "progression/events/EventsHandler.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/text/StringFormatMethods.h"
#include "foundation/wallet/StatsHandler.h"
#include "platform/engine/Resources.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/rewards/RewardTable.h"

namespace orvane {
namespace {

constexpr int kFreeChallengeId = 0;

ChallengeInfo ReadChallenge(int id, const Json& entry) {
    // Dark amber, dark red, dark green and slate.
    constexpr std::array<QRgb, 4> bgColors{0x71521B, 0x48181E, 0x0D351B, 0x485E6A};
    // A type's place in this list becomes its EventGameType, so the order must match the enum's.
    static const QStringList kTypes{"SinglePlayer", "MultiplayerCustom", "Live"};

    JsonReader in(entry);
    ChallengeInfo info;
    info.Id = id;
    info.Title = in.Text("title");
    info.Description = in.Text("description");
    for (const Json& step : in.List("milestones")) info.ProgressRewards.append(ReadRewards(step));
    // Milestones ascend, so the last one sets the target. There must be at least one, and the
    // total below needs both the list and the target in place.
    info.TargetWin = info.ProgressRewards.last().WinsRequired;
    info.TotalReward = info.RewardAt(info.TargetWin);
    info.MaxLoses = in.Int("maxLoses");
    info.EntryFee = in.Int("entryFee");
    info.UnlockCost = in.Int("unlockCost");
    info.EventType = static_cast<EventGameType>(kTypes.indexOf(in.Text("type")));
    info.BgColor = bgColors[in.Int("color", 0, bgColors.size() - 1)];
    Q_ASSERT(in.Ok());
    return info;
}

}  // namespace

void EventsHandler::Awake() {
    Instance = this;
    for (const Json& entry : resources::ReadCatalogue("Challenges")) {
        // The id is the entry's place in the catalogue. Saves hold these ids, so moving an entry
        // would tie saved scores to another challenge.
        const int id = static_cast<int>(table_.size());
        table_.append(ReadChallenge(id, entry));
        tabs_[JsonReader(entry).Text("tab")].append(id);
    }
}

ChallengePtr EventsHandler::FindJoined(int id) const {
    const auto found = std::ranges::find(challenges, id, &ChallengeInfo::Id);
    return found == challenges.end() ? nullptr : *found;
}

ChallengePtr EventsHandler::GetChallengeInfo(int id) const {
    if (ChallengePtr joined = FindJoined(id)) return joined;
    if (id < 0 || id >= table_.size()) return nullptr;
    auto fresh = std::make_shared<ChallengeInfo>(table_[id]);
    // Only this copy becomes free; the table keeps the fee for later joins.
    if (id == kFreeChallengeId && isFreeChallenge) fresh->EntryFee = 0;
    return fresh;
}

void EventsHandler::JoinChallengeInfo(const ChallengePtr& challenge) {
    // Leaving here keeps a repeated join from counting twice in the statistics, the tasks and the
    // boards.
    if (FindJoined(challenge->Id)) return;
    changes_.Bump();
    challenge->Entered = true;
    challenges.append(challenge);
    if (challenge->Id == kFreeChallengeId) isFreeChallenge = false;

    StatsHandler::Instance->AddEventPlayed(challenge->Id);
    DailyTaskController::Instance->EventJoined(*challenge);
    // Joining alone enters the player on the events boards.
    CloudLeaderboardHandler::Instance->AddWin(1, 0);
    AnalyticsController::LogEvent("ChallengeJoined_" + QString::number(challenge->Id));
}

void EventsHandler::RemoveChallenge(const ChallengeInfo& challenge) {
    // Holds the object through the removal, since the parameter may refer to that same object and
    // is read afterwards.
    const ChallengePtr joined = FindJoined(challenge.Id);
    if (!joined) return;
    changes_.Bump();
    challenges.removeOne(joined);
    if (challenge.IsWon()) StatsHandler::Instance->AddEventWon(challenge.Id);
}

void EventsHandler::UnlockChallenge(int id) {
    if (unlocked.contains(id)) return;
    unlocked.append(id);
    changes_.Bump();
}

void EventsHandler::Play(const ChallengePtr& challenge) {
    ActiveChallenge = challenge;
    IsPlaying = true;
    ActiveChallengeStatus = EventGameStatus::Started;
    changes_.Bump();
}

void EventsHandler::ReportResult(bool isWin) {
    if (!IsPlaying) return;
    changes_.Set(ActiveChallengeStatus, isWin ? EventGameStatus::Won : EventGameStatus::Lose);
}

// ActiveChallenge and its status stay as they are, because the result is still read when the match
// is counted.
void EventsHandler::StopPlaying() { changes_.Set(IsPlaying, false); }

void EventsHandler::CountLastMatch(ChallengeInfo& challenge, bool isWin) {
    ++(isWin ? challenge.Wins : challenge.Loses);
    changes_.Bump();
}

Json EventsHandler::GetEventsData(Json data) const {
    Json joined = Json::array();
    for (const ChallengePtr& challenge : challenges) {
        // One key, the id, over the wins and then the losses: challenge 3 with 2 wins and 1 loss
        // is stored under "3" as 2 and 1.
        Json entry;
        entry[std::to_string(challenge->Id)] = json::Decimals({challenge->Wins, challenge->Loses});
        joined.push_back(entry);
    }
    data["ET"] = {{"F", json::Decimal(isFreeChallenge)},
                  {"P", json::Decimal(IsPlaying)},
                  {"S", json::Decimal(static_cast<int>(ActiveChallengeStatus))},
                  {"A", json::Decimal(ActiveChallenge ? ActiveChallenge->Id : -1)},
                  {"C", joined},
                  {"U", json::Decimals(unlocked)}};
    return data;
}

bool EventsHandler::SetEventsData(const Json& data, int /*serializationVersion*/) {
    changes_.Bump();
    const Json& saved = json::Field(data, "ET");
    if (!saved.is_null() && !saved.is_object()) return false;

    isFreeChallenge = true;
    challenges.clear();
    IsPlaying = false;
    ActiveChallenge = nullptr;
    unlocked.clear();
    if (saved.is_null()) return true;

    JsonReader in(saved);
    // The joined challenges come back first, so that the active id below finds the shared object
    // and not a copy whose score would go its own way.
    for (const Json& entry : in.List("C")) RestoreChallenge(entry);
    isFreeChallenge = in.Text("F") == "1";
    ActiveChallengeStatus = static_cast<EventGameStatus>(in.Int("S", 0, 2));
    ActiveChallenge = GetChallengeInfo(json::AsInt(json::Field(saved, "A")).value_or(-1));
    // Without a challenge to count it for, the flag would never be cleared.
    IsPlaying = in.Text("P") == "1" && ActiveChallenge;
    unlocked = ParseFromDictionary(saved, "U");
    return true;
}

// Rebuilds a joined challenge directly, because JoinChallengeInfo would count it as a new join.
void EventsHandler::RestoreChallenge(const Json& entry) {
    if (!entry.is_object() || entry.empty()) return;
    const std::string& key = entry.begin().key();
    const ChallengePtr challenge = GetChallengeInfo(json::AsInt(Json(key)).value_or(-1));
    JsonReader in(entry);
    const QList<int> score = in.Ints(key);
    // Entered is already set when an earlier entry had the same id, so the first of two duplicates
    // is kept.
    if (!challenge || challenge->Entered || !in.Ok() || score.size() < 2) return;

    challenge->Entered = true;
    // Saved scores are held within the table's limits: 7 wins against a target of 5 become 5.
    challenge->Wins = std::clamp(score[0], 0, challenge->TargetWin);
    challenge->Loses = std::clamp(score[1], 0, challenge->MaxLoses);
    challenges.append(challenge);
}

QList<int> EventsHandler::ParseFromDictionary(const Json& data, std::string_view key) {
    return StringFormatMethods::ParseIntListFromDictionary(data, key, false);
}

}  // namespace orvane
