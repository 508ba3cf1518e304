/*
 * Asks or tells the player about an account that is in use on two devices, in routines that wait
 * across frames. Insist is the shared question: it shows a pop-up until there is an answer, then
 * runs one of two actions. DifferentDeviceLinked uses it to offer a takeover, while ForcedLogout
 * only gives notice after clearing data that belonged to the account.
 */
#include "foundation/backend/ServerHandler.h"
#include "platform/engine/Scenes.h"
#include "profile/ProfileHandler.h"
#include "progression/items/ItemMultipliersHandler.h"

namespace orvane {
namespace {

constexpr int kMenuBuildIndex = 1;

void CloseOpenPopup() {
    if (PopupUI::Instance) PopupUI::Instance->DestroyImmediate();
}

}  // namespace

Routine ProfileHandler::Insist(PopupType type, QString title, QString text, Action yes, Action no) {
    const ServerHandler* server = ServerHandler::Instance;
    // Empty means unanswered. The pop-up's callbacks share ownership, so they can still write here
    // if this routine has already ended.
    const auto answer = std::make_shared<std::optional<bool>>();
    CloseOpenPopup();
    // A scene change or another notice can take the pop-up away unanswered.
    while (!*answer && server->IsAuthenticated()) {
        PopupUI* shown = PopupUI::ShowUI(type);
        if (!shown) co_return;
        // Its answer decides whose progress this device keeps, which only a tap may do.
        const Ref<PopupUI> popup = shown->RemainAtTop()->SetNoDiscards()->SetData(
            title, text, [answer] { *answer = true; }, [answer] { *answer = false; });
        // Waking says only that the pop-up is gone or the player is signed out; the loop condition
        // then decides whether to ask again.
        const Wait settled = UntilOwn([=] { return !popup || !server->IsAuthenticated(); });
        AWAIT(settled);
        Destroy(popup);
    }
    // Signing out while the question is open drops it, even if answered: neither action runs.
    if (*answer && server->IsAuthenticated()) Invoke(**answer ? yes : no);
}

Routine ProfileHandler::ForcedLogout(bool holdsThisAccount) {
    // Data of another account, or of none, stays as it is, and so does the running scene; only the
    // notice follows.
    if (holdsThisAccount) {
        LoadDefaultData();
        ItemMultipliersHandler::Reset();

        // The match that this ends may have been paused.
        Time::Scale = 1;
        Scenes::Load(kMenuBuildIndex);
        // The notice waits for the scene change, as a pop-up goes with its scene.
        AWAIT(Seconds(0.5));
    }
    CloseOpenPopup();
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
        shown->RemainAtTop()->SetData(
            "LOGGED OUT!",
            "You were logged out from this account. This account is now linked with another "
            "device.");
}

Routine ProfileHandler::DifferentDeviceLinked() {
    const Action takeOver = [] { ServerHandler::Instance->ForceLoginThisDevice(); };
    const Action leave = [this] {
        // Compared before SignOut, after which the server may no longer name this account.
        const bool holdsThisAccount = StoredUserId() == ServerHandler::Instance->UserId();
        ServerHandler::Instance->SignOut({}, false);
        if (holdsThisAccount) LoadDefaultData();
    };
    AWAIT(
        UntilOwn([] { return Scenes::ActiveIndex() == kMenuBuildIndex && !Scenes::IsLoading(); }));
    AWAIT(Seconds(0.3));
    AWAIT(Insist(PopupType::Popup, "DIFFERENT DEVICE LINKED!",
                 "Your account is linked with another device. Do you want to link your account "
                 "with this device?",
                 takeOver, leave));
}

}  // namespace orvane
