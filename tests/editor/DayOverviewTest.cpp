// The day overview: 144 ten-minute slots of the chosen day, today's past ones left out, each slot's line
// carrying the runs planned in it; opening the editor and the day choice.

#include "EditorTestSupport.h"
#include "core/FileError.h"
#include "editor/DayOverview.h"

namespace orvana::test {
namespace {

using editor::addRunToLine;
using editor::dayLines;
using editor::kPastSlot;
using editor::slotOfRun;

struct PastSlots {
    const char* name;
    double now;
    int day;
    int pastSlots;         // PcUmazlych
    QString firstVisible;  // the first line of the visible list
};

const PastSlots kPastSlots[] = {
    // Slots 0 to 60 have begun at 10:05 (their start at or before now); the first one left is 10:10.
    {"TodayAt1005", at(kToday, 10, 5), 0, 61, "10:10"},
    {"AnotherDay", at(kToday, 10, 5), 1, 0, "0:00"},
    {"LastDayOfTheChoice", at(kToday, 10, 5), 30, 0, "0:00"},
    // At midnight exactly the first slot has begun.
    {"TodayAtMidnight", kToday, 0, 1, "0:10"},
    // On a slot's start the slot has begun.
    {"TodayOnASlotsStart", at(kToday, 10, 10), 0, 62, "10:20"},
    {"TodayAt2355", at(kToday, 23, 55), 0, 144, ""},
};

class PastSlotCases : public EditorTest, public ::testing::WithParamInterface<PastSlots> {};

TEST_P(PastSlotCases, TodaysBegunSlotsAreLeftOut) {
    clock.set(GetParam().now);
    editor.Nastav();
    editor.DnyPozaddClick(GetParam().day);

    const EditorState& s = editor.state();
    EXPECT_EQ(s.PozDnyzobr, GetParam().day);
    ASSERT_EQ(s.SeznamprehledNONE.size(), 144);
    EXPECT_EQ(s.PcUmazlych, GetParam().pastSlots);
    EXPECT_EQ(s.SeznamprehledNONE.count(kPastSlot), GetParam().pastSlots);
    EXPECT_EQ(s.Seznamprehled.items.size(), 144 - GetParam().pastSlots);
    if (GetParam().pastSlots < 144) {
        EXPECT_EQ(s.Seznamprehled.items.front(), GetParam().firstVisible);
        // Clicking the first visible line chooses the first slot that has not begun.
        editor.SeznamprehledClick(0);
        EXPECT_EQ(editor.state().PozDatHod, GetParam().pastSlots);
    }
}

INSTANTIATE_TEST_SUITE_P(DayOverview, PastSlotCases, ::testing::ValuesIn(kPastSlots),
                         [](const auto& info) { return std::string(info.param.name); });

// A run adds itself in the long form while the line holds at most 20 characters, then in the short form;
// a line never grows past 79 characters.
TEST(DayOverviewLines, RunsInTheLongFormThenTheShortOneAndNeverPast79Characters) {
    QString line = QStringLiteral("8:30");
    addRunToLine(line, timingOf("Vozovoda", "Zure", "3.7.1985", 0));
    EXPECT_EQ(line, QStringLiteral("8:30\tVozovoda.Zure.85/"));
    ASSERT_EQ(line.size(), 22);
    addRunToLine(line, timingOf("Uderavu", "Rerar", "1.1.1990", 0));
    EXPECT_EQ(line, QStringLiteral("8:30\tVozovoda.Zure.85/\tUderav.Rr.90/"));

    // A line of 20 characters still takes the long form; the cut keeps the first 79 characters.
    QString twenty = QString(20, QLatin1Char('x'));
    addRunToLine(twenty, timingOf("Ab", "Cd", "2000", 0));
    EXPECT_EQ(twenty, QString(20, QLatin1Char('x')) + QStringLiteral("\tAb.Cd.00/"));
    for (int i = 0; i < 20; ++i) addRunToLine(line, timingOf("Kralovska", "Pavla", "1990", 0));
    EXPECT_EQ(line.size(), 79);
    EXPECT_TRUE(line.startsWith(QStringLiteral("8:30\tVozovoda.Zure.85/\tUderav.Rr.90/\tKralov.Pa.90/")));

    // A birth date shorter than two characters is taken whole; an empty first name adds nothing.
    QString shortForm = QString(21, QLatin1Char('y'));
    addRunToLine(shortForm, timingOf("Li", "", "7", 0));
    EXPECT_EQ(shortForm, QString(21, QLatin1Char('y')) + QStringLiteral("\tLi..7/"));
}

// A run belongs to the slot its time rounds to (halves to even); one at 23:55 or later stays on its own
// day, in the last slot.
TEST(DayOverviewLines, RunsFindTheirSlots) {
    struct Case {
        double timeOfDay;
        int slot;
    };
    const Case cases[] = {
        {(9 * 60 + 0.144) / 1440, 54},  // 9:00 and 8.64 s, as a run is stored
        {(10 * 60 + 4.9) / 1440, 60},
        {(10 * 60 + 5.1) / 1440, 61},
        {1.0 / 32, 4},   // 0:45 is exactly slot 4.5: to the even 4
        {3.0 / 32, 14},  // 2:15 is exactly slot 13.5: to the even 14
        {0, 0},
        {(23 * 60 + 50.144) / 1440, 143},
        {(23 * 60 + 55.0) / 1440, 143},
        {(23 * 60 + 59.99) / 1440, 143},
    };
    for (const Case& c : cases) EXPECT_EQ(slotOfRun(kToday + c.timeOfDay), c.slot) << c.timeOfDay * 1440;
}

TEST(DayOverviewLines, WithoutAStationScheduleTheLinesHoldTheTimesOnly) {
    const QStringList lines = dayLines(nullptr, kNow, 1, editor::slotTimes(DateTimeFormat::czech()));
    ASSERT_EQ(lines.size(), 144);
    EXPECT_EQ(lines[0], QStringLiteral("0:00"));
    EXPECT_EQ(lines[54], QStringLiteral("9:00"));
    EXPECT_EQ(lines[143], QStringLiteral("23:50"));
}

// The runs of the chosen day, from the station schedule's last entry to its first; runs of other days are
// not shown; the visible line has blanks for the TABs.
TEST_F(EditorTest, TheChosenDaysRunsFillTheirSlots) {
    station.runChain = false;
    const double tomorrow = kToday + 1;
    writeTable(schedule(), {timingOf("Later", "Ona", "1990", at(tomorrow, 8, 30) + 0.0001),
                            timingOf("First", "On", "1985", at(tomorrow, 8, 30) + 0.0001),
                            timingOf("Other", "Den", "1970", at(kToday + 2, 8, 30) + 0.0001)});
    writeTable(merged(), {});
    editor.Nastav();
    editor.DnyPozaddClick(1);

    const EditorState& s = editor.state();
    EXPECT_EQ(s.SeznamprehledNONE[51], QStringLiteral("8:30\tFirst.On.85/\tLater.Ona.90/"));
    EXPECT_EQ(s.Seznamprehled.items[51], QStringLiteral("8:30 First.On.85/ Later.Ona.90/"));
    EXPECT_EQ(s.SeznamprehledNONE[52], QStringLiteral("8:40"));
    EXPECT_EQ(s.DnyzobrazPopis, QStringLiteral("        15.3.2024"));
}

// A past slot of today that still holds a run (one the Play loop has yet to perform) stays visible.
TEST_F(EditorTest, APastSlotWithARunStaysVisible) {
    station.runChain = false;
    writeTable(schedule(), {timingOf("Due", "Jan", "1980", at(kToday, 9, 0) + 0.0001)});
    writeTable(merged(), {});
    editor.Nastav();
    const EditorState& s = editor.state();
    EXPECT_EQ(s.PcUmazlych, 60);
    EXPECT_EQ(s.Seznamprehled.items.front(), kPastSlot + QStringLiteral(" Due.Jan.80/"));
    EXPECT_EQ(s.Seznamprehled.items[1], QStringLiteral("10:10"));
}

TEST_F(EditorTest, OpeningPreparesTheChoicesAndRefreshesOnce) {
    marker(files::kCloudPC);
    marker(files::kEmaTim);
    station.cloud = true;
    editor.Nastav();

    const EditorState& s = editor.state();
    ASSERT_EQ(s.DnyPozadd.items.size(), 31);
    EXPECT_EQ(s.DnyPozadd.items[0], QStringLiteral("14.3.2024 Thursday"));
    EXPECT_EQ(s.DnyPozadd.items[3], QStringLiteral("17.3.2024 Sunday"));
    EXPECT_EQ(s.DnyPozadd.itemIndex, 0);
    EXPECT_EQ(s.DnyzobrazPopis, QStringLiteral("        14.3.2024"));
    ASSERT_EQ(s.TKazdyden.items.size(), 14);
    EXPECT_EQ(s.TKazdyden.items[0], QStringLiteral("---"));
    EXPECT_EQ(s.TKazdyden.items[13], english(2062));
    EXPECT_EQ(s.TKazdyden.itemIndex, 0);
    EXPECT_TRUE(s.DelkaDokud.items.isEmpty());
    EXPECT_EQ(s.timedelka, 0);
    EXPECT_TRUE(s.PrepnoutCloudVisible);
    EXPECT_EQ(s.PrepnoutCloudCaption, QStringLiteral("Cloud"));
    EXPECT_FALSE(s.UpravitEnabled || s.DeleteKr1Enabled || s.DeleteKomplKlEnabled);
    EXPECT_TRUE(s.ZkouskaEMailVisible);
    EXPECT_FALSE(s.NovyVisible);
    EXPECT_EQ(s.focus, EditorState::Focus::Otevrit);
    EXPECT_EQ(station.refreshes, 1);
    EXPECT_TRUE(fileExists(schedule()));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(EditorTest, ThePcCloudSwitchLastsWhileTheEditorIsOpen) {
    marker(files::kCloudPC);
    editor.Nastav();
    EXPECT_EQ(editor.state().PrepnoutCloudCaption, QStringLiteral("PC"));
    EXPECT_TRUE(editor.state().UpravitEnabled);

    editor.PrepnoutCloud();
    EXPECT_EQ(editor.state().PrepnoutCloudCaption, QStringLiteral("Cloud"));
    EXPECT_TRUE(station.cloud);
    EXPECT_FALSE(editor.state().DeleteKomplKlEnabled);
    EXPECT_TRUE(editor.state().PrepnoutCloudVisible);
    EXPECT_EQ(station.refreshes, 2);

    editor.PrepnoutCloud();
    EXPECT_FALSE(station.cloud);
    EXPECT_TRUE(editor.state().DeleteKr1Enabled);

    editor.Konec();  // closing sets CloudPC back from CloudPC.dat
    EXPECT_TRUE(station.cloud);
    EXPECT_EQ(host.closed, 1);

    SettingsStore::remove(files::kCloudPC);
    editor.PrepnoutCloud();
    EXPECT_TRUE(station.cloud);
    editor.Konec();
    EXPECT_FALSE(station.cloud);
}

// A station schedule damaged as a whole stops the overview with a file error naming it.
TEST_F(EditorTest, ADamagedStationScheduleIsAFileError) {
    station.runChain = false;
    writeWholeFile(schedule(), QByteArray(1000, '\0'));
    try {
        editor.Nastav();
        FAIL() << "a short station schedule must stop the overview";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), schedule());
    }
    EXPECT_EQ(editor.state().focus, EditorState::Focus::Unchanged);
}

TEST_F(EditorTest, TheRefreshCheckpointIsShownWithTheMarkerOnly) {
    editor.Nastav();
    EXPECT_FALSE(dialogs.messages.contains(QStringLiteral("Kon4 Vytvor K")));
    switchCheckpointsOn();
    editor.NastiData();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Kon4 Vytvor K")});
}

}  // namespace
}  // namespace orvana::test
