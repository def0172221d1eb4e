#include <QApplication>
#include <QProcess>

#include "InterfaceFont.h"
#include "ProgramWindows.h"
#include "QtSeams.h"
#include "Unit21.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvana::installInterfaceFont();

    orvana::SystemClock clock;
    orvana::QtDialogs dialogs;
    orvana::QtLauncher launcher;
    orvana::SystemRandom random;
    orvana::QtEventPump pump;
    // Leaves every running loop, the pauses' nested ones included. The main loop forgets an earlier
    // request when it starts, so an end asked for during start-up (the chooser, the already-running
    // question, both shown inside start-up's pauses) is remembered by the lifetime and the main loop
    // never starts.
    orvana::AppLifetime lifetime([] { QCoreApplication::exit(0); });

    orvana::RunnerServices services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    services.random = &random;
    services.pump = &pump;
    services.format = orvana::DateTimeFormat::fromSystem();
    services.lifetime = &lifetime;

    int result = 0;
    {
        orvana::ProgramWindows windows(services);
        if (!lifetime.ending()) {
            windows.Form21().show();
            result = app.exec();
        }
    }
    if (lifetime.restartRequested()) QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    return result;
}
