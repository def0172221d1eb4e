// The station chooser's confirmation without a window: what it writes, what it deletes, and that the
// program is ended to start again as the chosen station.

#include <gtest/gtest.h>

#include <QDir>

#include "core/AppLifetime.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "mainwindow/StationNumberChoice.h"
#include "support/FileSteps.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using namespace test;

const QString kShared = QStringLiteral("D:\\Share\\");
const QString kNumberFile = QStringLiteral("C:\\ZivUrIzo9\\TTNrPC.dat");
// What a chosen number leaves behind: station 100's files, the mailer's hand-overs and the running marker.
const QStringList kGoneOnSave = {
    QStringLiteral("D:\\Share\\TTimingN100.dat"), QStringLiteral("C:\\ZivUrIzo9\\TTimingK100.dat"),
    QStringLiteral("C:\\ZivUrIzo9\\TimingEmailAdr.dat"), QStringLiteral("C:\\ZivUrIzo9\\WischesMeTim.txt"),
    QStringLiteral("C:\\ZivUrIzo9\\RunOVXim.dat")};
// Other stations' files and this station's settings are no business of the choice.
const QStringList kKept = {QStringLiteral("D:\\Share\\TTimingN0.dat"),
                           QStringLiteral("C:\\ZivUrIzo9\\TTimingN100.dat"),
                           QStringLiteral("C:\\ZivUrIzo9\\TTimingSec.dat")};

struct Station {
    Station() {
        QDir().mkpath(root.native(QStringLiteral("C:\\ZivUrIzo9")));
        QDir().mkpath(root.native(QStringLiteral("D:\\Share")));
        for (const QString& path : kGoneOnSave + kKept) writeWholeFile(path, QByteArray("x"));
    }
    TempDriveRoot root;
    AppLifetime lifetime;
    StationNumberChoice choice{lifetime};
};

struct SaveCase {
    const char* name;
    QByteArray before;  // TTNrPC.dat before the choice; empty: no file
    QString PCStanice;
    int chosen;
    QByteArray after;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class StationNumberSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(StationNumberSave, StoresTheNumberClearsStation100AndStartsAgain) {
    const SaveCase& c = GetParam();
    Station s;
    if (!c.before.isEmpty()) writeWholeFile(kNumberFile, c.before);
    int closed = 0;
    s.choice.Save(c.chosen, c.PCStanice, kShared, [&] {
        ++closed;
        // The chooser closes once the number is stored, before anything is deleted.
        EXPECT_EQ(readWholeFile(kNumberFile), c.after);
        EXPECT_TRUE(fileExists(kGoneOnSave.first()));
        EXPECT_EQ(s.lifetime.endRequests(), 0);
    });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(readWholeFile(kNumberFile), c.after);
    for (const QString& path : kGoneOnSave) EXPECT_FALSE(fileExists(path)) << path.toStdString();
    for (const QString& path : kKept) EXPECT_TRUE(fileExists(path)) << path.toStdString();
    EXPECT_EQ(s.lifetime.endRequests(), 1);
    EXPECT_TRUE(s.lifetime.restartRequested());
}

INSTANTIATE_TEST_SUITE_P(
    StationNumberChoice, StationNumberSave,
    ::testing::Values(SaveCase{"Station100ChoosesThree", {}, QStringLiteral("100"), 3, "3\r\n"},
                      // The number the station has already: the file stays as it was, the program still ends.
                      SaveCase{"SameNumber", "3\n", QStringLiteral("3"), 3, "3\n"},
                      SaveCase{"SameNumberWrittenWithALeadingZero", "03\n", QStringLiteral("03"), 3, "03\n"},
                      SaveCase{"AnotherNumber", "3\n", QStringLiteral("3"), 7, "7\r\n"},
                      // A station text that is no number never equals the choice.
                      SaveCase{"NoNumber", "x\n", QStringLiteral("x"), 5, "5\r\n"},
                      SaveCase{"EmptyStation", {}, QString(), 1, "1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StationNumberChoice, ANumberThatCannotBeStoredKeepsTheChooserAndEverythingElse) {
    Station s;
    FullDisk full;
    int closed = 0;
    EXPECT_THROW(s.choice.Save(4, QStringLiteral("100"), kShared, [&] { ++closed; }), FileError);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(fileExists(kNumberFile) && readWholeFile(kNumberFile) == "4\r\n");
    for (const QString& path : kGoneOnSave + kKept) EXPECT_TRUE(fileExists(path)) << path.toStdString();
    EXPECT_EQ(s.lifetime.endRequests(), 0);
    EXPECT_FALSE(s.lifetime.restartRequested());
}

}  // namespace
}  // namespace orvana
