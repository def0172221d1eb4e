#include <QApplication>
#include <QTimer>

#include "QtSeams.h"
#include "Unit1.h"
#include "Unit21.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    orvana::SystemClock clock;
    orvana::QtDialogs dialogs;
    orvana::QtLauncher launcher;
    orvana::SystemRandom random;
    orvana::QtEventPump pump;

    orvana::RunnerServices services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    services.random = &random;
    services.pump = &pump;
    services.format = orvana::DateTimeFormat::fromSystem();
    // Leaves every running loop, the pauses' nested ones included; asked for during start-up (before
    // the main loop runs) the request waits in the queue for the main loop.
    services.endProgram = [] {
        QCoreApplication::exit(0);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    };

    // The windows in their order; the main window's creation runs the start-up sequence.
    orvana::TForm21 mainWindow(services);
    orvana::TForm1 stationChooser(&mainWindow);
    mainWindow.Form1 = &stationChooser;

    mainWindow.show();
    return app.exec();
}
