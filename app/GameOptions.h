#pragma once

#include <QCommandLineParser>

namespace orvane {

/// What the command line tells the game.
struct GameOptions {
    /// Empty: the game runs a server of its own.
    QString server;
    /// Empty: the user's standard data folder.
    QString dataDir;
    /// The invitation link that the game was opened with, if any.
    QString link;
    /// The game's own server then hashes passwords cheaply, and adds to its date the seconds that
    /// the file "server-clock" in the data folder holds.
    bool underTest = false;

    /// Adds the game's options to the parser and reads the command line. For --help or --version,
    /// or with a message for a bad option, it ends the program.
    static GameOptions Parse(QCommandLineParser& parser);
};

/// The program's application, named and with the game's version. A command line that asks only
/// for the usage or the version gets a plain QCoreApplication, since those need no display.
std::unique_ptr<QCoreApplication> StartApplication(int& argc, char** argv, const QString& name);

/// Reports why the program cannot start, and ends it.
[[noreturn]] void ExitWithError(const QString& message);

/// Has ExitWithError, which runs no destructors, remove this folder of the program's own first.
void RemoveOnExitWithError(const QString& folder);

}  // namespace orvane
