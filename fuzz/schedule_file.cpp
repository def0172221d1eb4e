// The schedule-file reader and the older-format conversion over damaged files: a good file of three
// timings, cut short, lengthened or with bytes overwritten in its entries and its count.
//
// Input: mode (bit 0 older format, bit 1 cut to `cut`, bit 2 longer by what is left), cut (u32), then
// patches: where (u8: slot 1, 2, 3, the header slot, slot 30000 or anywhere), offset (u16), length (u8)
// and the bytes.
//
// Promises: a refused file leaves the caller's table as it was, byte for byte; an accepted one is in the
// table exactly (the older format converted slot by slot, the count carried over) with a count in
// 0..30000; leaving the unusable entries out leaves only usable ones, in their order; the expansion of
// what is left stays within the station schedule's slots.

#include <QFile>
#include <cmath>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "core/DayTime.h"
#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/ScheduleFile.h"
#include "schedule/Timings.h"

using namespace orvana;

namespace {

const QString kPath = QStringLiteral("C:\\ZivUrIzo9\\TTimingN0.dat");
const double kNow = dayCount(2024, 3, 10, 12);

template <typename Entry>
void fillEntry(Entry& e, const char* surname, double pozdat, int opak, int delka) {
    e.pp.setText(QString::fromLatin1(surname));
    e.jj.setText(QStringLiteral("Jan"));
    e.dnr.setText(QStringLiteral("01.02.1980"));
    e.POZDAT = pozdat;
    e.opak = opak;
    e.delka = delka;
    e.pom = 300;
}

// The good file the damage starts from.
template <typename Entry>
QByteArray goodFile() {
    auto entries = std::make_unique<Entry[]>(ScheduleTable::kAllSlots);
    fillEntry(entries[0], "Daily", kNow + 1.25, 7, 3);
    fillEntry(entries[1], "Single", kNow + 2.5, 0, 0);
    fillEntry(entries[2], "Hourly", kNow + 0.5, 1, 11);
    entries[ScheduleTable::kHeaderSlot - 1].pom = 3;
    return QByteArray(reinterpret_cast<const char*>(entries.get()),
                      static_cast<qsizetype>(sizeof(Entry)) * ScheduleTable::kAllSlots);
}

QByteArray damaged(fuzz::Input& in, bool older) {
    static const QByteArray goodNew = goodFile<KlientTiming>();
    static const QByteArray goodOld = goodFile<KlientTimingOld>();
    const std::uint8_t mode = in.byte();
    const std::uint32_t cut = in.value<std::uint32_t>();
    QByteArray file = older ? goodOld : goodNew;
    const qsizetype entry = older ? sizeof(KlientTimingOld) : sizeof(KlientTiming);
    while (!in.empty()) {
        fuzz::patchScheduleFile(in, file, entry, ScheduleTable::kHeaderSlot, ScheduleTable::kSlots);
    }
    if (mode & 2) file.truncate(cut % (file.size() + 1));
    if (mode & 4) file.append(QByteArray(static_cast<qsizetype>(cut % 1024), 'x'));
    return file;
}

void writeFile(const QByteArray& bytes) {
    QFile f(DriveMap::toNative(kPath));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fuzz::broken("the test file can be written");
}

bool sameBytes(const ScheduleTable& a, const void* b) {
    return std::memcmp(a.data(), b, static_cast<size_t>(ScheduleTable::kFileSize)) == 0;
}

// What the caller's table held before the read: a table of its own, so a refused read shows.
const ScheduleTable& callersTable() {
    static const ScheduleTable table = [] {
        ScheduleTable t;
        fillEntry(t[1], "Caller", kNow + 3, 0, 0);
        t.setCount(1);
        return t;
    }();
    return table;
}

void checkUsable(ScheduleTable& table) {
    const int before = table.count();
    const QList<int> leftOut = leaveOutUnusable(table);
    fuzz::promise(table.count() + leftOut.size() == before, "the entries left out are counted off");
    for (int i = 1; i <= table.count(); ++i) {
        fuzz::promise(entryFault(table[i]).isEmpty(), "only usable entries stay", QString::number(i));
        (void)table[i].pp.text();
        (void)table[i].dnr.text();
        (void)timingEnd(table[i]);
    }
    static ScheduleTable runs;
    runs.clear();
    bool overflow = false;
    const int written = expandTimings(table, kNow, runs, overflow);
    fuzz::promise(written >= 0 && written <= kMaxRuns, "the runs fit the station schedule",
                  QString::number(written));
    for (int i = 1; i <= written; ++i)
        fuzz::promise(std::isfinite(runs[i].POZDAT), "every run has a time", QString::number(i));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useDriveRootInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const bool older = in.byte() & 1;
    const QByteArray file = damaged(in, older);
    writeFile(file);

    static ScheduleTable table;
    table = callersTable();
    bool refused = false;
    try {
        if (older)
            readOldScheduleFile(kPath, table);
        else
            readScheduleFile(kPath, table);
    } catch (const FileError& e) {
        refused = true;
        fuzz::promise(e.path() == kPath, "a refused file is named", e.path());
    }
    if (refused) {
        fuzz::promise(sameBytes(table, callersTable().data()), "a refused file leaves the table as it was");
        return 0;
    }
    fuzz::promise(table.count() >= 0 && table.count() <= ScheduleTable::kSlots, "the count lies in 0..30000",
                  QString::number(table.count()));
    if (older) {
        const auto* old = reinterpret_cast<const KlientTimingOld*>(file.constData());
        fuzz::promise(table.count() == old[ScheduleTable::kHeaderSlot - 1].pom, "the count carries over");
        for (int i = 1; i <= 3; ++i) {
            const KlientTiming& t = table[i];
            const KlientTimingOld& o = old[i - 1];
            fuzz::promise(t.pp.sameAs(o.pp) && t.jj.sameAs(o.jj) && t.dnr.sameAs(o.dnr),
                          "the names carry over");
            fuzz::promise(std::memcmp(&t.POZDAT, &o.POZDAT, sizeof o.POZDAT) == 0 && t.opak == o.opak &&
                              t.delka == o.delka && t.pom == o.pom,
                          "the time and the codes carry over");
        }
    } else {
        fuzz::promise(sameBytes(table, file.constData()), "an accepted file is in the table as it stands");
    }
    checkUsable(table);
    return 0;
}
