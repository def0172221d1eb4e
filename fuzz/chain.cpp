// The maintenance chain over a damaged peer file and a damaged own file (and a damaged merged file and
// station schedule), in a drive root in memory, at a fixed time of the settable clock.
//
// Input: flags (u8: bit 0 cloud mode; bit 1 cut this station's file to cutOwn; bit 2 cut the peer's
// file to cutPeer; bit 3 the Play loop runs; bit 4 this is station 1 and the peer station 0; bit 5 the
// overwrite check box; bit 6 this station performs its runs; bit 7 cut the merged file to cutOwn), cutOwn
// (u32), cutPeer (u32), then patches: file (u8: this station's, the peer's, the merged file, the station
// schedule), where (u8: slot 1, 2, 3, the header slot, slot 30000 or anywhere), offset (u16), length (u8)
// and the bytes.
//
// Promises: whatever the files hold, the chain ends or stops with a FileError, never otherwise; the peer's
// file is never written; this station's file keeps every live timing it held (usable and not ended) and
// stays a schedule file, or is left byte for byte as it was when it was damaged as a whole; the station
// schedule, when written, holds usable runs only; no new file is left half made beside another.

#include <QDir>
#include <QFile>
#include <QHash>
#include <cmath>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "core/DayTime.h"
#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "schedule/MaintenanceChain.h"
#include "schedule/Timings.h"

using namespace orvana;

