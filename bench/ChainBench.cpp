// The maintenance chain on full tables: 30000 entered timings over ten stations in cloud mode, expanded
// into a station schedule that overflows at 29998 runs. Each run after the first is the steady state of
// a periodic refresh: nothing changed since the last one, so the chain writes nothing. Each link and the
// whole chain are measured beside two I/O floors: the file operations of the chain that deleted and
// rewrote every file at every refresh (the same reads, writes, copies and deletes with no processing),
// and the reads the steady chain still makes (the working copies of the ten stations' files and the
// comparisons of the kept files with what they would hold). The sort and the duplicate test are measured
// beside their plain forms on the same data. The ratios are printed at the end.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RandomTimings.h"
#include "RatioReporter.h"
#include "core/Codes.h"
#include "core/DayTime.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "schedule/MaintenanceChain.h"
#include "schedule/NaiveForms.h"
#include "schedule/ScheduleOrder.h"
#include "schedule/Timings.h"
#include "schedule/WorkingCopy.h"

namespace orvana {
namespace {

constexpr int kStations = 10;
constexpr int kTimingsPerStation = 3000;
const QString kShared = QStringLiteral("C:\\Shared\\");

class FixedClock : public Clock {
public:
    double now() const override { return dayCount(2024, 3, 10, 12); }
};

// The main window without a window: pauses and message boxes return at once.
class QuietHost : public ChainHost {
public:
    void casovacSleep() override {}
    void showMessage(const QString&) override { ++messages; }
    bool playRunning() const override { return false; }
    int messages = 0;
};

QString entered(int station) { return files::enteredTimings(kShared, QString::number(station)); }
QString mergedPath() { return files::privatePath(files::kMergedTimings); }
QString schedulePath() { return files::stationSchedule(QStringLiteral("0")); }
QString workingCopyPath() { return files::privatePath(files::kWorkingCopy); }

struct Bench {
    FixedClock clock;
    QuietHost host;
    MaintenanceChain chain{clock, host};
    // The same chain remembering nothing: every refresh reads every file, as before the chain remembered.
    MaintenanceChain plainChain{clock, host};
    ScheduleTable listed;  // the main window's list table, filled after each refresh
    // The tables the chain sorts and the merge it makes, as the chain meets them.
    ScheduleTable ownTimings;      // KontrolaNekovert's sort
    ScheduleTable mergedUnsorted;  // SynchrCloud's sort
    ScheduleTable mergedInOrder;   // Seradit's sort
    ScheduleTable runsUnsorted;    // SeraditKonvert's sort
    std::vector<ScheduleTable> stationFiles;
};

Bench* bench = nullptr;

// Ten stations' entered timings as their editors leave them: starts on ten-minute slots in the next
// 31 days, half of them single, the rest every hour to every four weeks for any duration; a few
// timings entered identically on two stations.
void writeStationFiles() {
    std::mt19937 random(20240310);
    const double today = dayCount(2024, 3, 10);
    for (int station = 0; station < kStations; ++station) {
        ScheduleTable table;
        for (int i = 1; i <= kTimingsPerStation; ++i) {
            KlientTiming& t = table[i];
            const bool sameAsEarlierStation = station > 0 && random() % 20 == 0;
            if (sameAsEarlierStation) {
                const auto& earlier = bench->stationFiles[random() % static_cast<unsigned>(station)];
                t = earlier[1 + static_cast<int>(random() % kTimingsPerStation)];
                t.phone.setText(QStringLiteral("602 %1").arg(station));
                continue;
            }
            fillRandomTiming(t, random,
                             [&] { return today + 1 + static_cast<int>(random() % (30 * 144)) / 144.0; });
        }
        table.setCount(kTimingsPerStation);
        sortLatestFirst(table, kTimingsPerStation);
        writeScheduleFile(entered(station), table);
        bench->stationFiles.push_back(table);
    }
}

// The tables each sort of the chain meets, built once with the chain's own parts.
void prepareSortInputs() {
    bench->ownTimings = bench->stationFiles[0];

    ScheduleTable& merged = bench->mergedUnsorted;
    merged = bench->stationFiles[0];
    int e = merged.count();
    TimingIndex index(merged);
    for (int i = 1; i <= e; ++i) index.add(i);
    for (int p = 1; p < kStations; ++p) {
        const ScheduleTable& other = bench->stationFiles[static_cast<std::size_t>(p)];
        const int before = e;
        for (int j = 1; j <= other.count(); ++j)
            if (!index.contains(other[j])) merged[++e] = other[j];
        for (int i = before + 1; i <= e; ++i) index.add(i);
    }
    merged.setCount(e);

    readScheduleFile(mergedPath(), bench->mergedInOrder);  // written by the chain run before
    bool overflow = false;
    bench->runsUnsorted.zero();
    bench->runsUnsorted.setCount(
        expandTimings(bench->mergedInOrder, bench->clock.now(), bench->runsUnsorted, overflow));
}

// --- The chain ---

void steadyState() { bench->chain.run(); }

template <void (MaintenanceChain::*Link)()>
void BM_Link(benchmark::State& state) {
    steadyState();
    for (auto _ : state) (bench->chain.*Link)();
}

int stationScheduleCount() {
    ScheduleTable t;
    readScheduleFile(schedulePath(), t);
    return t.count();
}

void BM_WholeChain(benchmark::State& state) {
    steadyState();
    for (auto _ : state) bench->chain.run();
    state.counters["runs"] = stationScheduleCount();
    state.counters["overflow"] = bench->chain.PreplPamet ? 1 : 0;
}

// --- The steady refresh: the chain and the main window's reading of the station schedule for its list,
// with the chain remembering what it read and wrote, and remembering nothing. Bytes read per refresh are
// counted through the file layer. ---

void listStationSchedule(MaintenanceChain& chain) {
    if (!chain.knownStationSchedule(bench->listed)) readScheduleFile(schedulePath(), bench->listed);
}

void countBytes(benchmark::State& state, qint64 before, const char* counter) {
    state.counters[counter] = static_cast<double>(bytesReadFromFiles() - before) /
                              static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

template <bool Remembering>
void BM_SteadyRefresh(benchmark::State& state) {
    MaintenanceChain& chain = Remembering ? bench->chain : bench->plainChain;
    chain.run();
    chain.run();
    const qint64 before = bytesReadFromFiles();
    for (auto _ : state) {
        chain.run();
        listStationSchedule(chain);
    }
    countBytes(state, before, "bytesRead");
}

// One peer's file replaced (by a rename, as its station writes it) before each refresh: its phone number
// changes, which the merged file and the runs carry.
void BM_RefreshAfterOnePeerChanged(benchmark::State& state) {
    MaintenanceChain& chain = bench->chain;
    chain.run();
    ScheduleTable peer = bench->stationFiles[5];
    qint64 read = 0;
    qint64 peerRead = 0;
    qint64 otherStationsRead = 0;
    bool refreshing = false;
    setReadProbeForTests([&](const QString& path, qint64 bytes) {
        if (!refreshing) return;  // the peer's own write compares its file first
        if (path == entered(5))
            peerRead += bytes;
        else if (path.startsWith(kShared))
            otherStationsRead += bytes;
    });
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        peer[1].phone.setText(QStringLiteral("777 %1").arg(++round));
        writeScheduleFile(entered(5), peer);
        const qint64 before = bytesReadFromFiles();
        refreshing = true;
        state.ResumeTiming();
        chain.run();
        listStationSchedule(chain);
        state.PauseTiming();
        refreshing = false;
        read += bytesReadFromFiles() - before;
        state.ResumeTiming();
    }
    setReadProbeForTests({});
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["bytesRead"] = static_cast<double>(read) / n;
    state.counters["peerRead"] = static_cast<double>(peerRead) / n;
    state.counters["otherStationsRead"] = static_cast<double>(otherStationsRead) / n;
    writeScheduleFile(entered(5), bench->stationFiles[5]);
    chain.run();
}

// --- The I/O floor of the chain that deleted and rewrote every file at every refresh: its file
// operations, in its order, on the same files ---

struct Floor {
    ScheduleTable table;

