#pragma once

#include "foundation/popups/PopupUI.h"
#include "foundation/screens/ScreenManager.h"

namespace orvane {

/// Tells the player why their lobby has ended, and leads back to the main menu.
inline void ShowLobbyEnding(const QString& title, const QString& reason) {
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
        shown->SetData(title, reason, [] { ScreenManager::Instance->RemoveAllScreen(); });
}

inline void ShowHostClosedPopup() { ShowLobbyEnding("GAME CLOSED", "Host has closed the game."); }

inline void ShowLobbyDisconnectedPopup() {
    ShowLobbyEnding("DISCONNECTED!", "You've been disconnected from the server.");
}

}  // namespace orvane
