#pragma once

#include "foundation/moregames/MoreGameUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/Xml.h"

namespace orvane {

/// The list of the maker's other games: from the web, or else the copy that ships with the app.
class MoreGamesHandler : public Component {
public:
    static inline Ref<MoreGamesHandler> Instance;
    static constexpr const char* ThisGame = "com.quellin.Orvane";

    /// Absent until a document has been read.
    std::optional<QList<MoreGameUnit>> MoreGames;

    /// Starts the download if there is no list yet; the wait is over once there is one.
    Wait FetchGames();
    void DownloadLogo(const MoreGameUnit& game) { StartRoutine(game.FetchLogo()); }
    void DownloadIcon(const MoreGameUnit& game) { StartRoutine(game.FetchIcon()); }

protected:
    void Awake() override { Instance = this; }
    void Start() override { FetchGames(); }

private:
    Routine FetchFromServer();
    void Read(const QString& text);
    void LoadMoreGames(const XmlNode& document);
};

}  // namespace orvane
