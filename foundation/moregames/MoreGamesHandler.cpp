/*
 * Loads a list of games from a web page and lets several screens wait for the same result.
 * FetchGames starts the download, Read and LoadMoreGames turn the text into MoreGames, and the
 * waits end as soon as that holds a value.
 */
#include "foundation/moregames/MoreGamesHandler.h"

#include "foundation/BuildSettings.h"
#include "platform/device/Http.h"
#include "platform/engine/Resources.h"

namespace orvane {

Wait MoreGamesHandler::FetchGames() {
    if (!MoreGames) StartRoutine(FetchFromServer());
    return UntilOwn([this] { return MoreGames.has_value(); });
}

Routine MoreGamesHandler::FetchFromServer() {
    auto download = http::Get(build_settings::WebPage("MoreGames.xml"));
    AWAIT(download);
    const HttpResponse& response = download.Result();
    Read(response.Ok() ? response.Text() : resources::ReadText("Files/MoreGames").value());
}

void MoreGamesHandler::Read(const QString& text) {
    if (const auto document = XmlNode::Parse(text)) LoadMoreGames(*document);
}

void MoreGamesHandler::LoadMoreGames(const XmlNode& document) {
    // Each game costs two rows and two downloads.
    constexpr int kMostGames = 50, kLongestName = 200;
    // Filled before the loop, so a document without games still gives an empty list, which ends
    // the waits.
    MoreGames.emplace();
    for (const XmlNode& entry : document.SelectAll("root/MoreGames/Game")) {
        if (MoreGames->size() == kMostGames) break;
        const MoreGameUnit game{.name = entry.Text("Title").left(kLongestName),
                                .id = entry.Text("Id"),
                                .logoUrl = entry.Text("ImageUrl"),
                                .iconUrl = entry.Text("IconUrl"),
                                .link = entry.Text("AndroidLink")};
        // An entry without a store link, or for this very game, is left out and does not use up
        // one of the 50 places.
        if (!game.link.isEmpty() && game.id != ThisGame) MoreGames->append(game);
    }
}

}  // namespace orvane