namespace {

const double kNow = dayCount(2024, 3, 10, 12);
const QString kShared = QStringLiteral("C:\\Shared\\");

class Host : public ChainHost {
public:
    void casovacSleep() override {}
    void showMessage(const QString&) override {}
    bool playRunning() const override { return play; }
    bool play = false;
};

class FixedClock : public Clock {
public:
    double now() const override { return kNow; }
};

void fill(KlientTiming& e, const char* surname, double pozdat, int opak, int delka) {
    e.pp.setText(QString::fromLatin1(surname));
    e.jj.setText(QStringLiteral("Jan"));
    e.POZDAT = pozdat;
    e.opak = opak;
    e.delka = delka;
    e.pom = 300;
}

QByteArray tableBytes(const ScheduleTable& t) {
    return QByteArray(reinterpret_cast<const char*>(t.data()),
                      static_cast<qsizetype>(ScheduleTable::kFileSize));
}

// The good files the damage starts from: each station's timings (one of them ended), the merged file
// and the station schedule of an earlier refresh.
QByteArray goodFile(int which) {
    ScheduleTable t;
    switch (which) {
        case 0:
            fill(t[1], "OwnDaily", kNow + 1.25, 7, 3);
            fill(t[2], "OwnEnded", kNow - 2, 0, 0);
            fill(t[3], "OwnHourly", kNow - 0.5, 1, 11);
            t.setCount(3);
            break;
        case 1:
            fill(t[1], "PeerSingle", kNow + 2.5, 0, 0);
            fill(t[2], "PeerWeekly", kNow - 1, 9, 8);
            fill(t[3], "OwnDaily", kNow + 1.25, 7, 3);
            t.setCount(3);
            break;
        case 2:
            fill(t[1], "OwnDaily", kNow + 1.25, 7, 3);
            fill(t[2], "Stale", kNow - 0.25, 0, 0);
            t.setCount(2);
            break;
        default:
            fill(t[1], "Run", kNow + 0.75, 0, 0);
            fill(t[2], "Run", kNow + 0.25, 0, 0);
            fill(t[3], "Due", kNow - 0.001, 0, 0);
            t.setCount(3);
            break;
    }
    return tableBytes(t);
}

void putFile(const QString& path, const QByteArray& bytes) {
    DriveMap::ensureDrive(path);
    QFile f(DriveMap::toNative(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fuzz::broken("the test file can be written", path);
}

QByteArray fileBytes(const QString& path) {
    QFile f(DriveMap::toNative(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A timing as the promise compares it: names, time and codes.
QByteArray key(const KlientTiming& t) {
    QByteArray k(t.pp.bytes, t.pp.size());
    k += '|';
    k += QByteArray(t.jj.bytes, t.jj.size());
    k += QByteArray(reinterpret_cast<const char*>(&t.POZDAT), sizeof t.POZDAT);
    k += QByteArray(reinterpret_cast<const char*>(&t.opak), sizeof t.opak);
    k += QByteArray(reinterpret_cast<const char*>(&t.delka), sizeof t.delka);
    return k;
}

// The live timings of a file's bytes, counted; false when the file is damaged as a whole.
bool liveTimings(const QByteArray& bytes, QHash<QByteArray, int>& live) {
    if (bytes.size() < ScheduleTable::kFileSize) return false;
    const auto* entries = reinterpret_cast<const KlientTiming*>(bytes.constData());
    const int count = entries[ScheduleTable::kHeaderSlot - 1].pom;
    if (count < 0 || count > ScheduleTable::kSlots) return false;
    for (int i = 0; i < count; ++i)
        if (entryFault(entries[i]).isEmpty() && timingEnd(entries[i]) > kNow) ++live[key(entries[i])];
    return true;
}

void checkNoNewFilesLeft(const QString& storedFolder) {
    const QStringList left =
        QDir(DriveMap::toNative(storedFolder)).entryList({QStringLiteral("*.new")}, QDir::Files);
    fuzz::promise(left.isEmpty(), "no new file is left beside another", left.join(QLatin1Char(' ')));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useDriveRootInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QByteArray good[4] = {goodFile(0), goodFile(1), goodFile(2), goodFile(3)};
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    const std::uint32_t cutOwn = in.value<std::uint32_t>();
    const std::uint32_t cutPeer = in.value<std::uint32_t>();
    QByteArray files[4] = {good[0], good[1], good[2], good[3]};
    while (!in.empty()) {
        QByteArray& file = files[in.byte() % 4];
        fuzz::patchScheduleFile(in, file, sizeof(KlientTiming), ScheduleTable::kHeaderSlot,
                                ScheduleTable::kSlots);
    }
    if (flags & 2) files[0].truncate(cutOwn % (files[0].size() + 1));
    if (flags & 4) files[1].truncate(cutPeer % (files[1].size() + 1));
    if (flags & 128) files[2].truncate(cutOwn % (files[2].size() + 1));

    FixedClock clock;
    Host host;
    host.play = flags & 8;
    auto chain = std::make_unique<MaintenanceChain>(clock, host);
    const bool cloud = flags & 1;
    const QString station = (flags & 16) ? QStringLiteral("1") : QStringLiteral("0");
    const QString peer = (flags & 16) ? QStringLiteral("0") : QStringLiteral("1");
    chain->settings.station = station;
    chain->settings.cloud = cloud;
    chain->settings.timingFolder = cloud ? kShared : files::kPrivateFolder;
    chain->settings.prepisShodne = flags & 32;
    chain->settings.performsRuns = (flags & 64) && station == QStringLiteral("0");

    fuzz::emptyFolder(files::kPrivateFolder);
    fuzz::emptyFolder(kShared);
    const QString own = files::enteredTimings(chain->settings.timingFolder, station);
    const QString peerFile = files::enteredTimings(chain->settings.timingFolder, peer);
    const QString schedule = files::stationSchedule(station);
    putFile(own, files[0]);
    putFile(peerFile, files[1]);
    putFile(files::privatePath(files::kMergedTimings), files[2]);
    putFile(schedule, files[3]);

    try {
        chain->run();
    } catch (const FileError&) {
        // A file damaged as a whole stops the chain; what the promises below say still holds.
    }

    fuzz::promise(fileBytes(peerFile) == files[1], "a peer's file is never written", peerFile);
    QHash<QByteArray, int> before;
    const QByteArray after = fileBytes(own);
    if (liveTimings(files[0], before)) {
        QHash<QByteArray, int> kept;
        fuzz::promise(liveTimings(after, kept), "the own file stays a schedule file");
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            fuzz::promise(kept.value(it.key()) >= it.value(), "the own file keeps every live timing",
                          QString::fromLatin1(it.key().left(it.key().indexOf('|'))));
    } else {
        fuzz::promise(after == files[0], "an own file damaged as a whole is left as it was");
    }
    const QByteArray runs = fileBytes(schedule);
    if (runs != files[3]) {
        fuzz::promise(runs.size() == ScheduleTable::kFileSize, "the station schedule is whole");
        const auto* entries = reinterpret_cast<const KlientTiming*>(runs.constData());
        const int count = entries[ScheduleTable::kHeaderSlot - 1].pom;
        fuzz::promise(count >= 0 && count <= kMaxRuns, "the station schedule holds at most its runs");
        for (int i = 0; i < count; ++i)
            fuzz::promise(entryFault(entries[i]).isEmpty(), "the station schedule holds usable runs only");
    }
    checkNoNewFilesLeft(files::kPrivateFolder);
    checkNoNewFilesLeft(kShared);
    return 0;
}
