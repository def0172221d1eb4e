// The editor's own part of a day click at full tables: 30000 timings in the merged file and 29998 runs in
// the station schedule. After the main window's refresh (not measured here: the chain has its own
// benchmark) a day click reads the station schedule for the overview of the day and the merged file for
// the timing list, sorts the list by surname and makes its 30000 lines. It is measured beside its floor,
// the two reads alone, and its parts apart. The ratio is printed at the end (target: at most 2).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "RandomTimings.h"
#include "RatioReporter.h"
#include "core/Codes.h"
#include "core/DayTime.h"
#include "core/DriveMap.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "editor/DayOverview.h"
#include "editor/ScheduleEditor.h"
#include "editor/TimingList.h"
#include "schedule/ScheduleOrder.h"

namespace orvana {
namespace {

const double kToday = dayCount(2024, 3, 10);
const double kNow = kToday + 0.5;

class FixedClock : public Clock {
public:
    double now() const override { return kNow; }
};

class QuietDialogs : public Dialogs {
public:
    void message(const QString&) override {}
    bool confirm(const QString&, DefaultAnswer = DefaultAnswer::No) override { return true; }
    void error(const QString&) override {}
    void notice(const QString&) override {}
    QString openFile(const QString&, const QString&) override { return {}; }
};

class FixedRandom : public RandomSource {
public:
    int random(int) override { return 0; }
};

// The main window after its refresh: the files are in place, nothing else happens.
class RefreshedHost : public EditorHost {
public:
    void NaCtiData() override {}
    bool NaCtiDataBusy() const override { return false; }
    void runWhenRefreshed(std::function<void()> operation) override { operation(); }
    void holdRefreshes() override {}
    void releaseRefreshes() override {}
    bool JeTiming() const override { return false; }
    bool CloudPC() const override { return false; }
    void setCloudPC(bool) override {}
    QString AdrSmerP() const override { return files::kPrivateFolder; }
    QString PRSAdresaDBZ() const override { return files::kDefaultClientDatabase; }
    QString PCStanice() const override { return QStringLiteral("0"); }
    void ZkouskaEMail(const QString&) override {}
    void CasovacSleep() override {}
    void TimerSouborAll() override {}
    void filePause() override {}
    void showState() override {}
    void closeEditor() override {}
};

QString mergedPath() { return files::privatePath(files::kMergedTimings); }
QString schedulePath() { return files::stationSchedule(QStringLiteral("0")); }

// 30000 timings as the editors of ten stations leave them, and 29998 runs over the next 31 days.
void writeFullTables() {
    std::mt19937 random(20240310);
    const auto fill = [&random](KlientTiming& t, double offset) {
        // The start is drawn before the client's fields.
        const double start = kToday + 1 + static_cast<int>(random() % (30 * 144)) / 144.0 + offset;
        fillRandomTiming(t, random, [start] { return start; });
    };
    ScheduleTable merged;
    for (int i = 1; i <= ScheduleTable::kSlots; ++i) fill(merged[i], 0);
    merged.setCount(ScheduleTable::kSlots);
    sortLatestFirst(merged, ScheduleTable::kSlots);
    writeScheduleFile(mergedPath(), merged);

    ScheduleTable runs;
    constexpr int kRuns = 29998;
    for (int i = 1; i <= kRuns; ++i) fill(runs[i], 0.0001);
    runs.setCount(kRuns);
    sortLatestFirst(runs, kRuns);
    writeScheduleFile(schedulePath(), runs);
}

struct Bench {
    FixedClock clock;
    QuietDialogs dialogs;
    FixedRandom random;
    RefreshedHost host;
    ScheduleEditor editor{clock, dialogs, random, host, DateTimeFormat::czech()};
    ScheduleTable schedule;
    ScheduleTable merged;
};
Bench* bench = nullptr;

// --- the day click and its floor ---

void BM_DayClick(benchmark::State& state) {
    bench->editor.Nastav();
    int day = 1;
    for (auto _ : state) {
        bench->editor.DnyPozaddClick(day);
        day = day == 1 ? 2 : 1;
    }
    state.counters["lines"] = static_cast<double>(bench->editor.state().SeznamprehlKr.count);
}

// After a save, or a refresh that changed the merged file: the list is read whole and sorted again (its
// lines are made as the window shows them, not here).
void BM_DayClickAfterAChange(benchmark::State& state) {
    bench->editor.Nastav();
    ScheduleTable merged;
    readScheduleFile(mergedPath(), merged);
    int day = 1;
    for (auto _ : state) {
        state.PauseTiming();
        ++merged[1 + day].zal;
        writeScheduleFile(mergedPath(), merged);
        state.ResumeTiming();
        bench->editor.DnyPozaddClick(day);
        day = day == 1 ? 2 : 1;
    }
}

void BM_ReadTwoFiles(benchmark::State& state) {
    for (auto _ : state) {
        readScheduleFileInto(schedulePath(), bench->schedule);
        readScheduleFileInto(mergedPath(), bench->merged);
    }
}

// --- its parts ---

void BM_DayLines(benchmark::State& state) {
    readScheduleFile(schedulePath(), bench->schedule);
    const QStringList times = editor::slotTimes(DateTimeFormat::czech());
    int pastSlots = 0;
    for (auto _ : state) {
        const QStringList lines = editor::dayLines(&bench->schedule, kNow, 1, times);
        benchmark::DoNotOptimize(editor::visibleDayLines(lines, pastSlots));
    }
}

void BM_SurnameOrder(benchmark::State& state) {
    readScheduleFile(mergedPath(), bench->merged);
    for (auto _ : state) benchmark::DoNotOptimize(editor::surnameOrder(bench->merged));
}

void BM_ListLines(benchmark::State& state) {
    readScheduleFile(mergedPath(), bench->merged);
    const std::vector<int> order = editor::surnameOrder(bench->merged);
    editor::TimingListText text(DateTimeFormat::czech());
    for (auto _ : state) benchmark::DoNotOptimize(text.lines(bench->merged, order));
}

// The first list after start: the texts of dates and times are made as they are met.
void BM_ListLinesFirstTime(benchmark::State& state) {
    readScheduleFile(mergedPath(), bench->merged);
    const std::vector<int> order = editor::surnameOrder(bench->merged);
    for (auto _ : state) {
        editor::TimingListText text(DateTimeFormat::czech());
        benchmark::DoNotOptimize(text.lines(bench->merged, order));
    }
}

// SeradABC on a whole table, as Upravit and the deletes sort the entered timings.
void BM_SeradABC(benchmark::State& state) {
    readScheduleFile(mergedPath(), bench->merged);
    ScheduleTable table;
    for (auto _ : state) {
        state.PauseTiming();
        table = bench->merged;
        state.ResumeTiming();
        editor::SeradABC(table);
    }
}

void registerAll() {
    constexpr auto kMillisecond = benchmark::kMillisecond;
    const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, fn)
            ->Unit(kMillisecond)
            ->UseRealTime()
            ->Iterations(20)
            ->Repetitions(3);
    };
    add("Editor/DayClick", BM_DayClick);
    add("Editor/DayClickAfterAChange", BM_DayClickAfterAChange);
    add("Floor/ReadTwoFiles", BM_ReadTwoFiles);
    add("Part/DayLines", BM_DayLines);
    add("Part/SurnameOrder", BM_SurnameOrder);
    add("Part/ListLines", BM_ListLines);
    add("Part/ListLinesFirstTime", BM_ListLinesFirstTime);
    add("Part/SeradABC", BM_SeradABC);
}

}  // namespace
}  // namespace orvana

int main(int argc, char** argv) {
    using namespace orvana;
    QTemporaryDir root;
    if (!root.isValid()) return 1;
    qputenv("XDG_DATA_HOME", root.path().toUtf8());
    for (const char* folder : {"C:\\ZivUrIzo9", "C:\\OrvanaTherapy"})
        QDir().mkpath(DriveMap::toNative(QString::fromLatin1(folder)));
    writeFullTables();

    Bench data;
    bench = &data;
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double click = reporter.get("Editor/DayClick");
    const double changed = reporter.get("Editor/DayClickAfterAChange");
    const double floor = reporter.get("Floor/ReadTwoFiles");
    if (click > 0 && floor > 0) {
        std::printf(
            "\nDay click, the editor's own part: %.1f ms; reading its two files: %.1f ms; ratio %.2f "
            "(target <= 2)\n",
            click * 1e3, floor * 1e3, click / floor);
        if (changed > 0)
            std::printf(
                "The same after the merged file changed (list read and sorted again): %.1f ms; ratio %.2f\n",
                changed * 1e3, changed / floor);
    }
    benchmark::Shutdown();
    bench = nullptr;
    return 0;
}
