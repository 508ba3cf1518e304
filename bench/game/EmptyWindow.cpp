// The yardstick: a Qt Quick window with nothing in it. It prints a line at its first frame.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <iostream>

#include "bench/Usage.h"

int main(int argc, char** argv) {
    orvane::bench::AnswerUsage(argc, argv, "",
                               "An empty Qt Quick window: prints \"ready\" at its first frame.");
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)),
                     &QQuickWindow::frameSwapped, [] { std::cout << "ready" << std::endl; });
    return QGuiApplication::exec();
}
