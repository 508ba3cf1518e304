/*
 * Turns the command line into GameOptions, creates the Qt application and ends the program when it
 * cannot start. StartApplication comes first, since Parse processes the arguments that the
 * application instance holds. Both report a bad start through ExitWithError, which deletes the
 * folders gathered by RemoveOnExitWithError before the process ends.
 */
#include "app/GameOptions.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/config/RemoteConfigHandler.h"
#include "platform/device/Network.h"

namespace orvane {

GameOptions GameOptions::Parse(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"server", "Play on this server instead of a private one.", "URL"});
    parser.addOption({"data-dir", "Keep saves and settings in this folder.", "DIR"});
    parser.addPositionalArgument("LINK", "An invitation link to open.", "[LINK]");
    parser.process(*QCoreApplication::instance());

    if (parser.positionalArguments().size() > 1) ExitWithError("Give at most one link.");
    const QUrl server(parser.value("server"), QUrl::StrictMode);
    // An absent option has an empty value, which means a private server, so only an option that
    // was given is checked.
    if (parser.isSet("server") && !IsWebAddress(server)) {
        ExitWithError("--server takes an address such as http://host:port.");
    }
    return {.server = parser.value("server"),
            .dataDir = parser.value("data-dir"),
            .link = parser.positionalArguments().value(0)};
}

namespace {

/// Outside a login session (su, a service, a container) there is no runtime folder. Qt then makes
/// the same one in the temporary folder, but says so to the player in words of its own.
void ProvideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const passwd* user = ::getpwuid(::geteuid());
    if (!user) return;
    // For a user named player and the temporary folder /tmp this gives /tmp/runtime-player.
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/runtime-" + user->pw_name;
    if (::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST) {
        qputenv("XDG_RUNTIME_DIR", folder);
    }
}

}  // namespace

std::unique_ptr<QCoreApplication> StartApplication(int& argc, char** argv, const QString& name) {
    const auto has = [&](std::initializer_list<const char*> options) {
        for (int i = 1; i < argc; ++i) {
            for (const char* option : options) {
                if (std::strcmp(argv[i], option) == 0) return true;
            }
        }
        return false;
    };
    // Set before any application exists, because ExitWithError prints this name and can already be
    // called by the display check below.
    QCoreApplication::setApplicationName(name);
    std::unique_ptr<QCoreApplication> application;
    // The options of QCommandLineParser's addHelpOption and addVersionOption.
    if (has({"-h", "-?", "--help", "--help-all", "-v", "--version"})) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        // Qt would end the program with a long account of its plugins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !has({"-platform"}) &&
            qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            ExitWithError("There is no display to show the game on: start it on a desktop.");
        }
        // Qt looks for the runtime folder while QGuiApplication is constructed, so the variable
        // has to be in place before that.
        ProvideRuntimeFolder();
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    // QCommandLineParser prints this for --version, so it has to be set before Parse runs.
    QCoreApplication::setApplicationVersion(RemoteConfigHandler::GameVersion);
    return application;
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
    // Skips atexit handlers and static destructors as well; the message is out already, since
    // stderr is not buffered.
    std::_Exit(1);
}

// The path must not be empty, since QDir takes an empty path for the working directory.
void RemoveOnExitWithError(const QString& folder) { FoldersToRemove().append(folder); }

}  // namespace orvane
