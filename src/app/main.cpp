#include <QApplication>
#include <QProcess>
#include <QTimer>

#include "EndOnSignal.h"
#include "InterfaceFont.h"
#include "OneProgram.h"
#include "ProgramWindows.h"
#include "QtSeams.h"
#include "Unit21.h"
#include "core/BundledFiles.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "mainwindow/StartUp.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The desktop finds the program's entry and icon (orvana-timing.desktop) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvana-timing"));
    orvana::installInterfaceFont();

    orvana::SystemClock clock;
    // What every window shares is read once; a change of the language starts the program again.
    orvana::ProgramValues values = orvana::ProgramValues::read();
    const int language = values.language.value;
    orvana::QtDialogs dialogs(language);
    orvana::QtLauncher launcher(&dialogs, language);
    orvana::SystemRandom random;
    orvana::QtEventPump pump;
    // Leaves every running loop, the pauses' nested ones included. The main loop forgets an earlier
    // request when it starts, so an end asked for during start-up (the chooser, the already-running
    // question, both shown inside start-up's pauses) is remembered by the lifetime and the main loop
    // never starts.
    orvana::AppLifetime lifetime([] { QCoreApplication::exit(0); });
    // Asked to end from outside while the main window is being made (its start-up runs then), the program
    // stops the start-up and, once that has returned, ends as closing the main window would have.
    orvana::EndOnSignal endOnSignal(orvana::EndOnSignal::ending(lifetime));

    // One program per station. The signals are caught first, so that the program a second start finds
    // holding the station can always be asked to show its window. A second start ends here, before it
    // has touched a file.
    orvana::OneProgram station;
    if (station.endsAsSecondStart(dialogs, language)) return 0;

    // The pictures and documents the program brings go where it reads them, before the main window
    // loads the first of them: an installed program has them in ../share/orvana-timing/PicWovx, a build
    // folder in PicWovx beside the program. What stands there already is kept.
    const orvana::BundledFiles::CopyReport bundled = orvana::BundledFiles::copyMissing(
        orvana::BundledFiles::sourceFolders(QCoreApplication::applicationDirPath()));
    const QString bundledNotice = orvana::startup::bundledFilesNotice(bundled, language);
    if (!bundledNotice.isEmpty()) dialogs.notice(bundledNotice);

    orvana::ProgramServices services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    services.random = &random;
    services.pump = &pump;
    services.format = orvana::DateTimeFormat::fromSystem();
    services.lifetime = &lifetime;
    services.values = &values;

    int result = 0;
    {
        orvana::ProgramWindows windows(services);
        if (!lifetime.ending()) {
            // From here on a request from outside ends the program as closing the main window does.
            endOnSignal.setEnd(orvana::EndOnSignal::closing(lifetime, windows.Form21()));
            // Asked by a second start: the window comes to the front, and what it has to report above it.
            endOnSignal.setShow([&windows, &dialogs] {
                orvana::OneProgram::bringToFront(windows.Form21());
                dialogs.raiseNotices();
            });
            windows.Form21().show();
            // What start-up reported stays in view above the window it opened before.
            QTimer::singleShot(0, &app, [&dialogs] { dialogs.raiseNotices(); });
            result = app.exec();
        } else if (lifetime.endFromOutside()) {
            orvana::deleteFile(orvana::files::privatePath(orvana::files::kRunOVXim));
        }
        endOnSignal.setEnd(orvana::EndOnSignal::ending(lifetime));
        endOnSignal.setShow({});
    }
    // The new start takes the station over.
    station.release();
    if (lifetime.restartRequested()) QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    return result;
}
