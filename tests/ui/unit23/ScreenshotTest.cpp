/*
 * Writes a run log of ten runs over four days as the program would, opens the run log viewer
 * through the main window, and grabs it in newest-first order. Each run becomes one log line
 * through listLine with the harness's format, so the picture shows real line layout.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "Unit23.h"
#include "core/Codes.h"
#include "core/Files.h"
#include "core/Windows1250.h"
#include "mainwindow/ListLine.h"
#include "support/MainWindowHarness.h"
#include "support/Screenshots.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

// Renders the viewer showing a run log of a few days, newest first. The picture is saved into
// ORVANA_SCREENSHOT_DIR as run-log.png when it is set; without it nothing is written.
TEST(Screenshot, RunLogViewerNewestFirst) {
    MainWindowHarness h;
    h.start();
    struct Run {
        const char16_t *surname, *firstName, *born;
        int day, hour, minute, opak, delka;
    };
    const Run runs[] = {
        {u"Dvořák", u"Petr", u"01.02.1970", 11, 9, 0, 6, 4},
        {u"Nováková", u"Jana", u"05.06.1982", 11, 10, 30, 9, 6},
        {u"Šťastný", u"Jiří", u"30.11.1955", 11, 14, 0, 0, 0},
        {u"Dvořák", u"Petr", u"01.02.1970", 12, 9, 0, 6, 4},
        {u"Horáková", u"Eva", u"12.12.1990", 12, 16, 20, 7, 5},
        {u"Nováková", u"Jana", u"05.06.1982", 12, 10, 30, 9, 6},
        {u"Dvořák", u"Petr", u"01.02.1970", 13, 9, 0, 6, 4},
        {u"Kučera", u"Tomáš", u"08.08.1978", 13, 11, 0, 8, 11},
        {u"Nováková", u"Jana", u"05.06.1982", 13, 10, 30, 9, 6},
        {u"Dvořák", u"Petr", u"01.02.1970", 14, 9, 0, 6, 4},
    };
    QString log;
    for (const Run& r : runs) {
        // The birth date is set on dnr separately, since entry takes only the names, the time and
        // the two counts; e.g. the first run is 11 March 2024 at 9:00.
        KlientTiming t = entry(QString::fromUtf16(r.surname), QString::fromUtf16(r.firstName),
                               dayCount(2024, 3, r.day, r.hour, r.minute), r.opak, r.delka);
        t.dnr.setText(QString::fromUtf16(r.born));
        log += listLine(t, h.format) + u"\r\n"_s;
    }
    // Same path and Windows-1250 CRLF form the viewer reads on opening.
    writeWholeFile(u"C:\\OrvanaTherapy\\DataTiming.txt"_s, Windows1250::encode(log));

    press(h.form(), "ZabrazStare");
    TForm23& w = h.runLogViewer();
    // Reverses the read lines, so the 14 March run comes first.
    press(w, "Nahoru");
    const QPixmap shot = w.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w.size());
    saveScreenshot(shot, u"run-log.png"_s);
}

}  // namespace
}  // namespace orvana
