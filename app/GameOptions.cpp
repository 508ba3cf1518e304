#include "app/GameOptions.h"

#include <QDir>
#include <QUrl>
#include <cstdio>

#include "platform/device/Network.h"

namespace orvane {

GameOptions GameOptions::Parse(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addOption({"server", "Play on this server instead of a private one.", "URL"});
    parser.addOption({"data-dir", "Keep saves and settings in this folder.", "DIR"});
    parser.addPositionalArgument("LINK", "An invitation link to open.", "[LINK]");
    parser.process(*QCoreApplication::instance());

    if (parser.positionalArguments().size() > 1) ExitWithError("Give at most one link.");
    const QUrl server(parser.value("server"), QUrl::StrictMode);
    if (parser.isSet("server") && !IsWebAddress(server)) {
        ExitWithError("--server takes an address such as http://host:port.");
    }
    return {.server = parser.value("server"),
            .dataDir = parser.value("data-dir"),
            .link = parser.positionalArguments().value(0)};
}

namespace {

QStringList& FoldersToRemove() {
    static QStringList folders;
    return folders;
}

}  // namespace

void ExitWithError(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
    for (const QString& folder : FoldersToRemove()) QDir(folder).removeRecursively();
    std::_Exit(1);
}

void RemoveOnExitWithError(const QString& folder) { FoldersToRemove().append(folder); }

}  // namespace orvane
