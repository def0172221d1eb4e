// The schedule editor as the user works it: opened by the main window's Pridat, a client opened, a day,
// a slot, a repetition and a duration picked, saved, changed, put back and deleted, with what the files,
// the editor's lists and the main window's list show after each step.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>
#include <QStyle>
#include <cmath>

#include "EditorHarness.h"
#include "core/Files.h"
#include "core/Settings.h"
#include "editor/WindowLayout.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;
namespace St = SettingsStore;

QString english(int number) { return FATisk(number, kLanguageEnglish); }

TEST(EditorWindow, PridatOpensItPreparedForToday) {
    EditorHarness e;
    e.start();
    // Once the editor exists the second short wait is 200 ms.
    EXPECT_EQ(e.h.values.Slower2(), Settings::kSlower2OnceTheEditorExists);
    EXPECT_FALSE(e.editor().isVisible());

    e.open();
    EXPECT_TRUE(e.editor().isVisible());
    EXPECT_FALSE(child<QPushButton>(e.h.form(), "Pridat")->isHidden());
    EXPECT_EQ(e.editor().windowTitle(), u"Data management"_s);
    EXPECT_EQ(e.button("Otevrit")->text(), u"Open"_s);
    EXPECT_EQ(e.button("Zapsat")->text(), u"Save"_s);
    EXPECT_EQ(e.button("DeleteAll")->text(), u"Delete all (PC)"_s);
    EXPECT_EQ(e.button("Upravit")->text(), u"Upravit"_s);
    EXPECT_EQ(e.button("ClearKlient")->text(), u"X"_s);
    EXPECT_EQ(child<QLabel>(e.editor(), "Pocetzazn_popis")->text(), u"The number of records:"_s);
    EXPECT_EQ(e.group("TKazdyden")->title(), u"Repetition"_s);
    EXPECT_EQ(e.group("DelkaDokud")->title(), u"Length of repetition"_s);

    // Today and the next 30 days, today chosen; "---" and no duration; 10:00 leaves 60 past slots out.
    EXPECT_EQ(e.group("DnyPozadd")->count(), 31);
    EXPECT_EQ(e.group("DnyPozadd")->itemIndex(), 0);
    const QString today = e.h.format.dateText(e.h.clock.now());
    EXPECT_EQ(e.group("DnyPozadd")->itemText(0), today + u" Thursday"_s);
    EXPECT_EQ(e.edit("DnyzobrazPopis")->text(), u"        "_s + today);
    EXPECT_EQ(e.group("TKazdyden")->count(), 14);
    EXPECT_EQ(e.group("TKazdyden")->itemIndex(), 0);
    EXPECT_EQ(e.group("DelkaDokud")->count(), 0);
    EXPECT_EQ(e.lines("Seznamprehled").size(), 144 - 61);
    EXPECT_EQ(e.editor().editor().state().PcUmazlych, 61);
    // Only on a secondary station, with the e-mail hand-off or cloud mode switched on.
    for (const char* hidden : {"Novy", "ZkouskaEMail", "PrepnoutCloud"})
        EXPECT_TRUE(e.button(hidden)->isHidden()) << hidden;
    EXPECT_EQ(e.editor().focusWidget(), e.button("Otevrit"));
}

