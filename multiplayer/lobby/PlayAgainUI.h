#pragma once

#include "foundation/popups/PopupUI.h"
#include "foundation/screens/StackedUI.h"
#include "multiplayer/lobby/SeatLineupUI.h"

namespace orvane {

/// Waits until every person of the last match wants another, and then starts it.
class PlayAgainUI : public STACKED_UI(PlayAgainUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, statusText)
    STATE(bool, isWaiting, true)
    FIELD(orvane::SeatLineupUI, lineup)

    static PlayAgainUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Multiplayer/PlayAgain"); }

    /// Counts the votes again.
    void UpdateReadyStatus();
    /// Gives the rematch up and goes back to the menu.
    void OnClosePressed();
    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override { Invoke(onDestroyAction); }

private:
    Routine WaitForPlayers();
    Routine ShowWaiting();
    bool HasLostPlayer();
    void ShowPlayersLeft();
    void AllReady();
    Routine SendLoadSceneCommand();
    void LoadScene(const Json& data);
    void CloseThenLoad(const QString& scene, const QString& outcome);

    Action onDestroyAction;
    Ref<PopupUI> playersLeft_;
    /// Since when each person who has left the room has been away, in real time.
    QMap<QString, double> awaySince_;
};

}  // namespace orvane