    void copyAndRead(const QString& from) {
        deleteFile(workingCopyPath());
        copyToWorkingCopy(from, workingCopyPath());
        benchmark::DoNotOptimize(fileExists(workingCopyPath()));
        readScheduleFile(workingCopyPath(), table);
        deleteFile(workingCopyPath());
    }
    void replace(const QString& path) {
        benchmark::DoNotOptimize(fileExists(path));
        deleteFile(path);
        writeScheduleFile(path, table);
        benchmark::DoNotOptimize(fileExists(path));
    }
    void kontrolaNekovert() {
        copyAndRead(entered(0));
        replace(entered(0));
    }
    void synchrCloud() {
        deleteFile(mergedPath());
        copyAndRead(entered(0));
        for (int p = 1; p < kStations; ++p) copyAndRead(entered(p));
        replace(mergedPath());
        seradit();
    }
    void seradit() {
        readScheduleFile(mergedPath(), table);
        replace(mergedPath());
    }
    void konverze() {
        readScheduleFile(mergedPath(), table);
        replace(schedulePath());
        seraditKonvert();
    }
    void seraditKonvert() {
        readScheduleFile(schedulePath(), table);
        replace(schedulePath());
    }
};

// --- The I/O floor of the steady chain: the reads it still makes ---

struct SteadyReads {
    Floor floor;
    ScheduleTable own, merged, schedule;

