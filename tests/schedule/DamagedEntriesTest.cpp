// Damaged entries never stop a refresh: an entry whose codes or time are unusable is left out of the
// refresh and reported once, naming the file and the slot; the other entries are served as usual.
// Before such an entry leaves this station's own file, the file as it was is kept in the private folder.

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>

#include "ChainTestSupport.h"
#include "core/DriveMap.h"
#include "l10n/Messages.h"
#include "schedule/DamageReports.h"
#include "schedule/Timings.h"

namespace orvana::test {
namespace {

const QString kShared = QStringLiteral("C:\\Shared\\");

// The private folder's copies of damaged files, as stored paths.
QStringList keptFiles() {
    QStringList kept;
    for (const QString& name :
         QDir(DriveMap::toNative(files::kPrivateFolder)).entryList({QStringLiteral("Kept_*")}, QDir::Files))
        kept.append(files::privatePath(name));
    return kept;
}

struct EntryDamage {
    const char* name;
    std::function<void(KlientTiming&)> spoil;
};

const EntryDamage kEntryDamage[] = {
    {"DurationCodeTwelve", [](KlientTiming& t) { t.delka = 12; }},
    {"DurationCodeNegative", [](KlientTiming& t) { t.delka = -3; }},
    {"RepetitionCodeFourteen", [](KlientTiming& t) { t.opak = 14; }},
    {"RepetitionCodeNegative", [](KlientTiming& t) { t.opak = -1; }},
    {"RepetitionCodeHuge", [](KlientTiming& t) { t.opak = 1000; }},
    {"TimeNotANumber", [](KlientTiming& t) { t.POZDAT = std::numeric_limits<double>::quiet_NaN(); }},
    {"TimeInfinite", [](KlientTiming& t) { t.POZDAT = std::numeric_limits<double>::infinity(); }},
    {"TimeMinusInfinite", [](KlientTiming& t) { t.POZDAT = -std::numeric_limits<double>::infinity(); }},
    {"TimeAfterTheYear9999", [](KlientTiming& t) { t.POZDAT = 1e300; }},
    {"TimeBeforeTheYearOne", [](KlientTiming& t) { t.POZDAT = -1e7; }},
};

// Three good timings around one damaged one in slot 3, as the fuzzing found them in a station's file.
ScheduleTable withDamagedSlot3(const EntryDamage& damage) {
    ScheduleTable t =
        tableOf({timing("Daily", at(kToday + 1, 9), 7, 3), timing("Single", at(kToday + 2, 10)),
                 timing("Damaged", at(kToday + 3, 11), 7, 3), timing("Hourly", at(kToday + 1, 15), 1, 0)});
    damage.spoil(t[3]);
    return t;
}

class OwnEntryDamage : public ChainTest, public ::testing::WithParamInterface<EntryDamage> {};

TEST_P(OwnEntryDamage, EntryIsLeftOutReportedOnceAndTheFileKeptOnce) {
    writeScheduleFile(entered("0"), withDamagedSlot3(GetParam()));
    const QByteArray asItWas = bytesOf(entered("0"));

    chain.run();

    ASSERT_EQ(host.messages.size(), 1) << host.messages.join(QLatin1Char('\n')).toStdString();
    const QStringList kept = keptFiles();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first(), QStringLiteral("C:\\ZivUrIzo9\\Kept_20240310-120000_TTimingN0.dat"));
    EXPECT_EQ(bytesOf(kept.first()), asItWas);
    EXPECT_EQ(
        host.messages.first(),
        QStringLiteral("The file C:\\ZivUrIzo9\\TTimingN0.dat holds unusable timings (slot 3): a repetition "
                       "or duration code outside its table, or a date and time that is none. They were left "
                       "out; the other timings are served as usual.\nThe file as it was is kept as "
                       "C:\\ZivUrIzo9\\Kept_20240310-120000_TTimingN0.dat."));
    // The good timings are served: 3 daily runs (tomorrow and two more days), the single run, 6 hourly
    // runs.
    EXPECT_EQ(surnames(readTable(entered("0"))), (QStringList{"Single", "Hourly", "Daily"}));
    const QStringList runs = surnames(readTable(schedule()));
    EXPECT_EQ(runs.count(QStringLiteral("Daily")), 3);
    EXPECT_EQ(runs.count(QStringLiteral("Single")), 1);
    EXPECT_EQ(runs.count(QStringLiteral("Hourly")), 6);
    EXPECT_FALSE(runs.contains(QStringLiteral("Damaged")));
    EXPECT_FALSE(fileExists(workingCopy()));

