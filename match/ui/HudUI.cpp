/*
 * Places the match's overlay and routes its buttons. The offsets keep it clear of the screen's
 * unsafe edges and the ad banner, and are worked out again when the banner's height changes. The
 * player panels slide in and out through panelDrop, with the chat button following them. Presses
 * are passed on by name to the pause screen, the game, the chat or the friend request.
 */
#include "match/ui/HudUI.h"

#include "foundation/ads/AdController.h"
#include "foundation/ads/AdNetworkHandler.h"
#include "foundation/sound/SoundController.h"
#include "match/flow/GameController.h"
#include "match/seats/GamePlayProfileHandler.h"
#include "match/ui/GameChatEmoticonsHandler.h"
#include "match/ui/PauseUI.h"
#include "platform/engine/Display.h"
#include "platform/engine/Tween.h"

namespace orvane {
namespace {

constexpr double kHudSlideSeconds = 0.3;
constexpr double kHudHideSeconds = 0.5;
/// The panels have a margin of their own, which may reach under a notch.
constexpr double kHudTopMargin = 30;

}  // namespace

void HudUI::Awake() {
    Instance = this;
    chatButton->setVisible(false);
}

void HudUI::Start() {
    AdNetworkHandler::Instance->BannerHeightChangeCallback.Subscribe(this, &HudUI::SetOffset);
    // The subscription reports only later changes, so the first layout needs a call of its own.
    SetOffset();
}

void HudUI::SetOffset() {
    const Display& display = Display::Get();
    // A negative inset counts as 0, and the banner's height comes on top.
    bottomOffset = std::max(*display.safeBottom, 0.0) + AdController::Instance->GetBannerHeight();
    topOffset = display.safeTop - (display.safeTop > kHudTopMargin ? kHudTopMargin : 0);
}

void HudUI::ShowOrHidePlayerPanels(bool visible) {
    // Asking for the state the panels are already in plays no sound and restarts nothing.
    if (std::exchange(panelsVisibility, visible) == visible) return;
    SoundController::PlaySoundWithSource(visible ? "SlideIn" : "SlideOut", "Popup");
    // The old slide has to stop, or two tweens would write panelDrop at once. The new one sets out
    // from the current drop, so turning back halfway does not jump.
    slide_.Stop();
    slide_ = StartRoutine(Tween(panelDrop, visible ? 0 : kHiddenDrop,
                                {kHudSlideSeconds, ease::easeOutExpo},
                                [this](double drop) { panelDrop = drop; }));
    chatButton->setVisible(visible);
}

Routine HudUI::Hide() {
    GameController::Instance->HideAll();
    // At half a second, the wait outlasts a panel's slide of 0.3 seconds, which would be cut off
    // if the HUD were switched off sooner.
    AWAIT(Seconds(kHudHideSeconds));
    SetActive(false);
}

void HudUI::OnButtonPressed(const QString& name) {
    if (name == "Pause") PauseUI::ShowUI();
    if (name == "AutoPlay") GameController::Instance->LocalPlayer()->OnPlayButton();
    if (name == "Chat") GameChatEmoticonsHandler::Instance->OpenPanel();
    if (name.startsWith("AddFriend")) {
        // The name ends in the seat's number.
        GamePlayProfileHandler::Instance->OnAddFriendPressed(name.back().digitValue() - 1);
    }
    if (name == "Close") Destroy(this);
}

void HudUI::OnButtonDown() { SoundController::ButtonClick(); }

QString HudUI::WayOut() const {
    const GameChatEmoticonsHandler* chat = GameChatEmoticonsHandler::Instance;
    // An open chat panel is closed first; otherwise the way out is the pause screen. The chat is
    // checked for null, as it may not exist.
    return chat && chat->panel->isVisible() ? "CloseChat" : "Pause";
}

}  // namespace orvane