    SteadyReads() {
        readScheduleFile(entered(0), own);
        readScheduleFile(mergedPath(), merged);
        readScheduleFile(schedulePath(), schedule);
    }
    // Each kept file compared with what it would hold: the same bytes, so nothing is written.
    static void compare(const QString& path, const ScheduleTable& table) {
        if (replaceScheduleFile(path, table) != Replacement::Unchanged) std::abort();
    }
    // The working copy as the chain takes it now: read straight into its working table.
    void copyAndRead(const QString& from) {
        deleteFile(workingCopyPath());
        copyToWorkingCopy(from, workingCopyPath());
        benchmark::DoNotOptimize(fileExists(workingCopyPath()));
        readScheduleFileInto(workingCopyPath(), floor.table);
        deleteFile(workingCopyPath());
    }
    void whole() {
        copyAndRead(entered(0));  // KontrolaNekovert
        compare(entered(0), own);
        for (int p = 0; p < kStations; ++p) copyAndRead(entered(p));  // SynchrCloud
        compare(mergedPath(), merged);
        readScheduleFileInto(mergedPath(), floor.table);  // Konverze
        compare(schedulePath(), schedule);
    }
};

void BM_SteadyReads(benchmark::State& state) {
    steadyState();
    SteadyReads reads;
    for (auto _ : state) reads.whole();
}

template <void (Floor::*Step)()>
void BM_Floor(benchmark::State& state) {
    steadyState();
    Floor floor;
    for (auto _ : state) (floor.*Step)();
    steadyState();  // the floor wrote other tables into the chain's files
}

void BM_FloorWholeChain(benchmark::State& state) {
    steadyState();
    Floor floor;
    for (auto _ : state) {
        floor.kontrolaNekovert();
        floor.synchrCloud();
        floor.konverze();
    }
    steadyState();
}

// --- Single file operations on one schedule file ---

void BM_ReadSchedule(benchmark::State& state) {
    ScheduleTable table;
    for (auto _ : state) readScheduleFile(entered(1), table);
}

// A table that differs from the file's contents: written beside it, flushed and renamed over it.
void BM_WriteSchedule(benchmark::State& state) {
    ScheduleTable table = bench->stationFiles[1];
    for (auto _ : state) {
        ++table[1].zal;
        writeScheduleFile(workingCopyPath(), table);
    }
    deleteFile(workingCopyPath());
}

// The same table again: the file is compared and left untouched.
void BM_WriteUnchangedSchedule(benchmark::State& state) {
    const ScheduleTable& table = bench->stationFiles[1];
    writeScheduleFile(workingCopyPath(), table);
    for (auto _ : state) writeScheduleFile(workingCopyPath(), table);
    deleteFile(workingCopyPath());
}

void BM_CopySchedule(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        deleteFile(workingCopyPath());
        state.ResumeTiming();
        copyFile(entered(1), workingCopyPath());
    }
    deleteFile(workingCopyPath());
}

// As the chain takes it: the old copy goes first.
void BM_CopyToWorkingCopy(benchmark::State& state) {
    for (auto _ : state) {
        deleteFile(workingCopyPath());
        copyToWorkingCopy(entered(1), workingCopyPath());
    }
    deleteFile(workingCopyPath());
}

void BM_DeleteAndExists(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fileExists(entered(1)));
        benchmark::DoNotOptimize(deleteFile(workingCopyPath()));
    }
}

