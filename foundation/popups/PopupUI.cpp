/*
 * Builds a pop-up from a template, slides it in and out, and holds back the chosen answer until it
 * is gone. A tap on "Yes" or "No" stores its action in onDestroyAction and starts the exit, and
 * OnDestroy runs it. The setters return the pop-up so that calls can be chained. All delays run on
 * real time.
 */
#include "foundation/popups/PopupUI.h"

#include "foundation/sound/SoundController.h"
#include "platform/engine/Input.h"
#include "platform/engine/Tween.h"
#include "platform/engine/controls/Button.h"

namespace orvane {
namespace {

// Indexed by the value of PopupType, so the order here must follow that enumeration.
constexpr std::array kPopupTemplates{"Popup",
                                     "PopupTitleOnly",
                                     "PopupDescriptionOnly",
                                     "PopupTitleAndPhrase",
                                     "PopupWithOneButton",
                                     "PopupMiniGame",
                                     "PopupSameUserConflict",
                                     "PopupDifferentUserConflict",
                                     "PopupGameUpdate",
                                     "PopupForceGameUpdate",
                                     "PopupNews",
                                     "PopupSpendMoney"};

constexpr double kPopupSlideDistance = 2000;
constexpr double kPopupSlideSeconds = 0.3;
constexpr double kPopupLingerSeconds = 0.5;
constexpr double kPopupDeafSeconds = 0.5;

}  // namespace

PopupUI* PopupUI::ShowUI(PopupType popup) {
    const QString name = kPopupTemplates[static_cast<int>(popup)];
    return InstantiateTemplate("Prefabs/UI/Popups/" + name);
}

PopupUI* PopupUI::SetData(const QString& title, const QString& message, Action yes, Action no) {
    // An empty text keeps what the template says, whereas the actions are replaced even by empty
    // ones.
    if (!title.isEmpty()) titleText = title;
    if (!message.isEmpty()) messageText = message;
    yesAction = std::move(yes);
    noAction = std::move(no);
    return this;
}

PopupUI* PopupUI::SetCurrencyData(const QString& message, const QUrl& currency, Action yes,
                                  Action no) {
    if (!message.isEmpty()) currencyImage = currency;
    return SetData({}, message, std::move(yes), std::move(no));
}

PopupUI* PopupUI::SetOnDestroyAction(Action action) {
    onDestroyAction = std::move(action);
    return this;
}

PopupUI* PopupUI::SetNonDestroyable() {
    shouldDestroyOnAnyButton = false;
    return this;
}

PopupUI* PopupUI::DestroyAfter(double delay) {
    StartRoutine(TweenMove(false, delay));
    StartRoutine(DestroyRealTime(delay + kPopupLingerSeconds));
    StartRoutine(PlaySlideOutSound(delay));
    // An exit without delay needs no watch for taps. This also ends the chain, since CheckForTap
    // itself calls back with 0.
    if (delay > 0) StartRoutine(CheckForTap(delay));
    return this;
}

PopupUI* PopupUI::ShowOnCondition(bool canShow) {
    if (!canShow) {
        SetActive(false);
        Destroy(this);
    }
    return this;
}

void PopupUI::DestroyImmediate() {
    // Closed without an answer, a question runs no action, but a notice without a "No" button
    // counts as accepted. Either way an action from SetOnDestroyAction is replaced.
    if (!answered_) onDestroyAction = OffersTwoAnswers() ? Action() : yesAction;
    orvane::DestroyImmediate(this);
}

void PopupUI::OnButtonPressed(const QString& name) {
    // Once answered, further taps during the slide out are ignored, or they could swap the action
    // and start a second exit.
    if (answered_ || (name != "Yes" && name != "No")) return;
    const Action& action = name == "Yes" ? yesAction : noAction;
    // A pop-up that stays open runs the action at once and can be pressed again.
    if (!shouldDestroyOnAnyButton) return Invoke(action);
    answered_ = true;
    onDestroyAction = action;
    DestroyAfter(0);
}

void PopupUI::Awake() { panel->setVisible(false); }

void PopupUI::Start() {
    SoundController::PlaySoundWithSource("SlideIn", "Popup");
    StartRoutine(TweenMove(true, 0));
}

void PopupUI::OnDestroy() {
    // Cleared before the action runs, because the action may open another pop-up, whose Instance
    // must not be wiped afterwards.
    Instance = nullptr;
    Invoke(onDestroyAction);
}

Routine PopupUI::TweenMove(bool isFromOrTo, double delay) {
    AWAIT(RealTimeDelay(delay));
    // With a delay of 3 seconds and a tap at 2.8, the early exit is under way when this routine
    // wakes at 3. Without the check it would start the slide again from the middle.
    if (slide > 0) co_return;  // A tap has sent it off before its time.
    panel->setVisible(true);
    const auto easing = isFromOrTo ? ease::easeOutSine : ease::easeInSine;
    const auto move = [this](double position) {
        slide = position;
        panel->setX(position * kPopupSlideDistance);
    };
    // The position runs from -1 to 0 on the way in and from 0 to 1 on the way out, so the panel
    // enters from x = -2000 and leaves towards 2000.
    AWAIT(Tween(isFromOrTo ? -1 : 0, isFromOrTo ? 0 : 1, {kPopupSlideSeconds, easing, Clock::Real},
                move));
}

Routine PopupUI::DestroyRealTime(double delay) {
    AWAIT(RealTimeDelay(delay));
    Destroy(this);
}

Routine PopupUI::PlaySlideOutSound(double delay) {
    AWAIT(RealTimeDelay(delay));
    SoundController::PlaySoundWithSource("SlideOut", "Popup");
}

Routine PopupUI::CheckForTap(double allowedTime) {
    const double end = Time::Real() + allowedTime;
    // Taps in the first half second do not count, so the one that brought the pop-up up cannot
    // send it away.
    AWAIT(RealTimeDelay(kPopupDeafSeconds));
    AWAIT(UntilOwn([end] { return Time::Real() >= end || Input::WasReleased(); }));
    // When time has run out, the exit that DestroyAfter planned takes over. A delay of half a
    // second or less always ends here.
    if (Time::Real() >= end) co_return;
    SoundController::ButtonClick();
    DestroyAfter(0);
}

bool PopupUI::OffersTwoAnswers() const {
    // Asks the buttons actually present, so a new template needs no entry here as long as its
    // refusing button is named "No".
    return std::ranges::any_of(FindInChildren<Button>(this),
                               [](const Button* button) { return button->objectName() == "No"; });
}

}  // namespace orvane
