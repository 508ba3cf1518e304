#pragma once

#include "foundation/screens/BaseUI.h"

namespace orvane {

/// Each value names its template under "Prefabs/UI/Popups/".
enum class PopupType {
    Popup,
    PopupTitleOnly,
    PopupDescriptionOnly,
    PopupTitleAndPhrase,
    PopupWithOneButton,
    PopupMiniGame,
    PopupSameUserConflict,
    PopupDifferentUserConflict,
    PopupGameUpdate,
    PopupForceGameUpdate,
    PopupNews,
    PopupSpendMoney,
};

/// A small panel that slides in over whatever is shown, and closes by a button, a timer or a tap.
/// It runs on real time. Its actions run half a second after the press, and outlive whoever gave
/// them: wrap them in Guard(this, ...). Its texts are markup: see RichText::Literal.
class PopupUI : public BASE_UI(PopupUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, titleText)
    STATE(QString, messageText)
    STATE(QUrl, currencyImage)
    /// 0 at rest, towards -1 while it slides in and towards 1 while it slides out.
    STATE(double, slide)
    /// Everything that slides.
    FIELD(QQuickItem, panel)

    static PopupUI* ShowUI(PopupType popup);

    /// An empty title or message keeps the template's own.
    PopupUI* SetData(const QString& title, const QString& message, Action yes = {}, Action no = {});
    PopupUI* SetCurrencyData(const QString& message, const QUrl& currency, Action yes,
                             Action no = {});
    /// A button that closes the pop-up replaces this action with its own.
    PopupUI* SetOnDestroyAction(Action action);
    /// Buttons then run their action at once and leave the pop-up open.
    PopupUI* SetNonDestroyable();
    /// Slides out after `delay` seconds, or earlier at a tap.
    PopupUI* DestroyAfter(double delay);
    PopupUI* ShowOnCondition(bool canShow);
    /// Its "No" throws something away, such as a match or the player's progress, so only a tap
    /// gives it: Escape leaves the question open.
    PopupUI* SetNoDiscards();

    /// Closes it now. A notice runs its "Yes" action; a question stays unanswered, since nobody but
    /// the player may confirm it.
    void DestroyImmediate();

    void OnButtonPressed(const QString& name) override;
    QString WayOut() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Wait RealTimeDelay(double delay) { return RealSeconds(delay); }
    Routine TweenMove(bool isFromOrTo, double delay);
    Routine DestroyRealTime(double delay);
    Routine PlaySlideOutSound(double delay);
    Routine CheckForTap(double allowedTime);
    bool OffersTwoAnswers() const;

    Action yesAction, noAction, onDestroyAction;
    bool shouldDestroyOnAnyButton = true;
    bool answered_ = false;
    bool noDiscards_ = false;
};

}  // namespace orvane