void BM_ZeroTable(benchmark::State& state) {
    ScheduleTable table;
    for (auto _ : state) {
        table.zero();
        benchmark::DoNotOptimize(table.data());
    }
}

// --- The sorts and the duplicate test, fast and plain, on the tables the chain meets ---

template <ScheduleTable Bench::*Input, bool Plain>
void BM_Sort(benchmark::State& state) {
    ScheduleTable table;
    const int c = (bench->*Input).count();
    for (auto _ : state) {
        state.PauseTiming();
        table = bench->*Input;
        state.ResumeTiming();
        if (Plain)
            exchangeSortLatestFirst(table, c);
        else
            sortLatestFirst(table, c);
        benchmark::DoNotOptimize(table[1].POZDAT);
    }
    state.counters["entries"] = c;
}

// The merge's duplicate decisions for stations 1..9 against the table as it grows.
template <bool Plain>
void BM_Duplicates(benchmark::State& state) {
    ScheduleTable merged;
    long long comparisons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        merged = bench->stationFiles[0];
        state.ResumeTiming();
        int e = merged.count();
        int skipped = 0;
        TimingIndex index(merged);
        if (!Plain) {
            index.reserve(ScheduleTable::kSlots);
            for (int i = 1; i <= e; ++i) index.add(i);
        }
        for (int p = 1; p < kStations; ++p) {
            const ScheduleTable& other = bench->stationFiles[static_cast<std::size_t>(p)];
            const int a = e;
            for (int j = 1; j <= other.count(); ++j) {
                const bool duplicate =
                    Plain ? duplicateAmongFirst(merged, a, other[j]) : index.contains(other[j]);
                if (Plain) comparisons += a;
                if (duplicate)
                    ++skipped;
                else
                    merged[++e] = other[j];
            }
            if (!Plain)
                for (int i = a + 1; i <= e; ++i) index.add(i);
        }
        state.counters["merged"] = e;
        state.counters["duplicates"] = skipped;
    }
    if (Plain)
        state.counters["pairs"] = static_cast<double>(comparisons) / static_cast<double>(state.iterations());
}

