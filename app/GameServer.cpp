/*
 * Settles the server's address in the constructor: a given one is kept as it is, otherwise a
 * server starts inside the process and supplies its own. When none can start, the address stays
 * empty and construction still succeeds.
 */
#include "app/GameServer.h"

#include "platform/device/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "server/Server.h"

namespace orvane {

GameServer::GameServer(const GameOptions& options) : url_(options.server) {
    if (!options.server.isEmpty()) return;
    // Its accounts would be lost with the folder, or shared with the game that holds it.
    if (!DataFolder::Error().isEmpty()) return;
    auto settings = server::Options::Embedded(DataFolder::File("server").toStdString());
    if (options.underTest) {
        settings.cheapPasswords = true;
        settings.clockFile = DataFolder::File("server-clock").toStdString();
        settings.calendar = [] { return Time::CalendarMillis(); };
    }
    std::string error;
    embedded_ = server::Server::Start(settings, error);
    if (embedded_) {
        url_ = QString::fromStdString(embedded_->Url());
    } else {
        Log::Error("The game's own server cannot start, so the game plays offline: " +
                   QString::fromStdString(error) + ".");
    }
}

// Defined here because the header only declares server::Server, and unique_ptr needs the whole
// type to delete it.
GameServer::~GameServer() = default;

QString GameServer::Name() const {
    return embedded_ ? "embedded" : url_.scheme() + "://" + url_.host();
}

}  // namespace orvane
