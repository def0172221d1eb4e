// An unattended station: what start-up has to report never waits for a click. The report stays open in a
// box that does not block, and the first refresh and the automatic Play go on behind it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "QtSeams.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

const double kNow = dayCount(2024, 3, 14, 10, 0);
constexpr double kSecond = 1.0 / 86400.0;

// The real boxes that do not block; a box that would wait for a click is only counted, so a report that
// blocks fails the test instead of hanging it.
class NoBlockingBoxes : public QtDialogs {
public:
    void message(const QString& text) override { blocking.append(text); }
    bool confirm(const QString& text, DefaultAnswer) override {
        blocking.append(text);
        return true;
    }
    void error(const QString& text) override { blocking.append(text); }
    QStringList blocking;
};

QStringList openNotices() {
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && !box->isModal())
            texts.append(box->text());
    return texts;
}

KlientTiming dueSoon() {
    return entry(QStringLiteral("Unattended"), QStringLiteral("Una"), kNow + 25 * kSecond, 0, 0, 300);
}

KlientTiming unusable() {
    KlientTiming t = entry(QStringLiteral("Spoilt"), QStringLiteral("S"), kNow + 1);
    t.delka = 12;  // a duration code outside its table
    return t;
}

struct StartReport {
    const char* name;
    std::function<void()> damage;  // on top of a station with a run due 25 s after start and automatic Play
    const char* reportNames;       // what the open report names
};

const StartReport kStartReports[] = {
    {"UnusableEnteredTiming",
     [] {
         writeTable(kN0, {dueSoon(), unusable()});
     },
     "TTimingN0.dat"},
    {"DamagedStationSchedule", [] { writeWholeFile(kK0, QByteArray(1000, 'x')); }, "TTimingK0.dat"},
    {"DamagedSetting", [] { St::writeLine(files::kSlower1, QStringLiteral("2147483647")); }, "Slower1.dat"},
    {"RefusedTimingFolder", [] { St::writeLine(files::kCestaTime, QStringLiteral("relative\\Timing")); },
     "relative\\Timing"},
    {"DamagedOlderFormat",
     [] { writeWholeFile(files::kPrivateFolder + files::kOldFormatTimings, QByteArray(4000, 'x')); },
     "TTimingD12.dat"},
    {"DamagedPeerStation",
     [] {
         St::createMarker(files::kCloudPC);
         writeWholeFile(QStringLiteral("C:\\ZivUrIzo9\\TTimingN3.dat"), QByteArray(100, 'x'));
     },
     "TTimingN3.dat"},
};

class StartReports : public ::testing::TestWithParam<StartReport> {};

TEST_P(StartReports, TheDueRunIsPerformedWhileTheReportIsStillOpen) {
    const StartReport& c = GetParam();
    NoBlockingBoxes boxes;
    MainWindowHarness h(kNow);
    St::createMarker(files::kStartAutoCas);
    St::createMarker(files::kDaSTmr);
    writeTable(kN0, {dueSoon()});
    writeTable(kK0, {dueSoon()});
    c.damage();

    h.lifetime = std::make_unique<AppLifetime>([&h] { ++h.ended; });
    ProgramServices services = h.services();
    services.dialogs = &boxes;
    h.windows = std::make_unique<ProgramWindows>(services);
    TForm21& form = h.form();
    EXPECT_TRUE(form.Startcasovani().isActive()) << "start-up went to its end";

    h.pump.run(40'000);  // Play is pressed after 10 s; the run is due after 25 s and performed in full

    EXPECT_TRUE(boxes.blocking.isEmpty()) << boxes.blocking.join(QLatin1Char('\n')).toStdString();
    const QStringList open = openNotices();
    EXPECT_EQ(open.filter(QLatin1String(c.reportNames)).size(), 1)
        << open.join(QLatin1Char('\n')).toStdString();
    Memo runLog;
    runLog.load(files::dataPath(files::kRunLog));
    EXPECT_EQ(runLog.lines().filter(QStringLiteral("Unattended")).size(), 1);
    EXPECT_EQ(readTable(kK0).count(), 0);  // performed and taken out
    EXPECT_FALSE(form.runner().state().startingUp);
    // Later reports, of a refresh the user starts, are boxes of their own again.
    EXPECT_FALSE(form.runner().reportsQuietly());
}

INSTANTIATE_TEST_SUITE_P(Unattended, StartReports, ::testing::ValuesIn(kStartReports),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the automatic Play start-up ends with its own steps.
TEST(Unattended, WithoutTheAutomaticPlayStartUpEndsWithItsSteps) {
    MainWindowHarness h(kNow);
    St::writeLine(files::kSlower1, QStringLiteral("2147483647"));
    TForm21& form = h.start();
    EXPECT_EQ(h.dialogs.notices.filter(QStringLiteral("Slower1.dat")).size(), 1);
    EXPECT_TRUE(h.dialogs.messages.isEmpty());
    EXPECT_FALSE(form.runner().state().startingUp);
}

}  // namespace
}  // namespace orvana