void registerAll() {
    using benchmark::kMillisecond;
    // Other work on the machine only ever adds time: of several repetitions the fastest is used.
    const auto chainBench = [](const char* name, void (*fn)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, fn)
            ->Unit(kMillisecond)
            ->UseRealTime()
            ->Iterations(4)
            ->Repetitions(5);
    };
    chainBench("Chain/KontrolaNekovert", BM_Link<&MaintenanceChain::KontrolaNekovert>);
    chainBench("Floor/KontrolaNekovert", BM_Floor<&Floor::kontrolaNekovert>);
    chainBench("Chain/SynchrCloud+Seradit", BM_Link<&MaintenanceChain::SynchrCloud>);
    chainBench("Floor/SynchrCloud+Seradit", BM_Floor<&Floor::synchrCloud>);
    chainBench("Chain/Seradit", BM_Link<&MaintenanceChain::Seradit>);
    chainBench("Floor/Seradit", BM_Floor<&Floor::seradit>);
    chainBench("Chain/Konverze+SeraditKonvert", BM_Link<&MaintenanceChain::Konverze>);
    chainBench("Floor/Konverze+SeraditKonvert", BM_Floor<&Floor::konverze>);
    chainBench("Chain/SeraditKonvert", BM_Link<&MaintenanceChain::SeraditKonvert>);
    chainBench("Floor/SeraditKonvert", BM_Floor<&Floor::seraditKonvert>);
    chainBench("Chain/Whole", BM_WholeChain);
    chainBench("Floor/Whole", BM_FloorWholeChain);
    chainBench("SteadyReads/Whole", BM_SteadyReads);
    chainBench("Steady/Remembering", BM_SteadyRefresh<true>);
    chainBench("Steady/RememberingNothing", BM_SteadyRefresh<false>);
    chainBench("Steady/AfterOnePeerChanged", BM_RefreshAfterOnePeerChanged);

    const auto fastBench = [](const char* name, void (*fn)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, fn)->Unit(kMillisecond)->UseRealTime()->Iterations(20);
    };
    fastBench("File/ReadSchedule", BM_ReadSchedule);
    fastBench("File/WriteSchedule", BM_WriteSchedule);
    fastBench("File/WriteUnchangedSchedule", BM_WriteUnchangedSchedule);
    fastBench("File/CopySchedule", BM_CopySchedule);
    fastBench("File/CopyToWorkingCopy", BM_CopyToWorkingCopy);
    fastBench("File/ExistsAndDeleteMissing", BM_DeleteAndExists);
    fastBench("Table/Zero", BM_ZeroTable);
    // The plain forms take seconds each: one pass is measured.
    const auto plainBench = [](const char* name, void (*fn)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, fn)->Unit(kMillisecond)->UseRealTime()->Iterations(1);
    };
    fastBench("Fast/StableSort/OwnTimings", BM_Sort<&Bench::ownTimings, false>);
    plainBench("Plain/ExchangeSort/OwnTimings", BM_Sort<&Bench::ownTimings, true>);
    fastBench("Fast/StableSort/MergedTable", BM_Sort<&Bench::mergedUnsorted, false>);
    plainBench("Plain/ExchangeSort/MergedTable", BM_Sort<&Bench::mergedUnsorted, true>);
    fastBench("Fast/StableSort/MergedFileInOrder", BM_Sort<&Bench::mergedInOrder, false>);
    plainBench("Plain/ExchangeSort/MergedFileInOrder", BM_Sort<&Bench::mergedInOrder, true>);
    fastBench("Fast/StableSort/StationSchedule", BM_Sort<&Bench::runsUnsorted, false>);
    plainBench("Plain/ExchangeSort/StationSchedule", BM_Sort<&Bench::runsUnsorted, true>);
    fastBench("Fast/HashedDuplicates", BM_Duplicates<false>);
    plainBench("Plain/AllPairsDuplicates", BM_Duplicates<true>);
}

}  // namespace
}  // namespace orvana