TEST(EditorWindow, TheMainPathFromAClientToItsRunsAndBack) {
    EditorHarness e;
    e.start();
    e.open();
    const double today = std::trunc(e.h.clock.now());

    e.openClient(u"Horáková"_s, u"Jana"_s, u"12.04.1985"_s);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Horáková"_s);
    EXPECT_EQ(e.edit("Jmeno")->text(), u"Jana"_s);
    EXPECT_EQ(e.edit("Datum_Naroz")->text(), u"12.04.1985"_s);
    EXPECT_EQ(e.edit("Telefon")->text(), u"+420777123456"_s);
    EXPECT_EQ(e.edit("Email")->text(), u"client@example.cz"_s);
    EXPECT_TRUE(e.button("Otevrit")->isVisible());

    // Tomorrow, 09:00, every day for a week.
    e.pick("DnyPozadd", 1);
    EXPECT_EQ(e.lines("Seznamprehled").size(), 144);
    e.clickSlot(54);
    e.pick("TKazdyden", 7);
    EXPECT_EQ(e.group("DelkaDokud")->items().first(), english(2072));  // "2 Days" first after "1 day"
    e.pick("DelkaDokud", 2);                                           // "1 Week"
    e.click("Zapsat");
    ASSERT_TRUE(e.h.dialogs.errors.isEmpty()) << show(e.h.dialogs.errors.join(u'\n'));
    ASSERT_TRUE(e.h.dialogs.messages.isEmpty()) << show(e.h.dialogs.messages.join(u'\n'));

    ScheduleTable entered = EditorHarness::entered();
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered[1].pp.text(), u"Horáková"_s);
    EXPECT_DOUBLE_EQ(entered[1].POZDAT, today + 1 + 54.0 / 144);
    EXPECT_EQ(entered[1].opak, 7);
    EXPECT_EQ(entered[1].delka, 5);
    EXPECT_GE(entered[1].pom, 345);  // no results file: the longest range
    EXPECT_LE(entered[1].pom, 417);
    // The runs: in the day overview at 09:00 (the slot still chosen), in the timing list and in the
    // main window's list.
    EXPECT_TRUE(e.lines("Seznamprehled")[54].contains(u"Horáková.Jana.85/"_s))
        << show(e.lines("Seznamprehled")[54]);
    EXPECT_EQ(e.list("Seznamprehled")->currentIndex().row(), 54);
    ASSERT_EQ(e.lines("SeznamprehlKr").size(), 1);
    EXPECT_TRUE(e.lines("SeznamprehlKr")[0].startsWith(u"Horáková     Jana     12.04.1985     "_s))
        << show(e.lines("SeznamprehlKr")[0]);
    EXPECT_EQ(e.edit("Pocetzazn")->text(), u"1"_s);
    const QStringList runs = e.mainWindowRuns();
    EXPECT_GE(runs.size(), 7);
    EXPECT_TRUE(runs.first().contains(u"Horáková"_s)) << show(runs.first());

    // Upravit takes the timing out: its choices come back, the file and the lists lose it.
    e.clickLine("SeznamprehlKr", 0);
    e.click("Upravit");
    EXPECT_EQ(e.h.dialogs.messages, QStringList{english(2089)});
    EXPECT_EQ(e.group("TKazdyden")->itemIndex(), 7);
    EXPECT_EQ(e.group("DelkaDokud")->itemIndex(), 2);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Horáková"_s);
    EXPECT_EQ(EditorHarness::entered().count(), 0);
    EXPECT_TRUE(e.lines("SeznamprehlKr").isEmpty());
    EXPECT_TRUE(e.mainWindowRuns().isEmpty());
    EXPECT_EQ(e.editor().focusWidget(), e.list("Seznamprehled"));

    // Saved again two days from now at 10:00.
    e.pick("DnyPozadd", 2);
    e.clickSlot(60);
    e.click("Zapsat");
    entered = EditorHarness::entered();
    ASSERT_EQ(entered.count(), 1);
    EXPECT_DOUBLE_EQ(entered[1].POZDAT, today + 2 + 60.0 / 144);
    EXPECT_EQ(entered[1].delka, 5);
    EXPECT_FALSE(e.editor().editor().takenOutTiming());

    // Taken out again and the editor closed: asked, Yes puts it back as it was.
    e.clickLine("SeznamprehlKr", 0);
    e.click("Upravit");
    EXPECT_EQ(EditorHarness::entered().count(), 0);
    e.h.dialogs.answers = {true};
    e.click("Konec");
    ASSERT_EQ(e.h.dialogs.confirmations.size(), 1);
    EXPECT_FALSE(e.editor().isVisible());
    entered = EditorHarness::entered();
    ASSERT_EQ(entered.count(), 1);
    EXPECT_DOUBLE_EQ(entered[1].POZDAT, today + 2 + 60.0 / 144);
    EXPECT_EQ(e.mainWindowRuns().size(), runs.size());

    // Opened again: the client is still there; the timing is deleted after Yes.
    e.open();
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Horáková"_s);
    EXPECT_EQ(e.group("DnyPozadd")->itemIndex(), 0);
    EXPECT_EQ(e.group("TKazdyden")->itemIndex(), 0);
    e.clickLine("SeznamprehlKr", 0);
    e.h.dialogs.answers = {true};
    e.click("DeleteKr1");
    EXPECT_EQ(e.h.dialogs.confirmations.last(), english(2040));
    EXPECT_EQ(EditorHarness::entered().count(), 0);
    EXPECT_TRUE(e.lines("SeznamprehlKr").isEmpty());
    EXPECT_EQ(e.edit("Pocetzazn")->text(), u"0"_s);
    EXPECT_TRUE(e.mainWindowRuns().isEmpty());
    EXPECT_TRUE(e.h.dialogs.errors.isEmpty()) << show(e.h.dialogs.errors.join(u'\n'));
}