    // The next refreshes find a clean file: nothing more to report or keep.
    clock.advanceMs(60'000);
    chain.run();
    chain.run();
    EXPECT_EQ(host.messages.size(), 1);
    EXPECT_EQ(keptFiles().size(), 1);
    EXPECT_EQ(readTable(schedule()).count(), 10);
}

INSTANTIATE_TEST_SUITE_P(KontrolaNekovert, OwnEntryDamage, ::testing::ValuesIn(kEntryDamage),
                         [](const auto& info) { return std::string(info.param.name); });

class PeerEntryDamage : public ChainTest, public ::testing::WithParamInterface<EntryDamage> {};

TEST_P(PeerEntryDamage, PeerFileIsServedWithoutTheEntryAndLeftAlone) {
    chain.settings.cloud = true;
    chain.settings.timingFolder = kShared;
    writeTable(entered("0", kShared), {timing("Own", at(kToday + 4, 8))});
    writeScheduleFile(entered("4", kShared), withDamagedSlot3(GetParam()));
    writeTable(entered("6", kShared), {timing("Later", at(kToday + 5, 8))});
    const QByteArray before = bytesOf(entered("4", kShared));

    chain.run();
    chain.run();

    ASSERT_EQ(host.messages.size(), 1) << host.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(host.messages.first().startsWith(
        QStringLiteral("The file C:\\Shared\\TTimingN4.dat holds unusable timings (slot 3):")));
    EXPECT_FALSE(host.messages.first().contains(QStringLiteral("kept")));
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Later", "Own", "Single", "Hourly", "Daily"}));
    EXPECT_EQ(bytesOf(entered("4", kShared)), before);
    EXPECT_TRUE(keptFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SynchrCloud, PeerEntryDamage, ::testing::ValuesIn(kEntryDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// A length byte above its field's capacity is no damage: the text reads as the whole field everywhere,
// also in the chain's reads, and the timing is served.
TEST_F(ChainTest, ALengthByteAboveTheCapacityReadsAsTheCapacity) {
    chain.settings.cloud = true;
    ScheduleTable own = tableOf({timing(QString(40, QLatin1Char('N')), at(kToday + 1, 9))});
    own[1].pp.length = 45;
    own[1].pozn.length = 255;
    writeScheduleFile(entered("0"), own);
    ScheduleTable peer = tableOf({timing("Peer", at(kToday + 2, 9))});
    peer[1].jj.length = 200;
    writeScheduleFile(entered("3"), peer);

    chain.run();

    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('\n')).toStdString();
    const ScheduleTable runs = readTable(schedule());
    ASSERT_EQ(runs.count(), 2);
    EXPECT_EQ(runs[2].pp.text(), QString(40, QLatin1Char('N')));
    EXPECT_EQ(runs[2].pozn.size(), 60);
    EXPECT_EQ(runs[1].jj.size(), 40);
    EXPECT_TRUE(keptFiles().isEmpty());
}

// Every slot of a fuzzed file damaged: nothing is served from it, the refresh still ends, and the report
// lists the first slots and the number of all.
TEST_F(ChainTest, AFileOfDamagedEntriesIsReportedInOneMessage) {
    std::vector<KlientTiming> all;
    for (int i = 0; i < 250; ++i) {
        KlientTiming t = timing("X", at(kToday + 1, 9));
        t.delka = 99;
        all.push_back(t);
    }
    writeTable(entered("0"), all);
    chain.run();
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(
        host.messages.first().contains(QString::fromUtf8("(slot 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 … (250))")))
        << host.messages.first().toStdString();
    EXPECT_EQ(readTable(entered("0")).count(), 0);
    EXPECT_EQ(readTable(schedule()).count(), 0);
    EXPECT_EQ(keptFiles().size(), 1);
}

// Empty slots of a peer's file (its count 30000, one real timing) are skipped by the merge: they would
// fill the table and push the later stations' timings out with message 2045.
TEST_F(ChainTest, EmptySlotsOfAPeerFileDoNotFillTheMergedTable) {
    chain.settings.cloud = true;
    writeTable(entered("0"), {timing("Own", at(kToday + 4, 8))});
    ScheduleTable sparse = tableOf({timing("Real", at(kToday + 2, 9))});
    sparse.setCount(ScheduleTable::kSlots);
    writeScheduleFile(entered("2"), sparse);
    ScheduleTable gaps = tableOf({timing("Before", at(kToday + 1, 9)), timing("Gap", at(kToday + 1, 10)),
                                  timing("After", at(kToday + 3, 9))});
    gaps[2].clear();  // emptied in place by its station's editor
    writeScheduleFile(entered("5"), gaps);

    chain.run();

    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Own", "After", "Real", "Before"}));

    // The same with an empty merged table to start from.
    writeTable(entered("0"), {});
    chain.run();
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"After", "Real", "Before"}));
}

TEST(LeaveOutUnusable, KeepsTheOrderAndReturnsTheSlotsAsRead) {
    ScheduleTable t = tableOf({timing("A", kNoon + 1), timing("B", kNoon + 2), timing("C", kNoon + 3),
                               timing("D", kNoon + 4), timing("E", kNoon + 5)});
    t[2].opak = 20;
    t[4].POZDAT = std::numeric_limits<double>::quiet_NaN();
    t[3].clear();  // an empty entry is usable: the clean-up drops it
    EXPECT_EQ(leaveOutUnusable(t), (QList<int>{2, 4}));
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(t[1].pp.text(), QStringLiteral("A"));
    EXPECT_EQ(t[2].POZDAT, 0.0);
    EXPECT_EQ(t[3].pp.text(), QStringLiteral("E"));
    for (int i = 4; i <= 5; ++i) {
        EXPECT_EQ(t[i].POZDAT, 0.0) << i;
        EXPECT_TRUE(t[i].pp.empty()) << i;
    }
    EXPECT_TRUE(leaveOutUnusable(t).isEmpty());
    EXPECT_EQ(t.count(), 3);
}

TEST(DamageReports, EveryReportHasItsPlacesInEveryLanguage) {
    const struct {
        int number;
        int places;
    } reports[] = {{damage::kUnusableEntries, 2},      {damage::kKeptAs, 1},
                   {damage::kDamagedPeerFile, 1},      {damage::kDamagedStationSchedule, 1},
                   {damage::kDamagedSetting, 2},       {damage::kDamagedOlderFormat, 2},
                   {damage::kReplacedByConversion, 3}, {damage::kConversionNotReadBack, 2}};
    for (const auto& r : reports) {
        EXPECT_GE(r.number, 9120);
        EXPECT_LE(r.number, 9149);
        for (int language = 0; language < kLanguageCount; ++language) {
            const QString text = FATisk(r.number, language);
            EXPECT_NE(text, kUnknownMessage) << r.number << " " << language;
            for (int place = 1; place <= 3; ++place)
                EXPECT_EQ(text.count(QStringLiteral("%%1").arg(place)), place <= r.places ? 1 : 0)
                    << r.number << " " << language << " %" << place;
        }
    }
    // A path holding a place mark is put in as it stands.
    EXPECT_EQ(damage::message(damage::kKeptAs, kLanguageEnglish, QStringLiteral("C:\\a%1b")),
              QStringLiteral("The file as it was is kept as C:\\a%1b."));
    EXPECT_EQ(damage::message(damage::kKeptAs, 7, QStringLiteral("x")), kUnknownMessage);
}

}  // namespace
}  // namespace orvana::test