namespace {

using namespace orvana;

void printRatios(const RatioReporter& r) {
    const double chain = r.get("Chain/Whole");
    const double floor = r.get("Floor/Whole");
    if (chain <= 0 || floor <= 0) return;
    std::printf("\nRatios (real time per run, fastest repetition)\n");
    const char* links[][2] = {{"Chain/KontrolaNekovert", "Floor/KontrolaNekovert"},
                              {"Chain/SynchrCloud+Seradit", "Floor/SynchrCloud+Seradit"},
                              {"Chain/Seradit", "Floor/Seradit"},
                              {"Chain/Konverze+SeraditKonvert", "Floor/Konverze+SeraditKonvert"},
                              {"Chain/SeraditKonvert", "Floor/SeraditKonvert"},
                              {"Chain/Whole", "Floor/Whole"}};
    for (const auto& link : links) {
        const double c = r.get(link[0]);
        const double f = r.get(link[1]);
        if (c > 0 && f > 0)
            std::printf("  %-32s %9.1f ms  floor %9.1f ms  ratio %5.2f\n", link[0], c * 1e3, f * 1e3, c / f);
    }
    const char* sorts[] = {"OwnTimings", "MergedTable", "MergedFileInOrder", "StationSchedule"};
    double fast = 0, plain = 0;
    for (const char* s : sorts) {
        const double f = r.get(std::string("Fast/StableSort/") + s);
        const double p = r.get(std::string("Plain/ExchangeSort/") + s);
        std::printf("  sort %-20s stable %9.3f ms  exchange %11.1f ms  x%.0f\n", s, f * 1e3, p * 1e3,
                    f > 0 ? p / f : 0.0);
        fast += f;
        plain += p;
    }
    const double fastDup = r.get("Fast/HashedDuplicates");
    const double plainDup = r.get("Plain/AllPairsDuplicates");
    std::printf("  duplicates                hashed %9.3f ms  all pairs %10.1f ms  x%.0f\n", fastDup * 1e3,
                plainDup * 1e3, fastDup > 0 ? plainDup / fastDup : 0.0);
    fast += fastDup;
    plain += plainDup;
    // The chain as it would run with the plain forms: the same chain, its sorts and merge swapped.
    const double naiveChain = chain - fast + plain;
    const double reads = r.get("SteadyReads/Whole");
    std::printf("\n  steady chain                 = %.1f ms\n", chain * 1e3);
    std::printf("  rewriting chain's I/O floor  = %.1f ms  (deletes and rewrites every file)\n", floor * 1e3);
    if (reads > 0)
        std::printf(
            "  steady chain's read floor    = %.1f ms  (working copies, comparisons); chain / floor = %.2f\n",
            reads * 1e3, chain / reads);
    std::printf("  plain-form chain / chain     = %.0f   (target >= 100; plain-form chain %.1f s)\n",
                naiveChain / chain, naiveChain);
    const double remembering = r.get("Steady/Remembering");
    const double nothing = r.get("Steady/RememberingNothing");
    if (remembering > 0 && nothing > 0)
        std::printf(
            "  steady refresh remembering nothing / remembering = %.1f   (target >= 10; %.2f ms vs %.2f "
            "ms)\n",
            nothing / remembering, nothing * 1e3, remembering * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    // The chain's drives live in a temporary folder for this run only.
    QTemporaryDir root;
    if (!root.isValid()) return 1;
    qputenv("XDG_DATA_HOME", root.path().toUtf8());
    for (const char* folder : {"C:\\ZivUrIzo9", "C:\\OrvanaTherapy", "C:\\Shared"})
        QDir().mkpath(DriveMap::toNative(QString::fromLatin1(folder)));

    Bench data;
    bench = &data;
    data.chain.settings.station = QStringLiteral("0");
    data.chain.settings.timingFolder = kShared;
    data.chain.settings.cloud = true;
    data.chain.settings.language = 1;
    // The primary station performs its runs: each refresh also reads the schedule it replaces, so that
    // no run that fell due goes without a trace.
    data.chain.settings.performsRuns = true;
    data.plainChain.settings = data.chain.settings;
    data.plainChain.setRemembers(false);
    writeStationFiles();
    // The station files were written long before the refreshes, as on a file server.
    for (int station = 0; station < kStations; ++station) {
        QFile file(DriveMap::toNative(entered(station)));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    data.chain.run();
    prepareSortInputs();
    std::printf("Data: %d entered timings over %d stations; merged %d timings; %d runs expanded%s\n",
                kStations * kTimingsPerStation, kStations, data.mergedUnsorted.count(),
                data.runsUnsorted.count(),
                data.chain.PreplPamet ? " (the station schedule overflowed at 29998)" : "");

    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    bench = nullptr;
    return 0;
}
