#include "app/window/QuitSignals.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace orvane {

void QuitOnSignals() {
    // Next to nothing is allowed in a signal handler, so it only wakes the event loop.
    static const int wakeUp = ::eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { ::eventfd_write(wakeUp, 1); });
    }
}

}  // namespace orvane
