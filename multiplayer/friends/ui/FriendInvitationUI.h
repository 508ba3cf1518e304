#pragma once

#include "foundation/screens/BaseUI.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// A friend's invitation, which slides in above whatever the player is doing and rejects itself
/// when it is not answered. It runs on real time, since the match below may be paused.
class FriendInvitationUI : public BASE_UI(FriendInvitationUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ProfileDisplayUI, profile)
    /// Markup.
    STATE(QString, message)
    STATE(QString, rejectText, "REJECT")
    /// 0 in its place, 1 above the screen.
    STATE(double, slide, 1)

    static FriendInvitationUI* ShowUI();

    static constexpr double kSecondsToAnswer = 10;

    /// The inviter's short profile with "I", their id, and "T", the room type. See Invitations,
    /// through which every invitation comes.
    void SetData(const Json& invitation, double secondsToAnswer = kSecondsToAnswer);
    /// Waits for an answer.
    bool IsOpen() const { return isTimerRunning; }
    QString InviterId() const { return JsonReader(data).Text("I"); }
    void Accept();
    void Reject();
    /// Gives the inviter no answer.
    void Close();
    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine TweenMove(bool isIn);

    Json data;
    double endTime = 0;
    bool isTimerRunning = false;
};

}  // namespace orvane
