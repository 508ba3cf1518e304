/*
 * Copies the player's counts into text each time the panel is enabled; a count made while it stays
 * open shows only at the next enabling. The three challenge lists share one index, the challenge
 * id.
 */
#include "foundation/wallet/StatsUI.h"

#include "foundation/text/StringFormatMethods.h"
#include "foundation/wallet/StatsHandler.h"
#include "progression/events/EventsHandler.h"

namespace orvane {

void StatsUI::OnEnable() {
    const PlayStatistics& stats = StatsHandler::Instance->Statistics();
    const auto format = StringFormatMethods::CommaFormatted;
    singlePlayed = format(stats.SinglePlayerPlayed);
    singleWon = format(stats.SinglePlayerWon);
    multiplayerPlayed = format(stats.MultiplayerPlayed);
    multiplayerWon = format(stats.MultiplayerWon);
    privatePlayed = format(stats.PrivatePlayed);
    privateWon = format(stats.PrivateWon);
    lanPlayed = format(stats.LanPlayed);
    lanWon = format(stats.LanWon);

    QStringList titles, played, won;
    // Ids run from 0 until the lookup gives null, so a gap in them would end the lists there.
    for (int id = 0; const ChallengePtr challenge = EventsHandler::Instance->GetChallengeInfo(id);
         ++id) {
        titles.append(challenge->Title);
        // A challenge without an entry reads as 0, and value() adds none to the map.
        played.append(QString::number(stats.EventsStats.value(id).played));
        won.append(QString::number(stats.EventsStats.value(id).won));
    }
    // The titles come last, since they make the rows.
    challengePlayed = played;
    challengeWon = won;
    challengeTitle = titles;
}

}  // namespace orvane
