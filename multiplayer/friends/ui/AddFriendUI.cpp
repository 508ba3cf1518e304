/*
 * Looks up a typed user id through the transport and, on confirmation, follows and stores that
 * friend. The answer arrives as an event, so loader and isFound carry the state between request
 * and reply. Confirming just closes the screen; the adding itself runs from OnDestroy.
 */
#include "multiplayer/friends/ui/AddFriendUI.h"

#include "foundation/popups/PopupUI.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/FriendsList.h"

namespace orvane {
namespace {

constexpr double kSecondsForSearchedPlayer = 5;

}  // namespace

void AddFriendUI::Start() {
    StackedUI::Start();
    MultiplayerHandler::OnUserDetailsEvent.Subscribe(this, &AddFriendUI::OnUserDetailsEvent);
    userId->OnSubmit.Subscribe(this, &AddFriendUI::Search);
}

void AddFriendUI::OnButtonPressed(const QString& name) {
    if (name == "Search") Search();
    if (name == "Confirm") {
        onDestroyAction = [this] { AddConfirmed(); };
        Close();
    }
    StackedUI::OnButtonPressed(name);
}

void AddFriendUI::Search() {
    if (loader || isFound) return;
    const QString typed = userId->text->trimmed();
    if (typed.isEmpty()) {
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
            shown->SetData("INVALID USER ID", "Please enter a valid User ID.");
        return;
    }
    loader = true;
    MultiplayerHandler::Instance->AskUserDetails(typed);
    // Lets the player search again when no answer has come; a late answer is still accepted.
    After(Seconds(kSecondsForSearchedPlayer), [this] { loader = false; });
}

void AddFriendUI::OnUserDetailsEvent(const Json& data) {
    const QString sender = JsonReader(data).Text("I");
    // An answer counts only while the field still holds the id it is about, compared trimmed as in
    // Search.
    if (!IsActive() || sender != userId->text->trimmed()) return;
    userID = sender;
    loader = false;
    isFound = true;
    profile->SetProfile(ProfileInfo::FromShortDictionary(data));
}

void AddFriendUI::AddConfirmed() const {
    FriendsList::Follow({userID});
    FriendsList::Add(userID);
}

}  // namespace orvane