// Save pressed while the main window's refresh is in one of its pauses: the save waits for the refresh
// and then runs, from the event loop, once.
TEST(EditorWindow, ASaveAskedForDuringARefreshRunsAfterIt) {
    EditorHarness e;
    e.openTheClient();
    e.pick("DnyPozadd", 1);
    e.clickSlot(54);
    int enteredDuringRefresh = -1;
    bool refreshRunning = false;
    const auto click = actAfter(e.h.pump, 50, [&] {
        refreshRunning = e.h.form().runner().NaCtiDataBusy();
        e.click("Zapsat");
        enteredDuringRefresh = EditorHarness::entered().count();
    });
    // The overwrite check box changed: the main window refreshes.
    e.h.form().station().setPrepisShodne(!e.h.form().station().PrepisShodne());
    EXPECT_TRUE(refreshRunning);
    EXPECT_EQ(enteredDuringRefresh, 0);
    EXPECT_EQ(EditorHarness::entered().count(), 0);
    e.h.pump.run(10);
    EXPECT_EQ(EditorHarness::entered().count(), 1);
    EXPECT_TRUE(e.lines("Seznamprehled")[54].contains(u"Horáková.Jana.85/"_s));
    e.h.pump.run(1000);
    EXPECT_EQ(EditorHarness::entered().count(), 1);
    EXPECT_TRUE(e.h.dialogs.errors.isEmpty()) << show(e.h.dialogs.errors.join(u'\n'));
}

TEST(EditorWindow, TheTimingListClickRulesThroughTheMouse) {
    EditorHarness e;
    const double tomorrow = std::trunc(e.h.clock.now()) + 1;
    createFolder(u"C:\\ZivUrIzo9"_s);
    writeTable(kEnteredTimings,
               {clientEntry(u"Cerna"_s, u"Eva"_s, u"01.01.1970"_s, {}, {}, {}, tomorrow + 0.5, 7, 6),
                clientEntry(u"Bila"_s, u"Ada"_s, u"02.02.1980"_s, {}, {}, {}, tomorrow + 0.25),
                clientEntry(u"Adamova"_s, u"Iva"_s, u"03.03.1990"_s, {}, {}, {}, tomorrow + 0.75)});
    e.start();
    e.open();
    ASSERT_EQ(e.lines("SeznamprehlKr").size(), 3);
    // No client shown: a click takes the line's client and its choices.
    e.clickLine("SeznamprehlKr", 2);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Cerna"_s);
    EXPECT_EQ(e.group("TKazdyden")->itemIndex(), 7);
    EXPECT_EQ(e.group("DelkaDokud")->itemIndex(), 3);  // "2 Weeks" among "2 Days" ... "Ever"
    // Another line only records the click; the same line again clears and fills from it.
    e.clickLine("SeznamprehlKr", 0);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Cerna"_s);
    e.clickLine("SeznamprehlKr", 0);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Adamova"_s);
    // "X" clears the client; the choices stay.
    e.click("ClearKlient");
    EXPECT_TRUE(e.edit("Prijmeni")->text().isEmpty());
    EXPECT_TRUE(e.edit("Email")->text().isEmpty());
    EXPECT_EQ(e.group("TKazdyden")->itemIndex(), 0);
}

