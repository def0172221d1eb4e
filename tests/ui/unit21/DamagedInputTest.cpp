// Hostile starts: damaged settings, schedules and older-format files never stop start-up or the refresh.
// A value with a default reads as it, a station schedule is rebuilt, unusable entries are left out; each
// damage is reported once, and what a damaged file held is kept in the private folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <cstring>
#include <limits>

#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

// Path of the older-format file that writeOlder fills. After start-up it is expected to be gone
// (converted or moved aside), except when the converted file cannot be written. The notices quote
// this exact path.
const QString kD12 = QStringLiteral("C:\\ZivUrIzo9\\TTimingD12.dat");
// Lost-runs log. The station-schedule cases check that a short file creates no log and that an
// unusable past entry adds no line to it.
const QString kLostLog = QStringLiteral("C:\\OrvanaTherapy\\Lost_DataTiming.txt");
// Clock of every harness here. coming() lies after it, so it stays listed. unusable(kNow - 1) lies
// before it and unusable(kNow + 1) after it.
const double kNow = dayCount(2024, 3, 14, 10, 0);

// Lists the Kept_* copies in the private folder, reading the folder through its native path but
// returning the paths as notices write them, so the result can be compared with a notice's text.
// QDir sorts by name, and the tests index only when the size is known.
QStringList keptFiles() {
    QStringList kept;
    for (const QString& name :
         QDir(DriveMap::toNative(files::kPrivateFolder)).entryList({QStringLiteral("Kept_*")}, QDir::Files))
        kept.append(files::privatePath(name));
    return kept;
}

