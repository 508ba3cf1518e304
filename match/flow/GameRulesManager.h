#pragma once

#include "match/rules/Arrangement.h"
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

namespace orvane {

class CardHand;

/// The settings of the match, its scoring, and the steps of the deal and of a turn. Draws and turn
/// changes run as its routines, so stopping them abandons a step that is still waiting.
class GameRulesManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class PlayerTeamType { Players2, Players4, Team2v2 };
    enum class GameMode { Default, Custom, LAN };

    static inline Ref<GameRulesManager> Instance;

    // Set before the game scene loads.
    static inline bool IsWildCardEnabled = false;
    static inline PlayerTeamType TeamType = PlayerTeamType::Players2;
    static inline GameMode Mode = GameMode::Default;
    static inline bool IsPlayingWithFriend = false;

    /// "Players2", "Players4" or "Team2v2".
    static QString GetName(PlayerTeamType type);
    /// "Default", "Custom" or "LAN".
    static QString GetName(GameMode mode);
    /// The scene that seats `TeamType`.
    static QString GameScene() { return TeamType == PlayerTeamType::Players2 ? "game2" : "game4"; }

    /// The hint that shows while the local seat may draw.
    FIELD(QQuickItem, pick)

    /// The meld search, in the mode of this match.
    static rules::Arrangement SortCards(const Cards& actualCards, bool sortLeft) {
        return rules::SortCards(actualCards, IsWildCardEnabled, sortLeft);
    }
    static int CalculateHandPoints(const CardHand* hand);
    /// The local hand's points; a third of them after a loss.
    static int CalculatePoints(bool isWinner);

    Routine SelectDealer();
    Routine DistributeCards();
    static const Card* GetFirstCardToPlay();

    void PullCardFromDeck() { StartRoutine(PullFromDeck()); }
    void PickFromLive() { StartRoutine(PickLiveCard()); }
    /// Closes the turn after its discard.
    void PlayCard();
    /// Ends the active seat's interaction without a discard.
    void EndTurn();
    Routine ApplyNextPlayerTurn();

    void SetPickStatus(bool status) { pick->setVisible(status); }
    static bool IsCardPlayable(const Card*) { return true; }

    /// These rules keep no state of their own for a restored match.
    static Json SerializeCurrentData() { return Json::object(); }
    static void SetCurrentData(const Json&) {}

protected:
    void Awake() override { Instance = this; }

private:
    Routine PullFromDeck();
    Routine PickLiveCard();
    Routine FinishDraw();
};

}  // namespace orvane
