// The editor worked with the keyboard alone: Tab in the order of the work, Return on the buttons, the
// focus where the work goes on after opening a client and after a save, Enter in the timing list, and
// Escape as End.

#include <gtest/gtest.h>

#include <cmath>

#include "EditorHarness.h"
#include "core/Files.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

QString english(int number) { return FATisk(number, kLanguageEnglish); }

// The editor opened and active, with a client opened by Return on Open.
struct KeyboardEditor : EditorHarness {
    KeyboardEditor() {
        start();
        open();
        activate(editor());
    }
    void openByKeys(const QString& surname) {
        h.dialogs.files.push_back(clientFile(surname, u"Jana"_s, u"12.04.1985"_s));
        button("Otevrit")->setFocus();
        pressKey(Qt::Key_Return);
    }
};

// Tab goes the way the work goes: the client, its day, slot, repetition and duration, Save, the timing
// list with its change and delete buttons, End; then the client's extras. No read-only field stops it.
TEST(EditorKeyboard, TabFollowsTheWork) {
    KeyboardEditor e;
    e.openByKeys(u"Horáková"_s);
    e.pick("TKazdyden", 7);
    e.button("Otevrit")->setFocus();
    EXPECT_EQ(tabWalk(15), (QStringList{u"DnyPozadd_1"_s, u"Seznamprehled"_s, u"TKazdyden_8"_s,
                                        u"DelkaDokud_1"_s, u"Zapsat"_s, u"SeznamprehlKr"_s, u"Upravit"_s,
                                        u"DeleteKr1"_s, u"DeleteKomplKl"_s, u"DeleteAll"_s, u"Konec"_s,
                                        u"ClearKlient"_s, u"Telefon"_s, u"Email"_s, u"Otevrit"_s}));
    // Back the same way; the day group is one stop at the chosen day, after another day is chosen too.
    e.pick("DnyPozadd", 3);
    e.button("Otevrit")->setFocus();
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), u"DnyPozadd_4"_s);
    pressKey(Qt::Key_Backtab);
    EXPECT_EQ(focused(), u"Otevrit"_s);
}

// After a client is opened the focus is on the chosen day, not on "X", so that a second key press goes
// on with the work; an Open cancelled leaves it on Open.
TEST(EditorKeyboard, AfterOpeningTheFocusIsOnTheDay) {
    KeyboardEditor e;
    e.openByKeys(u"Horáková"_s);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Horáková"_s);
    EXPECT_EQ(focused(), u"DnyPozadd_1"_s);
    // The arrow chooses tomorrow.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(e.group("DnyPozadd")->itemIndex(), 1);
    EXPECT_EQ(focused(), u"DnyPozadd_2"_s);

    e.button("Otevrit")->setFocus();
    pressKey(Qt::Key_Enter);  // the file dialog cancelled
    EXPECT_EQ(focused(), u"Otevrit"_s);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Horáková"_s);
}

// The daily round by keys: a save by Return leaves the focus on the slot list at the saved slot, never on
// the day group where the next arrow would change the day.
TEST(EditorKeyboard, AfterASaveTheFocusIsOnTheSlotList) {
    KeyboardEditor e;
    const double tomorrow = std::trunc(e.h.clock.now()) + 1;
    e.openByKeys(u"Horáková"_s);
    pressKey(Qt::Key_Down);  // tomorrow
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), u"Seznamprehled"_s);
    // The list shows its first line as the current one; 09:00 is line 54.
    for (int k = 0; k < 54; ++k) pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), u"TKazdyden_1"_s);
    pressKey(Qt::Key_Down);  // "1 Day"
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), u"DelkaDokud_1"_s);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), u"Zapsat"_s);
    pressKey(Qt::Key_Return);

    const ScheduleTable entered = EditorHarness::entered();
    ASSERT_EQ(entered.count(), 1);
    EXPECT_DOUBLE_EQ(entered[1].POZDAT, tomorrow + 54.0 / 144);
    EXPECT_EQ(entered[1].opak, 1);
    EXPECT_EQ(entered[1].delka, e.editor().editor().state().DelkaDokudPlus + 1);
    EXPECT_EQ(focused(), u"Seznamprehled"_s);
    EXPECT_EQ(e.list("Seznamprehled")->currentIndex().row(), 54);
    EXPECT_EQ(e.group("DnyPozadd")->itemIndex(), 1);
}

// Return or Enter on a line of the timing list is a click on it: the arrows choose a line as a first
// click does, Return on it is the click again that takes its client.
TEST(EditorKeyboard, EnterInTheTimingListActsAsTheClick) {
    EditorHarness e;
    const double tomorrow = std::trunc(e.h.clock.now()) + 1;
    createFolder(u"C:\\ZivUrIzo9"_s);
    writeTable(kEnteredTimings,
               {clientEntry(u"Cerna"_s, u"Eva"_s, u"01.01.1970"_s, {}, {}, {}, tomorrow + 0.5, 7, 6),
                clientEntry(u"Adamova"_s, u"Iva"_s, u"03.03.1990"_s, {}, {}, {}, tomorrow + 0.75)});
    e.start();
    e.open();
    activate(e.editor());
    ASSERT_EQ(e.lines("SeznamprehlKr").size(), 2);
    e.list("SeznamprehlKr")->setFocus();

    // The list shows its first line as the current one. No client shown: Return takes its client.
    EXPECT_EQ(e.list("SeznamprehlKr")->currentIndex().row(), 0);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Adamova"_s);
    // The next line is only noted, as a first click on it; Return takes it.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Adamova"_s);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Cerna"_s);
    EXPECT_EQ(e.group("TKazdyden")->itemIndex(), 7);
    // Enter on it again clears and takes it again, as a click would.
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(e.edit("Prijmeni")->text(), u"Cerna"_s);
    EXPECT_EQ(focused(), u"SeznamprehlKr"_s);
}

// Escape is End, from any control: the editor closes, and a timing taken out is offered back first.
TEST(EditorKeyboard, EscapeIsEnd) {
    KeyboardEditor e;
    e.list("Seznamprehled")->setFocus();
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(e.editor().isVisible());
    EXPECT_TRUE(e.h.dialogs.confirmations.isEmpty());
}

TEST(EditorKeyboard, EscapeOffersATakenOutTimingBack) {
    KeyboardEditor e;
    e.openByKeys(u"Horáková"_s);
    e.pick("DnyPozadd", 1);
    e.clickSlot(54);
    e.click("Zapsat");
    ASSERT_EQ(EditorHarness::entered().count(), 1);
    e.clickLine("SeznamprehlKr", 0);
    e.click("Upravit");
    ASSERT_EQ(EditorHarness::entered().count(), 0);
    e.h.dialogs.answers = {true};
    e.edit("Telefon")->setFocus();
    pressKey(Qt::Key_Escape);
    ASSERT_EQ(e.h.dialogs.confirmations.size(), 1);
    EXPECT_FALSE(e.editor().isVisible());
    EXPECT_EQ(EditorHarness::entered().count(), 1);
    EXPECT_TRUE(e.h.dialogs.errors.isEmpty()) << show(e.h.dialogs.errors.join(u'\n'));
}

}  // namespace
}  // namespace orvana
