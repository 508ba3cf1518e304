/*
 * Shows one invitation with a countdown and passes the player's answer to the transport. SetData
 * starts the timer, and Update rejects once time runs out or the inviter is no longer welcome.
 * While isTimerRunning is set, the invitation still awaits the player; Close clears it, so a later
 * OnDestroy sends no second rejection. After sliding out, the pop-up destroys itself and has
 * Invitations bring up the next one.
 */
#include "multiplayer/friends/ui/FriendInvitationUI.h"

#include <cmath>

#include "foundation/popups/PopupUI.h"
#include "foundation/sound/SoundController.h"
#include "match/flow/GameController.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/Invitations.h"
#include "platform/engine/Tween.h"

namespace orvane {
namespace {

constexpr double kInvitationSlideSeconds = 0.2;

QString InvitationSentence(const QString& name, const QString& roomType) {
    using Online = MultiplayerDataController;
    const auto gold = [](const QString& text) { return "<color=#E2CF71>" + text + "</color>"; };
    return gold(name) + " has invited you to play " + gold(Online::GetGameMode(roomType)) + " - " +
           gold(Online::GetGameType(roomType)) + " - " + gold(Online::GetTeamType(roomType)) +
           " game.";
}

}  // namespace

FriendInvitationUI* FriendInvitationUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/FriendInvitation");
}

void FriendInvitationUI::SetData(const Json& invitation, double secondsToAnswer) {
    isTimerRunning = true;
    endTime = Time::Real() + secondsToAnswer;
    data = invitation;

    ProfileInfo inviter = ProfileInfo::FromShortDictionary(data).value_or(ProfileInfo());
    // The name goes into a sentence with color tags, where angle brackets could act as markup:
    // "<b>Ann" becomes "bAnn".
    inviter.name.remove('<').remove('>');
    message = InvitationSentence(inviter.name, JsonReader(data).Text("T"));
    profile->SetProfile(inviter);
}

void FriendInvitationUI::Start() {
    SoundController::PlaySoundWithSource("SlideIn", "Popup");
    StartRoutine(TweenMove(true));
    RemainAtTop();
}

void FriendInvitationUI::Update() {
    if (!isTimerRunning) return;
    const double remaining = endTime - Time::Real();
    // A stranger's is withdrawn at the deal, or when the player blocks the inviter.
    if (remaining < 0 || !Invitations::IsWelcome(InviterId())) return Reject();
    // Rounded up, so 9.2 seconds left reads "REJECT (10s)".
    rejectText = QString("REJECT (%1s)").arg(std::ceil(remaining));
}

/// A change of scene takes the pop-up along, and the host would hold the seat for ever.
void FriendInvitationUI::OnDestroy() {
    if (isTimerRunning) MultiplayerHandler::Instance->RejectInvite(InviterId());
}

void FriendInvitationUI::OnButtonPressed(const QString& name) {
    if (name == "Accept") Accept();
    if (name == "Reject") Reject();
    if (name == "Close") Close();
}

void FriendInvitationUI::Accept() {
    // Stops the timer first, so that neither Update nor OnDestroy rejects the invitation while the
    // question below is open.
    Close();
    // The actions hold copies of the inviter and the invitation, since this pop-up destroys itself
    // after its slide, which may be before the player answers the question.
    const Action accept = [inviter = InviterId(), invitation = data] {
        MultiplayerHandler::Instance->AcceptInvite(inviter, invitation);
    };
    if (!GameController::Instance) return accept();

    const Action reject = [inviter = InviterId()] {
        MultiplayerHandler::Instance->RejectInvite(inviter);
    };
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
        shown
            ->SetData("JOIN OTHER GAME?",
                      "Are you sure you want to exit current game and accept the invitation?",
                      accept, reject)
            ->SetOnDestroyAction(reject);
}

void FriendInvitationUI::Reject() {
    // Clears isTimerRunning before the rejection goes out, so Update cannot reject again during
    // the slide.
    Close();
    MultiplayerHandler::Instance->RejectInvite(InviterId());
}

void FriendInvitationUI::Close() {
    isTimerRunning = false;
    rejectText = "REJECT";
    setEnabled(false);
    StartRoutine(TweenMove(false));
}

Routine FriendInvitationUI::TweenMove(bool isIn) {
    const Timing timing{kInvitationSlideSeconds, isIn ? ease::easeOutSine : ease::easeInSine,
                        Clock::Real};
    AWAIT(Tween(slide, isIn ? 0 : 1, timing, [this](double value) { slide = value; }));
    if (isIn) co_return;
    Destroy(this);
    // ShowNext does nothing while a pop-up is open, so it is called at the end of the exit slide,
    // not from Close.
    Invitations::ShowNext();
}

}  // namespace orvane
