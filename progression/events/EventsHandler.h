#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Revision.h"
#include "progression/events/ChallengeInfo.h"

namespace orvane {

/// Owns the challenges of "Catalogues/Challenges": which are joined or unlocked, and the one whose
/// match is being played. It never saves by itself.
class EventsHandler : public Component {
public:
    static inline Ref<EventsHandler> Instance;

    // Read them freely; they change through the operations below, which mark the change.
    /// A challenge's match is running, or waits to be counted.
    static inline bool IsPlaying = false;
    static inline EventGameStatus ActiveChallengeStatus = EventGameStatus::Started;
    ChallengePtr ActiveChallenge;

    /// Moves with every change of the saved state, a joined challenge's score included.
    const Revision& Changes() const { return changes_; }
    /// A match of the challenge starts.
    void Play(const ChallengePtr& challenge);
    /// The match of the challenge ended so, if one runs.
    void ReportResult(bool isWin);
    /// The match has been counted, or will never be.
    void StopPlaying();
    /// Counts the last match in the challenge's score.
    void CountLastMatch(ChallengeInfo& challenge, bool isWin);

    /// The joined challenge, or else a fresh one; null for an id that the table lacks.
    ChallengePtr GetChallengeInfo(int id) const;
    QList<int> GetNormalChallengeIds() const { return tabs_.value("Common"); }
    QList<int> GetSpecialChallengeIds() const { return tabs_.value("Special"); }
    QList<int> GetLiveChallengeIds() const { return tabs_.value("Live"); }

    /// The caller has taken the fee.
    void JoinChallengeInfo(const ChallengePtr& challenge);
    /// Ends a joined challenge, which can then be joined again from scratch.
    void RemoveChallenge(const ChallengeInfo& challenge);
    bool IsUnlocked(const ChallengeInfo& challenge) const {
        return unlocked.contains(challenge.Id);
    }
    /// The caller has taken the cash.
    void UnlockChallenge(int id);

    Json GetEventsData(Json data = {}) const;
    /// Null gives a new player's state. An entry that makes no sense is skipped; a section that is
    /// no map is refused, and nothing changes.
    bool SetEventsData(const Json& data, int serializationVersion);
    static QList<int> ParseFromDictionary(const Json& data, std::string_view key);

protected:
    void Awake() override;

private:
    ChallengePtr FindJoined(int id) const;
    void RestoreChallenge(const Json& entry);

    QList<ChallengeInfo> table_;
    QHash<QString, QList<int>> tabs_;

    /// The joined challenges, in the order of joining.
    QList<ChallengePtr> challenges;
    QList<int> unlocked;
    /// The first challenge costs nothing the first time.
    bool isFreeChallenge = true;
    Revision changes_;
};

}  // namespace orvane
