// Shows the client card of a started program on a real display with the real message boxes, for trying
// it by hand or with xdotool: prepared as the editor's New prepares it, in English, over a temporary drive
// root that goes when the tool ends.
// Usage: DISPLAY=:<n> orvana-card-by-hand [<seconds> [<screenshot folder>]]
// It ends after <seconds> (default 60). With a screenshot folder, the whole screen is saved there as
// card-screen.png twice a second.

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "CardHarness.h"
#include "QtSeams.h"

int main(int argc, char** argv) {
    using namespace orvana;
    using namespace orvana::test;
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    if (argc > 3 || seconds <= 0) {
        std::fprintf(stderr, "usage: orvana-card-by-hand [<seconds> [<screenshot folder>]]\n");
        return 2;
    }
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    CardHarness c;
    c.card().hide();
    QtDialogs dialogs;
    ProgramServices services = c.h.services();
    services.dialogs = &dialogs;
    TForm2 card(services, c.h.form().station());
    card.Language();
    QTimer screen;
    QObject::connect(&screen, &QTimer::timeout, [&] {
        if (QScreen* s = QGuiApplication::primaryScreen())
            s->grabWindow(0).save(QDir(dir).filePath(QStringLiteral("card-screen.png")));
    });
    if (!dir.isEmpty()) screen.start(500);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 0;
}
