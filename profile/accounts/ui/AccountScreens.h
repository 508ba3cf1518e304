#pragma once

#include "foundation/backend/ServerHandler.h"
#include "platform/engine/controls/InputField.h"

/// What the account screens have in common.
namespace orvane::account_screens {

/// A pop-up with one button.
void Tell(const QString& title, const QString& text, Action then = {});
/// Tells of a success, whose acknowledgement leads to the main menu, and counts it.
void Celebrate(const QString& title, const QString& text, const QString& event);
/// Clears the stack, so that the menu runs its daily checks for whoever is playing now.
void GoToMainMenu();
/// False, and the player is told why, for a name that cannot be used.
bool CheckName(const QString& trimmedName);

/// How a screen answers a sign-in through a provider.
struct SocialAnswers {
    const char *loginEvent, *createdEvent;
    const char* failureTitle = "REGISTRATION FAILED!";
    const char* failureText = "We were unable to register your account.";

    void operator()(ServerHandler::ResponseType result) const;
};

/// Sets `busy` until the backend answers, so that no request is made twice. The answer is given
/// even when the screen has gone meanwhile.
ServerHandler::Callback WhileBusy(QObject* screen, State<bool>& busy,
                                  ServerHandler::Callback answer);

}  // namespace orvane::account_screens
