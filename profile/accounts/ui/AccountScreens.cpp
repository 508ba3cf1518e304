/*
 * Gives the account screens their shared endings: pop-ups, the way back to the main menu, and the
 * handling of a server's answer. A callback wrapped by WhileBusy first frees the screen, then
 * passes the result on, for instance to SocialAnswers, which picks the pop-up.
 */
#include "profile/accounts/ui/AccountScreens.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/menu/MainMenuUI.h"
#include "foundation/menu/TitleBarUI.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/screens/ScreenManager.h"
#include "profile/accounts/NameFilter.h"

namespace orvane::account_screens {

// When no pop-up can be shown, the action is dropped and does not run.
void Tell(const QString& title, const QString& text, Action then) {
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
        shown->SetData(title, text, std::move(then));
}

// The event is logged at once, while the move to the menu waits for the pop-up's action.
void Celebrate(const QString& title, const QString& text, const QString& event) {
    Tell(title, text, GoToMainMenu);
    AnalyticsController::LogEvent(event);
}

void GoToMainMenu() {
    // A pop-up's action also runs when its whole scene goes.
    if (!MainMenuUI::Instance) return;
    MainMenuUI::ShowUI();
    TitleBarUI::ShowUI();
    ScreenManager::Instance->RemoveAllScreen();
}

// The caller trims first, since a name of blanks alone would not count as empty here. On false the
// player has already been told why.
bool CheckName(const QString& trimmedName) {
    if (trimmedName.isEmpty()) {
        Tell("INVALID NAME", "Please enter a valid name.");
    } else if (NameFilter::FindsAnything(trimmedName)) {
        Tell("INVALID NAME", "Entered name is not valid. Please use a valid name.");
    } else {
        return true;
    }
    return false;
}

void SocialAnswers::operator()(ServerHandler::ResponseType result) const {
    if (result == ServerHandler::ResponseType::Success) {
        Celebrate("LOGGED IN!", "You've successfully logged into your account.", loginEvent);
    } else if (result == ServerHandler::ResponseType::NewUser) {
        Celebrate("ACCOUNT CREATED!", "Your account has been created successfully.", createdEvent);
    } else {
        // Canceled ends here too, with the same words as a failure.
        Tell(failureTitle, failureText);
    }
}

ServerHandler::Callback WhileBusy(QObject* screen, State<bool>& busy,
                                  ServerHandler::Callback answer) {
    busy = true;
    // The flag is held by reference, so its release is tied to the screen through Guard. It comes
    // before the answer, which thus finds the screen no longer busy.
    return [release = Guard(screen, [&busy] { busy = false; }), answer](auto result) {
        release();
        answer(result);
    };
}

}  // namespace orvane::account_screens
