#include <QApplication>

#include "InterfaceFont.h"
#include "QtSeams.h"
#include "Unit1.h"
#include "Unit21.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvana::installInterfaceFont();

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
    // Leaves every running loop, the pauses' nested ones included. The main loop forgets an earlier
    // request when it starts, so an end asked for during start-up (the chooser, the already-running
    // question, both shown inside start-up's pauses) is remembered here and the main loop never starts.
    bool endRequested = false;
    services.endProgram = [&endRequested] {
        endRequested = true;
        QCoreApplication::exit(0);
    };

    // The windows in their order; the main window's creation runs the start-up sequence.
    orvana::TForm21 mainWindow(services);
    orvana::TForm1 stationChooser(&mainWindow);
    mainWindow.Form1 = &stationChooser;
    if (endRequested) return 0;

    mainWindow.show();
    return app.exec();
}
