#pragma once

#include "foundation/screens/BaseUI.h"
#include "foundation/widgets/Countdown.h"
#include "match/flow/GameRulesManager.h"

namespace orvane {

struct ChallengeInfo;
class MultiplayerModeSelection;

/// The hub of the app. It lies under every stacked screen, opens them, runs the daily checks and
/// loads the game scene for every match that starts from the menu.
class MainMenuUI : public BASE_UI(MainMenuUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, giftTimer)
    STATE(QString, leaderboardTimer)
    STATE(QString, version)
    STATE(bool, taskAlert)
    /// The badge of the joined public room.
    STATE(bool, publicRooomObject)
    STATE(QString, publicRoomTimer)
    STATE(bool, startingInImage)
    /// The chat service has been out of reach for a while; the transport is trying again.
    STATE(bool, offline)
    /// Stacked screens are open; the menu then keeps from showing through their fades.
    STATE(bool, covered)
    FIELD_LIST(QQuickItem, loaders)

    static MainMenuUI* ShowUI();

    void OnButtonPressed(const QString& name) override;

    /// Makes the next match one against bots on this device.
    static void SetOfflineMatch();
    /// Starts the match that the static match settings describe.
    void LoadMultiplayerScene();
    /// The time until the next server day, as the daily tasks show it.
    QString GetDailyTimerLeft() const { return dailyTimerLeft.Text(); }

    /// Goes straight to that mode's route of the multiplayer menu.
    void HandleMultiplayerMode(GameRulesManager::GameMode mode);

    /// Asks for the settings of the challenge's next match, finds its players and starts it.
    void PlayChallenge(const std::shared_ptr<ChallengeInfo>& info);

    /// Refreshes the badge of the joined public room.
    void ReceivedPublicRoomData();

protected:
    void Awake() override;
    void OnEnable() override { StartRoutine(CheckForDailyBonusDelayed()); }
    void Start() override;
    void Update() override;

private:
    // MainMenuDaily.cpp
    Routine CheckForDailyBonusDelayed();
    void CheckForDailyBonus();
    void SetCountdowns();

    // MainMenuChallenges.cpp
    /// Has the challenge screen count the match that was just played for it.
    void CheckForChallenge();

    // MainMenuOnline.cpp
    MultiplayerModeSelection* ShowMultiplayerModes();
    void CheckForRejoin();
    Routine Rejoin();

    // MainMenuMatches.cpp
    void ChooseSinglePlayerMatch();
    Routine LoadGameScene();
    /// While loading, the indicators take the place of the title bar.
    void ShowLoading(bool loading);

    // MainMenuPublicRoom.cpp
    Routine CheckForRoomData();

    Countdown dailyTimerLeft;
    Countdown leaderboardTimerLeft;
    Countdown roomTimerLeft;
    bool isCheckingBonus = false;
    RoutineHandle loadingScene_;
};

}  // namespace orvane