TEST(EditorWindow, TheTimingListIsOneModelResetNotALineByLineFill) {
    EditorHarness e;
    const double tomorrow = std::trunc(e.h.clock.now()) + 1;
    createFolder(u"C:\\ZivUrIzo9"_s);
    std::vector<KlientTiming> timings;
    for (int i = 0; i < 2000; ++i)
        timings.push_back(entry(u"Client"_s + QString::number(i).rightJustified(4, u'0'), u"Eva"_s,
                                tomorrow + (i % 140) / 144.0));
    writeTable(kEnteredTimings, timings);
    e.start();
    QAbstractItemModel* model = e.list("SeznamprehlKr")->model();
    int inserted = 0;
    int reset = 0;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++reset; });
    e.open();
    EXPECT_EQ(model->rowCount(), 2000);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(reset, 1);
    EXPECT_EQ(model->index(0, 0).data().toString().left(10), u"Client0000"_s)
        << show(model->index(0, 0).data().toString());
    EXPECT_EQ(model->index(1999, 0).data().toString().left(10), u"Client1999"_s)
        << show(model->index(1999, 0).data().toString());
    // Another day with the same timings: the list is left as it is.
    e.pick("DnyPozadd", 3);
    EXPECT_EQ(reset, 1);
}

TEST(EditorWindow, ASavedClientOpensInTheEditorWithItsFields) {
    EditorHarness e;
    // Novy is there on a secondary station.
    St::createMarker(files::kTTimingSec);
    St::writeLine(files::kTTNrPC, u"1"_s);
    e.start();
    e.open();
    ASSERT_TRUE(e.button("Novy")->isVisible());
    e.click("Novy");
    TForm2& card = e.h.windows->Form2();
    ASSERT_TRUE(card.isVisible());
    activate(card);

    typeInto(*child<QLineEdit>(card, "Prijmeni"), u"Nováková"_s);
    typeInto(*child<QLineEdit>(card, "Jmeno"), u"Radu"_s);
    typeInto(*child<QLineEdit>(card, "Telefon"), u"+420777123456"_s);
    typeInto(*child<QLineEdit>(card, "Email"), u"radu@example.cz"_s);
    EXPECT_TRUE(child<QPushButton>(card, "Save")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(card, "Prijmeni")->text(), u"Nováková"_s);
    press(card, "Save");
    EXPECT_TRUE(St::exists(kClientDatabase + u"Nováková Radu  88888888.txt"_s));
    ASSERT_TRUE(e.h.dialogs.errors.isEmpty()) << show(e.h.dialogs.errors.join(u'\n'));
    ASSERT_TRUE(e.h.dialogs.messages.isEmpty()) << show(e.h.dialogs.messages.join(u'\n'));

    EXPECT_FALSE(card.isVisible());
    EXPECT_FALSE(St::exists(files::kAdresaAktTim));
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Nováková"_s);
    EXPECT_EQ(e.edit("Jmeno")->text(), u"Radu"_s);
    EXPECT_EQ(e.edit("Datum_Naroz")->text(), u"88.88.8888"_s);
    EXPECT_EQ(e.edit("Telefon")->text(), u"+420777123456"_s);
    EXPECT_EQ(e.edit("Email")->text(), u"radu@example.cz"_s);
    EXPECT_EQ(e.edit("adresaAktTE")->text(), u"Nováková Radu  88888888"_s);
    EXPECT_EQ(e.edit("poznTE")->text(), u"Nováková Radu  8888"_s);
    const EditorState& s = e.editor().editor().state();
    EXPECT_EQ(s.SoubAdrdat, u"88888888ErrorSoubAdrdat"_s);
    EXPECT_GE(s.timecaktt, 345);
    EXPECT_LE(s.timecaktt, 417);
}

