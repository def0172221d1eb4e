// What the editor's lists show of their lines: the day list starts at its first line after every fill
// unless the editor chose a line to show, and the timing list shows its lines whole, to their end.

#include <gtest/gtest.h>

#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <cmath>

#include "EditorHarness.h"
#include "core/Files.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;
namespace St = SettingsStore;

bool inView(QAbstractItemView& list, int row) {
    return list.viewport()->rect().contains(list.visualRect(list.model()->index(row, 0)));
}

void scrollToEnd(QAbstractItemView& list) {
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    ASSERT_FALSE(inView(list, 0)) << "the list is too short to scroll";
}

TEST(EditorLists, TheDayListShowsItsFirstLineAfterEveryFill) {
    EditorHarness e;
    e.start();
    e.open();
    QAbstractItemView& days = *e.list("Seznamprehled");
    EXPECT_TRUE(inView(days, 0));

    // Another day: its first slot, 0:00, is in view whatever part of today the user looked at.
    scrollToEnd(days);
    e.pick("DnyPozadd", 1);
    EXPECT_EQ(days.model()->index(0, 0).data().toString(), u"0:00"_s);
    EXPECT_TRUE(inView(days, 0));

    // The same day again, the lines unchanged: still a new fill.
    scrollToEnd(days);
    e.pick("DnyPozadd", 2);
    scrollToEnd(days);
    e.pick("DnyPozadd", 1);
    EXPECT_TRUE(inView(days, 0));

    // The editor closed and opened again: today's first slot to come.
    scrollToEnd(days);
    e.click("Konec");
    e.open();
    EXPECT_EQ(e.group("DnyPozadd")->itemIndex(), 0);
    EXPECT_TRUE(inView(days, 0));
}

TEST(EditorLists, TheSlotChosenForASaveStaysInView) {
    EditorHarness e;
    e.openTheClient();
    e.pick("DnyPozadd", 1);
    e.clickSlot(130);  // 21:40, far below the first line
    e.pick("TKazdyden", 7);
    e.pick("DelkaDokud", 2);
    e.click("Zapsat");
    ASSERT_TRUE(e.h.dialogs.errors.isEmpty()) << show(e.h.dialogs.errors.join(u'\n'));
    QAbstractItemView& days = *e.list("Seznamprehled");
    EXPECT_EQ(days.currentIndex().row(), 130);
    EXPECT_TRUE(days.model()->index(130, 0).data().toString().contains(u"Horáková"_s));
    EXPECT_TRUE(inView(days, 130));
}

// The rightmost column of a rendering that differs from its background (the colour of its right edge
// when the line ends short of it).
int inkRight(const QImage& row, QRgb paper) {
    for (int x = row.width() - 1; x >= 0; --x)
        for (int y = 0; y < row.height(); ++y)
            if (row.pixel(x, y) != paper) return x;
    return -1;
}

// The two longest timings differ only in their last field, the duration. With the list scrolled to its
// right end both lines end inside the list, and their ends differ: nothing is cut off or replaced by
// "…", in a list that measures one line for all (uniform rows) or each line.
TEST(EditorLists, TheTimingListShowsItsLongestLinesToTheirEnd) {
    EditorHarness e;
    const double tomorrow = std::trunc(e.h.clock.now()) + 1;
    const QString surname = u"Řezníček-Žďárský-Hradecký-Pošumavský"_s;
    const QString firstName = u"Bohumila Svatopluka Ludmila Jiřina"_s;
    createFolder(u"C:\\ZivUrIzo9"_s);
    writeTable(
        kEnteredTimings,
        {clientEntry(u"Aš"_s, u"Eva"_s, u"1.1.1990"_s, {}, {}, {}, tomorrow + 50 / 144.0, 0, 0, 300),
         clientEntry(surname, firstName, u"30.12.1955"_s, {}, {}, {}, tomorrow + 60 / 144.0, 7, 4, 300),
         clientEntry(surname, firstName, u"30.12.1955"_s, {}, {}, {}, tomorrow + 60 / 144.0, 7, 9, 300)});
    e.start();
    e.open();
    auto& timings = *static_cast<QListView*>(e.list("SeznamprehlKr"));
    ASSERT_TRUE(timings.uniformItemSizes());
    const QStringList lines = e.lines("SeznamprehlKr");
    ASSERT_EQ(lines.size(), 3);
    const int first = lines.indexOf(lines.filter(surname).value(0));
    ASSERT_GE(first, 0);

    QCoreApplication::processEvents();  // the list lays its lines out once its events are processed
    timings.horizontalScrollBar()->setValue(timings.horizontalScrollBar()->maximum());
    ASSERT_GT(timings.horizontalScrollBar()->maximum(), 0) << "the longest line fits without scrolling";
    const auto rowImage = [&](int row) {
        const QRect place = timings.visualRect(timings.model()->index(row, 0));
        return timings.viewport()
            ->grab(QRect(0, place.y(), timings.viewport()->width(), place.height()))
            .toImage();
    };
    const QImage a = rowImage(first);
    const QImage b = rowImage(first + 1);
    const QRgb paper = a.pixel(a.width() - 1, a.height() / 2);
    const int endA = inkRight(a, paper);
    const int endB = inkRight(b, paper);
    EXPECT_GT(endA, 0);
    EXPECT_LT(endA, a.width() - 2) << "the line runs past the end of the scroll";
    EXPECT_LT(endB, b.width() - 2) << "the line runs past the end of the scroll";
    const int from = std::min(endA, endB) - 30;
    bool differs = false;
    for (int x = std::max(0, from); x < a.width() && !differs; ++x)
        for (int y = 0; y < a.height() && !differs; ++y) differs = a.pixel(x, y) != b.pixel(x, y);
    EXPECT_TRUE(differs) << "the lines' ends look alike: their durations are not shown";
}

}  // namespace
}  // namespace orvana
