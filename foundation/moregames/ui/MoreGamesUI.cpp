/*
 * Opens with its spinner on, waits for the list of games, then clones a row for each and asks for
 * its logo.
 */
#include "foundation/moregames/ui/MoreGamesUI.h"

#include "foundation/moregames/MoreGamesHandler.h"
#include "foundation/moregames/ui/MoreGamesElementUI.h"

namespace orvane {

void MoreGamesUI::Start() {
    StackedUI::Start();
    StartRoutine(SetGames());
}

Routine MoreGamesUI::SetGames() {
    AWAIT(MoreGamesHandler::Instance->FetchGames());
    // Cleared outside the loop, so an empty list stops the spinner too.
    loader = false;
    for (const MoreGameUnit& game : *MoreGamesHandler::Instance->MoreGames) {
        GetClonedSibling<MoreGamesElementUI>(gameRef)->SetData(game);
        MoreGamesHandler::Instance->DownloadLogo(game);
    }
}

}  // namespace orvane
