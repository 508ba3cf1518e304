#pragma once

#include "foundation/popups/PopupUI.h"
#include "foundation/screens/ScreenManager.h"

namespace orvane {

/// Tells a guest that their host has gone, and leads back to the main menu.
inline void ShowHostClosedPopup() {
    PopupUI::ShowUI(PopupType::PopupWithOneButton)
        ->SetData("GAME CLOSED", "Host has closed the game.",
                  [] { ScreenManager::Instance->RemoveAllScreen(); });
}

}  // namespace orvane