TEST(EditorWindow, ClosingByTheFrameIsEnd) {
    EditorHarness e;
    St::createMarker(files::kCloudPC);
    e.start();
    e.open();
    ASSERT_TRUE(e.button("PrepnoutCloud")->isVisible());
    EXPECT_EQ(e.button("PrepnoutCloud")->text(), u"Cloud"_s);
    EXPECT_FALSE(e.button("Upravit")->isEnabled());
    // The switch lasts while the editor is open.
    e.click("PrepnoutCloud");
    EXPECT_EQ(e.button("PrepnoutCloud")->text(), u"PC"_s);
    EXPECT_TRUE(e.button("DeleteKr1")->isEnabled());
    EXPECT_FALSE(e.h.form().runner().CloudPC());
    e.editor().close();
    EXPECT_FALSE(e.editor().isVisible());
    EXPECT_TRUE(e.h.form().runner().CloudPC());
}

// --- size, scale, fonts ---

TEST(EditorWindow, TheResizeRuleMovesTheColumnsWithTheWidth) {
    EditorHarness e;
    e.start();
    e.open();
    for (int width : {1052, 1300, 900}) {
        e.editor().resize(width, e.editor().height());
        const int W = e.editor().frameGeometry().width();
        const editor::WindowLayout l = editor::windowLayout(W, e.group("TKazdyden")->width());
        EXPECT_EQ(l.clientLeft, std::lround(0.33 * W));
        EXPECT_EQ(e.button("ClearKlient")->x(), l.clientLeft) << W;
        EXPECT_EQ(e.edit("Pocetzazn")->x(), l.clientLeft) << W;
        EXPECT_EQ(e.group("DnyPozadd")->x(), std::lround(0.44 * W)) << W;
        EXPECT_EQ(e.list("Seznamprehled")->x(), std::lround(0.58 * W)) << W;
        EXPECT_EQ(e.group("TKazdyden")->x(), W - 105 - 30) << W;
        EXPECT_EQ(e.button("Zapsat")->x(), W - 105 - 30) << W;
        // Tops and sizes keep their design.
        EXPECT_EQ(e.group("DelkaDokud")->geometry().topLeft().y(), 333);
        EXPECT_EQ(e.list("Seznamprehled")->size(), QSize(301, 601));
        EXPECT_EQ(e.button("Otevrit")->geometry(), QRect(8, 15, 329, 24));
    }
}

struct FontCase {
    int stored;
    bool scaleWindows;
    int text;
    int second;
};

class EditorFonts : public ::testing::TestWithParam<FontCase> {};

TEST_P(EditorFonts, TheThreeSizesOfTheControls) {
    const FontCase& c = GetParam();
    EditorHarness e;
    St::writeByte(files::kFontScale, static_cast<std::uint8_t>(c.stored));
    if (c.scaleWindows) St::createMarker(files::kScaleWindows);
    e.start();
    for (const char* name : {"Otevrit", "Zapsat", "Prijmeni", "Pocetzazn", "adresaAktTE"})
        EXPECT_EQ(child<QWidget>(e.editor(), name)->font().pointSize(), c.text) << name;
    for (const char* name : {"ZkouskaEMail", "PersonL", "Telefon", "TKazdyden", "DnyPozadd"})
        EXPECT_EQ(child<QWidget>(e.editor(), name)->font().pointSize(), c.second) << name;
    // Fixed at 8 points; in the smaller window a caption that would be cut there is a point smaller.
    for (const char* name : {"Upravit", "DeleteKr1", "DeleteKomplKl", "DeleteAll"}) {
        const int points = child<QWidget>(e.editor(), name)->font().pointSize();
        if (c.scaleWindows)
            EXPECT_TRUE(points == 8 || points == 7) << name << " " << points;
        else
            EXPECT_EQ(points, 8) << name;
    }
    EXPECT_EQ(e.button("Upravit")->font().pointSize(), 8);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditorFonts,
                         ::testing::Values(FontCase{8, false, 8, 8}, FontCase{12, false, 12, 10},
                                           FontCase{12, true, 10, 8}, FontCase{9, true, 9, 8}));