// The four bytes of v in host byte order. RefreshOutsideItsCodes uses them to write a file of the
// right length whose value is still refused.
QByteArray int32(qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

// The one future run that each hostile start begins with in both tables. It gives the single
// listed row that every case expects.
KlientTiming coming() {
    return entry(QStringLiteral("Dvorak"), QStringLiteral("Petr"), dayCount(2024, 3, 15, 9, 0));
}

// Setting delka to 12 makes the start-up treat the entry as unusable, as the tests expect. pozdat
// decides whether it counts as a past or a coming run.
KlientTiming unusable(double pozdat) {
    KlientTiming t = entry(QStringLiteral("Spoilt"), QStringLiteral("S"), pozdat);
    t.delka = 12;
    return t;
}

// One row of the parameterised start-up test. damage runs after the common setup, so it may
// overwrite either table.
struct HostileStart {
    const char* name;
    std::function<void()> damage;  // on top of a station with one coming run and automatic Play
    const char* reportNames;       // the report names this file
    // Compared with keptFiles() both after start-up and after two refreshes, so a refresh must
    // never add a copy.
    int kept;                      // copies kept in the private folder
    // Assertions specific to this case, run after the common ones.
    std::function<void(TForm21&)> check;
};

const HostileStart kHostileStarts[] = {
    {"LanguageShort", [] { writeWholeFile(St::path(files::kLangv), "\x01"); }, "dLangv.dat", 0,
     [](TForm21& f) { EXPECT_EQ(f.runner().state().Languagem, 0); }},
    {"LanguageUnreadable", [] { createFolder(St::path(files::kLangv)); }, "dLangv.dat", 0,
     [](TForm21& f) { EXPECT_EQ(f.runner().state().Languagem, 0); }},
    {"FontScaleEmpty", [] { writeWholeFile(St::path(files::kFontScale), ""); }, "datFontScale.dat", 0,
     [](TForm21& f) { EXPECT_EQ(f.runner().state().ScaleFontTXT, 8); }},
    {"Slower1Largest", [] { St::writeLine(files::kSlower1, QStringLiteral("2147483647")); }, "Slower1.dat", 0,
     [](TForm21& f) { EXPECT_EQ(f.runner().services.values->Slower1(), 20); }},
    {"Slower1Minutes", [] { St::writeLine(files::kSlower1, QStringLiteral("600000")); }, "Slower1.dat", 0,
     [](TForm21& f) { EXPECT_EQ(f.runner().services.values->Slower1(), 20); }},
    // Once the editor exists a damaged Slower2.dat reads as the editor's default, 200.
    {"Slower2NotANumber", [] { St::writeLine(files::kSlower2, QStringLiteral("slow")); }, "Slower2.dat", 0,
     [](TForm21& f) {
         EXPECT_EQ(f.runner().services.values->Slower2(), Settings::kSlower2OnceTheEditorExists);
     }},
    {"Slower2Negative", [] { St::writeLine(files::kSlower2, QStringLiteral("-1")); }, "Slower2.dat", 0,
     [](TForm21& f) {
         EXPECT_EQ(f.runner().services.values->Slower2(), Settings::kSlower2OnceTheEditorExists);
     }},
    {"RefreshShort", [] { writeWholeFile(St::path(files::kRefresh), "x"); }, "datRefresh.dat", 0,
     [](TForm21& f) { EXPECT_EQ(f.runner().state().Refreshsh, 0); }},
    {"RefreshOutsideItsCodes", [] { writeWholeFile(St::path(files::kRefresh), int32(9)); }, "datRefresh.dat",
     0, [](TForm21& f) { EXPECT_EQ(f.runner().state().Refreshsh, 0); }},
    {"StationScheduleShort", [] { writeWholeFile(kK0, QByteArray(1000, 'x')); }, "TTimingK0.dat", 1,
     [](TForm21&) {
         EXPECT_EQ(readWholeFile(keptFiles().value(0)), QByteArray(1000, 'x'));
         EXPECT_FALSE(fileExists(kLostLog));  // nothing could be read to log
     }},
    {"StationScheduleCountImpossible",
     [] {
         // Builds a valid table and spoils only its count, so just the count can make it
         // unreadable.
         ScheduleTable t = tableOf({coming()});
         t.setCount(-7);
         // Writes exactly kFileSize bytes, so the length check passes and the count alone is at
         // fault.
         writeWholeFile(kK0, QByteArray(reinterpret_cast<const char*>(t.data()),
                                        static_cast<qsizetype>(ScheduleTable::kFileSize)));
     },
     "TTimingK0.dat", 1, [](TForm21&) {}},
    {"StationScheduleUnusableLostRun",
     [] {
         // The second entry is both unusable and past. The station table is rebuilt with the
         // coming run only, and the check below expects the lost log to stay empty.
         writeTable(kK0, {coming(), unusable(kNow - 1)});
     },
     "TTimingK0.dat", 1,
     [](TForm21&) {
         Memo lost;
         lost.load(kLostLog);
         EXPECT_TRUE(lost.lines().isEmpty());
     }},
    {"EnteredTimingUnusable",
     [] {
         // The unusable entry is in the future here, and the rebuilt entered table must keep only
         // the coming run.
         writeTable(kN0, {coming(), unusable(kNow + 1)});
     },
     "TTimingN0.dat", 1, [](TForm21&) { EXPECT_EQ(readTable(kN0).count(), 1); }},
};

class HostileStarts : public ::testing::TestWithParam<HostileStart> {};

// The refresh runs twice after start-up. The notice count, kept copies and empty messages must not
// change, so damage found at start must not be reported or copied again.
TEST_P(HostileStarts, StartUpAndTheRefreshGoOnAndTheDamageIsReportedOnce) {
    const HostileStart& c = GetParam();
    MainWindowHarness h(kNow);
    // The marker whose effect is checked with Startcasovani().isActive() below; damage must not
    // switch it off.
    St::createMarker(files::kStartAutoCas);
    writeTable(kN0, {coming()});
    writeTable(kK0, {coming()});
    c.damage();

    TForm21& f = h.start();

    // No error box is allowed: each kind of damage is reported only as a notice.
    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(h.dialogs.notices.size(), 1) << h.dialogs.notices.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        h.dialogs.notices[0].contains(QStringLiteral("C:\\ZivUrIzo9\\") + QLatin1String(c.reportNames)))
        << h.dialogs.notices[0].toStdString();
    EXPECT_EQ(keptFiles().size(), c.kept);
    // Exact listing of coming(), showing that the damage never hides the good run.
    EXPECT_EQ(listed(f),
              QStringList{QStringLiteral("15.3.2024 9:00     Dvorak     Petr          0     0/5")});
    EXPECT_EQ(readTable(kK0).count(), 1);  // rebuilt where it was damaged
    EXPECT_TRUE(f.Startcasovani().isActive());
    EXPECT_LT(h.clock.elapsedMs(), 10'000);  // no pause of minutes or days on the way
    c.check(f);

    f.NaCtiData();
    f.NaCtiData();
    EXPECT_EQ(h.dialogs.notices.size(), 1);
    EXPECT_TRUE(h.dialogs.messages.isEmpty());
    EXPECT_EQ(keptFiles().size(), c.kept);
    EXPECT_TRUE(h.dialogs.errors.isEmpty());
}

// Names each case after its row. The names must stay unique and use only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(StartUp, HostileStarts, ::testing::ValuesIn(kHostileStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// Language 1 is in force, and the notice must be the English text with the used value 20 filled
// in.
TEST(HostileStarts, ADamagedSettingIsReportedInTheLanguageInForce) {
    MainWindowHarness h(kNow);
    St::writeInt(files::kLangv, 1);
    St::writeLine(files::kSlower1, QStringLiteral("2147483647"));
    h.start();
    ASSERT_EQ(h.dialogs.notices.size(), 1);
    EXPECT_EQ(
        h.dialogs.notices[0],
        QStringLiteral("The setting file C:\\ZivUrIzo9\\Slower1.dat is damaged; the value 20 is used."));
}

// Values outside 8 to 12 are clamped to the nearest end with no notice, unlike an empty file,
// which is reported (FontScaleEmpty).
TEST(HostileStarts, AFontSizeOutsideEightToTwelveIsClampedQuietly) {
    for (const auto& [stored, used] :
         {std::pair{0, 8}, std::pair{7, 8}, std::pair{13, 12}, std::pair{255, 12}}) {
        MainWindowHarness h(kNow);
        St::writeByte(files::kFontScale, static_cast<std::uint8_t>(stored));
        TForm21& f = h.start();
        EXPECT_EQ(f.runner().state().ScaleFontTXT, used) << stored;
        EXPECT_TRUE(h.dialogs.notices.isEmpty()) << stored;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The older format

void writeOlder(const std::vector<KlientTimingOld>& entries, int count) {
    // Zeroes every slot so that padding and unused slots hold no stray bytes. Only the given
    // entries and the count are set.
    std::vector<KlientTimingOld> old(ScheduleTable::kAllSlots);
    std::memset(old.data(), 0, old.size() * sizeof(KlientTimingOld));
    for (size_t i = 0; i < entries.size(); ++i) old[i] = entries[i];
    // The count goes in pom of the slot before the header slot and is passed separately, so a test
    // may state any count.
    old[ScheduleTable::kHeaderSlot - 1].pom = count;
    writeWholeFile(kD12, QByteArray(reinterpret_cast<const char*>(old.data()),
                                    static_cast<qsizetype>(old.size() * sizeof(KlientTimingOld))));
}

// A zeroed entry with the given surname, first name X, time, opak and delka. Callers then spoil
// single fields.
KlientTimingOld older(const QString& surname, double pozdat, int opak = 0, int delka = 0) {
    KlientTimingOld e;
    std::memset(&e, 0, sizeof e);
    e.pp.setText(surname);
    e.jj.setText(QStringLiteral("X"));
    e.POZDAT = pozdat;
    e.opak = opak;
    e.delka = delka;
    return e;
}

// Slots 2 and 4 are bad: delka 12, and a NaN time. The notice numbers slots from 1. The three good
// runs are converted into the entered table, and the older file is moved aside byte for byte.
TEST(OlderFormat, UnusableEntriesAreLeftOutAndTheOlderFileIsKept) {
    MainWindowHarness h(kNow);
    KlientTimingOld spoilt = older(QStringLiteral("Spoilt"), dayCount(2024, 3, 15, 8, 0));
    spoilt.delka = 12;
    KlientTimingOld notATime = older(QStringLiteral("NaN"), 0);
    notATime.POZDAT = std::numeric_limits<double>::quiet_NaN();
    writeOlder({older(QStringLiteral("Good1"), dayCount(2024, 3, 15, 11, 0)), spoilt,
                older(QStringLiteral("Good2"), dayCount(2024, 3, 16, 11, 0)), notATime,
                older(QStringLiteral("Good3"), dayCount(2024, 3, 17, 11, 0))},
               5);
    // Read before start-up, which removes kD12, so the kept copy can be compared with it.
    const QByteArray asItWas = readWholeFile(kD12);
    St::writeInt(files::kLangv, 1);

    TForm21& f = h.start();

    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(fileExists(kD12));
    ASSERT_EQ(keptFiles().size(), 1);
    EXPECT_EQ(readWholeFile(keptFiles()[0]), asItWas);
    ASSERT_EQ(h.dialogs.notices.size(), 1);
    EXPECT_TRUE(h.dialogs.notices[0].startsWith(
        QStringLiteral("The file C:\\ZivUrIzo9\\TTimingD12.dat holds unusable timings (slot 2, 4)")))
        << h.dialogs.notices[0].toStdString();
    EXPECT_TRUE(
        h.dialogs.notices[0].endsWith(QStringLiteral("kept as ") + keptFiles()[0] + QLatin1Char('.')));
    EXPECT_EQ(listed(f).size(), 3);
    EXPECT_EQ(readTable(kN0).count(), 3);
    // From now on every refresh works and reports nothing.
    f.NaCtiData();
    EXPECT_EQ(h.dialogs.notices.size(), 1);
    EXPECT_TRUE(h.dialogs.messages.isEmpty());
    EXPECT_TRUE(h.dialogs.errors.isEmpty());
}

// The conversion replaces three entered timings with one run. The kept copy must equal the entered
// file as it was, not the older-format file.
TEST(OlderFormat, TimingsItReplacesAreKept) {
    MainWindowHarness h(kNow);
    writeTable(kN0, {entry(QStringLiteral("A"), QStringLiteral("a"), dayCount(2024, 3, 20, 9, 0)),
                     entry(QStringLiteral("B"), QStringLiteral("b"), dayCount(2024, 3, 21, 9, 0)),
                     entry(QStringLiteral("C"), QStringLiteral("c"), dayCount(2024, 3, 22, 9, 0))});
    const QByteArray replaced = readWholeFile(kN0);
    writeOlder({older(QStringLiteral("Old"), dayCount(2024, 3, 15, 11, 0))}, 1);
    St::writeInt(files::kLangv, 1);

    TForm21& f = h.start();

    EXPECT_FALSE(fileExists(kD12));
    ASSERT_EQ(keptFiles().size(), 1);
    EXPECT_EQ(readWholeFile(keptFiles()[0]), replaced);
    ASSERT_EQ(h.dialogs.notices.size(), 1);
    EXPECT_EQ(h.dialogs.notices[0],
              QStringLiteral("The older-format file C:\\ZivUrIzo9\\TTimingD12.dat was "
                             "converted and replaces the timings in "
                             "C:\\ZivUrIzo9\\TTimingN0.dat; the timings as they were are "
                             "kept as ") +
                  keptFiles()[0] + QLatin1Char('.'));
    EXPECT_EQ(listed(f).size(), 1);
}

// An entered table holding no timings loses nothing when it is replaced, so no copy is kept and no
// notice is shown.
TEST(OlderFormat, AnEmptyEnteredFileIsReplacedWithoutACopy) {
    MainWindowHarness h(kNow);
    writeTable(kN0, {});
    writeOlder({older(QStringLiteral("Old"), dayCount(2024, 3, 15, 11, 0))}, 1);
    TForm21& f = h.start();
    EXPECT_TRUE(keptFiles().isEmpty());
    EXPECT_TRUE(h.dialogs.notices.isEmpty());
    EXPECT_EQ(listed(f).size(), 1);
}

// The damaged older file is moved aside without touching the entered table, which still lists its
// one run.
TEST(OlderFormat, AnOlderFileDamagedAsAWholeIsMovedAsideAndNotConverted) {
    MainWindowHarness h(kNow);
    writeTable(kN0, {coming()});
    writeWholeFile(kD12, QByteArray(5000, '\x07'));
    St::writeInt(files::kLangv, 1);

    TForm21& f = h.start();

    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(fileExists(kD12));
    ASSERT_EQ(keptFiles().size(), 1);
    EXPECT_EQ(readWholeFile(keptFiles()[0]), QByteArray(5000, '\x07'));
    ASSERT_EQ(h.dialogs.notices.size(), 1);
    EXPECT_EQ(h.dialogs.notices[0], QStringLiteral("The older-format file C:\\ZivUrIzo9\\TTimingD12.dat is "
                                                   "damaged and was not converted; it is kept as ") +
                                        keptFiles()[0] + QLatin1Char('.'));
    EXPECT_EQ(listed(f).size(), 1);  // this station's timings are untouched
}

// The converted file cannot be written: the older-format file stays for the next start.
TEST(OlderFormat, AConversionThatCannotBeWrittenKeepsTheOlderFile) {
    MainWindowHarness h(kNow);
    // A folder with a file in it stands where the entered table belongs, so writing the converted
    // table there fails.
    createFolder(kN0);
    writeWholeFile(kN0 + QStringLiteral("\\held.txt"), "held");
    writeOlder({older(QStringLiteral("Old"), dayCount(2024, 3, 15, 11, 0))}, 1);
    const QByteArray asItWas = readWholeFile(kD12);
    h.start();
    // Start-up stops at the failed step and says so in a box that does not block.
    EXPECT_FALSE(h.dialogs.notices.isEmpty());
    EXPECT_TRUE(h.dialogs.errors.isEmpty());
    // The older file is still in place, byte for byte, so the next start can try the conversion
    // again.
    EXPECT_EQ(readWholeFile(kD12), asItWas);
}

}  // namespace
}  // namespace orvana
