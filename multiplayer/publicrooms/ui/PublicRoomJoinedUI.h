#pragma once

#include "foundation/screens/StackedUI.h"
#include "multiplayer/publicrooms/PublicRoomData.h"
#include "multiplayer/publicrooms/ui/PublicRoomElementUI.h"

namespace orvane {

/// The public room that the player sits in: the wait, the start of its match, and its result.
class PublicRoomJoinedUI : public STACKED_UI(PublicRoomJoinedUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::PublicRoomElementUI, room)
    /// The one action; its name is "Leave", "Start", "Enter" or "Done".
    FIELD(orvane::Button, leaveButton)
    /// Markup.
    STATE(QString, buttonText)
    STATE(QString, descriptionText)
    /// Empty until there is a result.
    STATE(QString, finishedStatus)
    STATE(bool, rewardObject)
    STATE(QString, coinsText)

    static PublicRoomJoinedUI* ShowUI();
    /// Warns that the fee is not given back.
    static void ConfirmLeaving(Action leave);

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine FollowRoom();
    void OnRoomDataChanged();
    void ShowWaiting(const PublicRoomData& data);
    void ShowOverdue(const PublicRoomData& data);
    void ShowResult(const PublicRoomData& data);
    /// Without a `name` the button only tells what is going on.
    void ShowAction(const QString& label, const QString& name = {},
                    const QString& description = {});
    void Leave();

    // Gathering the members and loading the match (PublicRoomJoinedStart.cpp).
    void CheckOnlinePlayers(const PublicRoomData& data);
    void JoinChannel(const QString& name, Action onJoined);
    void BeginStart(bool changeStatus);
    void AbandonStart();
    Routine StartStartingTheGame(bool changeStatus);
    Routine JoinMatchChannel();
    Routine WaitForLatecomers();
    void SendSeats() const;
    void OnPlayerJoinedOrLeft(const QString& userId, bool joined);
    void OnLoadSceneEvent(const Json& data);

    /// The room that the match is started from.
    PublicRoomData RoomData;
    bool roomStartingInProgress = false;
    /// The screen has said its last word, and ignores the room from now on.
    bool isFinished = false;
    bool usesTransport_ = false;
    bool isLoadingScene_ = false;
    RoutineHandle starting_;
};

}  // namespace orvane
