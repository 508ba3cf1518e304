/*
 * Fills the location screen and takes the player from the Play button to the match. A press first
 * compares the balance with the entry fee, then opens the mode chooser, and the chooser's callback
 * debits the fee and loads the scene. SetLocation must come before a press, as both steps read the
 * fee through Location.
 */
#include "progression/map/ui/MapLocationUI.h"

#include "foundation/menu/MainMenuUI.h"
#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"
#include "match/ui/GameModeSelectionUI.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "progression/map/MapHandler.h"

namespace orvane {
namespace {

void RefuseLocationFee() { ShowNotEnough(Global::CurrencyType::Coins, "play this location"); }

}  // namespace

void MapLocationUI::SetLocation(MapLocation* location) {
    Location = location;
    number = location->Id + 1;
    coins = StringFormatMethods::CommaFormatted(location->Rewards.Coins);
    wins = location->WinsText();
    // The cast keeps the fraction: 2 wins of 5 give 0.4.
    progress = static_cast<double>(location->Wins) / location->WinsRequired;
    finished = location->CompleteCounter;
    entryfee = StringFormatMethods::CommaFormatted(location->EntryFee);
    frame->SetFrame(AvatarFrameHandler::Instance->GetFrame(location->Rewards.Frame));
}

void MapLocationUI::OnButtonPressed(const QString& name) {
    if (name == "Play") OnPlayPressed();
    OverlayUI::OnButtonPressed(name);
}

void MapLocationUI::OnPlayPressed() {
    // This only compares; no coins leave the balance until a mode has been chosen, so backing out
    // of the chooser costs nothing.
    if (Global::Coins < Location->EntryFee) return RefuseLocationFee();
    if (GameModeSelectionUI* shown =
            GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::AllType))
        shown->onPlayCallback = Guard(this, [this] { StartMatch(); });
}

void MapLocationUI::StartMatch() {
    // The chooser sells multiplier cards, so the coins may be gone by now.
    if (!Global::DebitCurrency(Global::CurrencyType::Coins, Location->EntryFee)) {
        return RefuseLocationFee();
    }
    // Set only once the fee is paid, so a refused start leaves the previous value alone, and
    // before the scene load is requested.
    MapHandler::PlayingLocation = Location;
    MainMenuUI::SetOfflineMatch();
    MainMenuUI::Instance->LoadMultiplayerScene();
}

}  // namespace orvane