TEST(EditorWindow, TheSmallerWindowAt75PixelsPerInch) {
    EditorHarness e;
    St::createMarker(files::kScaleWindows);
    e.start();
    EXPECT_EQ(e.editor().frameGeometry().size(), QSize(editor::kScaledWidth, editor::kScaledHeight));
    EXPECT_EQ(editor::kScaledWidth, static_cast<int>(1.63 * editor::kScaledHeight));
    // Every control is scaled from its design place (Otevrit: 8, 15, 329, 24).
    EXPECT_EQ(e.button("Otevrit")->geometry(), QRect(6, 12, 257, 19));
    EXPECT_EQ(e.list("Seznamprehled")->size(), QSize(235, 470));
    // Shown, the resize rule moves the columns.
    e.open();
    const int W = e.editor().frameGeometry().width();
    EXPECT_EQ(e.button("ClearKlient")->x(), std::lround(0.33 * W));
    EXPECT_EQ(e.group("TKazdyden")->x(), W - e.group("TKazdyden")->width() - 30);
    // The day list's lines do not overlap: a line is as high as its font's.
    QAbstractItemView& days = *e.list("Seznamprehled");
    ASSERT_GT(days.model()->rowCount(), 1);
    const QRect first = days.visualRect(days.model()->index(0, 0));
    const QRect second = days.visualRect(days.model()->index(1, 0));
    EXPECT_GE(second.top() - first.top(), QFontMetrics(days.font()).height())
        << days.font().pointSizeF() << " " << days.viewport()->font().pointSizeF();
    // Every control lies inside the window.
    for (QWidget* control : e.editor().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible()) {
            EXPECT_TRUE(e.editor().rect().contains(control->geometry())) << show(control->objectName());
        }
    }
}

// The captions the window fits: in the smaller window's narrower controls, in every language, no button,
// radio item or group title is cut.
TEST(EditorWindow, InTheSmallerWindowEveryCaptionFitsInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        EditorHarness e(language);
        St::createMarker(files::kScaleWindows);
        e.start();
        e.open();
        e.pick("TKazdyden", 7);
        const QStyle& style = *e.editor().style();
        const auto width = [](const QWidget& w, const QString& text) {
            return QFontMetrics(w.font()).size(Qt::TextShowMnemonic, text).width();
        };
        for (QPushButton* b : e.editor().findChildren<QPushButton*>())
            EXPECT_LE(width(*b, b->text()) + style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                          2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b),
                      b->width())
                << show(b->objectName()) << " " << show(b->text());
        for (QRadioButton* r : e.editor().findChildren<QRadioButton*>()) {
            const int needed = width(*r, r->text()) +
                               style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
            EXPECT_LE(needed, r->width()) << show(r->objectName()) << " " << show(r->text());
        }
        // The day column, widened for the longest weekdays, keeps clear of the client's column and of
        // the day list.
        for (const char* name : {"DnyPozadd", "DnyzobrazPopis"}) {
            const QRect day = child<QWidget>(e.editor(), name)->geometry();
            EXPECT_LT(day.right(), e.list("Seznamprehled")->x()) << name;
            for (const char* client : {"Datum_Naroz", "Telefon", "Email", "Pocetzazn", "Upravit", "DeleteKr1",
                                       "DeleteKomplKl", "DeleteAll", "ClearKlient", "Pocetzazn_popis"})
                EXPECT_FALSE(day.intersects(child<QWidget>(e.editor(), client)->geometry()))
                    << name << " " << client;
        }
        // The items of one group share one size.
        for (const char* name : {"DnyPozadd", "TKazdyden", "DelkaDokud"}) {
            RadioGroup* g = e.group(name);
            for (int k = 1; k < g->count(); ++k)
                EXPECT_EQ(g->itemButton(k)->font().pointSize(), g->itemButton(0)->font().pointSize()) << name;
        }
    }
}

}  // namespace
}  // namespace orvana
