/*
 * Waits for the list of games, then clones one row of the template for each game and asks for its
 * icon, not its logo.
 */
#include "foundation/moregames/ui/MoreGamesSubUI.h"

#include "foundation/moregames/MoreGamesHandler.h"
#include "foundation/moregames/ui/MoreGamesElementUI.h"

namespace orvane {

Routine MoreGamesSubUI::SetGames() {
    AWAIT(MoreGamesHandler::Instance->FetchGames());
    for (const MoreGameUnit& game : *MoreGamesHandler::Instance->MoreGames) {
        GetClonedSibling<MoreGamesElementUI>(gameRef)->SetData(game);
        MoreGamesHandler::Instance->DownloadIcon(game);
    }
}

}  // namespace orvane
