/*
 * Makes the application before the signal handling and the command line, which both need it, and
 * returns the status with which the window's run ends.
 */
#include <QGuiApplication>

#include "app/window/GameWindow.h"
#include "app/window/QuitSignals.h"
#include "platform/engine/Stage.h"

int main(int argc, char** argv) {
    orvane::Stage::PrepareRendering();
    const auto application = orvane::StartApplication(argc, argv, "orvane");
    QGuiApplication::setDesktopFileName("orvane");
    orvane::QuitOnSignals();

    QCommandLineParser parser;
    parser.setApplicationDescription("Orvane, a ten-card rummy.");
    return orvane::GameWindow(orvane::GameOptions::Parse(parser)).Run();
}
