/*
 * Checks the display run and the hand-off to the mailer. A stored value picks a run length,
 * drawing from the random source only when it maps to a range. The run length divided over 29
 * steps gives the step interval, and each step shows one strip picture, ending on picture 11. List
 * lines show the run time either as stored or rounded. The mailer gets the address through a
 * one-line file in the private folder. It is started once that file is seen, and not at all if the
 * bounded wait ends without it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "core/DayTime.h"
#include "core/FileWait.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "mainwindow/EmailHandoff.h"
#include "mainwindow/ListLine.h"
#include "mainwindow/PlayLogic.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using test::RecordingLauncher;
using test::SeededRandom;
using test::TempDriveRoot;

// A drive root with the private folder, as start-up leaves it.
struct PrivateFolder {
    // The address file lives in the private folder, so each e-mail test needs it to exist.
    PrivateFolder() { QDir().mkpath(root.native(files::kPrivateFolderNoSlash)); }
    TempDriveRoot root;
};

// --- run length ---

struct RunLengthCase {
    int pom;
    int low;
    int high;
};

class RunLength : public ::testing::TestWithParam<RunLengthCase> {};

TEST_P(RunLength, StaysInItsRangeAndReachesBothEnds) {
    const auto c = GetParam();
    // A fixed seed keeps the draws repeatable. 3000 draws are enough to hit all 150 lengths of the
    // widest range, 309 to 458.
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int timec = play::runLength(c.pom, random);
        ASSERT_GE(timec, c.low) << "pom " << c.pom;
        ASSERT_LE(timec, c.high) << "pom " << c.pom;
        seen.insert(timec);
    }
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
    // A uniform draw: every length of the range comes up.
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1);
}

INSTANTIATE_TEST_SUITE_P(
    PlayLogic, RunLength,
    ::testing::Values(RunLengthCase{0, 309, 458}, RunLengthCase{150, 201, 211}, RunLengthCase{300, 360, 360},
                      RunLengthCase{400, 350, 408}, RunLengthCase{261, 313, 313},
                      RunLengthCase{375, 450, 450}, RunLengthCase{376, 350, 408},
                      // Damaged values stay within the run lengths the display knows.
                      RunLengthCase{-7, 201, 211},
                      RunLengthCase{std::numeric_limits<std::int32_t>::max(), 350, 408},
                      RunLengthCase{std::numeric_limits<std::int32_t>::min(), 201, 211}));

TEST(PlayLogic, RunLengthDrawsOnlyWhenTheRangeNeedsIt) {
    SeededRandom random;
    // Scripted values are used in order, one per draw, and each is added to the low end of the
    // range.
    random.scripted = {5, 6, 7};
    EXPECT_EQ(play::runLength(300, random), 360);  // no draw
    EXPECT_EQ(random.scripted.size(), 3u);
    EXPECT_EQ(play::runLength(0, random), 314);    // 309 + 5
    EXPECT_EQ(play::runLength(100, random), 207);  // 120 < 200: 201 + 6
    EXPECT_EQ(play::runLength(417, random), 357);  // 500 > 450: 350 + 7
    EXPECT_TRUE(random.scripted.empty());
}

// --- step interval and picture table ---

TEST(PlayLogic, StepIntervalIsTheRunLengthOver29Rounded) {
    const struct {
        int timec;
        int ms;
    } cases[] = {{201, 6931}, {360, 12414}, {458, 15793}, {29, 1000}, {313, 10793}};
    for (const auto& c : cases) EXPECT_EQ(play::stepIntervalMs(c.timec), c.ms) << "timec " << c.timec;
}

TEST(PlayLogic, OneRunShowsTheStripPicturesInTheirOrder) {
    std::vector<int> shown;
    // The expected list has 29 entries, so steps 1 to 17 show pictures 12 to 28, and steps 18 to
    // 28 show pictures 1 to 11.
    for (int step = 1; step <= play::kDisplaySteps; ++step) shown.push_back(play::stepPicture(step));
    std::vector<int> expected;
    for (int k = 12; k <= 28; ++k) expected.push_back(k);
    for (int k = 1; k <= 11; ++k) expected.push_back(k);
    expected.push_back(11);  // step 29 keeps picture 11 and ends the display
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(play::stepPicture(17), 28);
    EXPECT_EQ(play::stepPicture(18), 1);
    // Zero and negative steps fall back to the first picture of the strip.
    EXPECT_EQ(play::stepPicture(0), 12);
    EXPECT_EQ(play::stepPicture(-3), 12);
    EXPECT_EQ(play::stepPicture(play::kStopStep), 11);
    EXPECT_EQ(play::kNeutralPicture, 0);
}

TEST(PlayLogic, StripPicturesLieInThePictureFolder) {
    EXPECT_EQ(play::stripPicturePath(0), QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\TherapyL0.png"));
    EXPECT_EQ(play::stripPicturePath(28), QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\TherapyL28.png"));
}

TEST(PlayLogic, EndMessageIsSixBlanksAndMessage117) {
    EXPECT_EQ(play::endMessage(1), QStringLiteral("      Therapy is over."));
    EXPECT_TRUE(play::endMessage(0).startsWith(QStringLiteral("      T")));
}

// --- list lines ---

TEST(PlayLogic, TheRebuiltListUsesTheRunTimeUnroundedAndTheRunLogRoundsIt) {
    // Half a second before 14:30, as a day count from a sum of steps can come out.
    const double justBefore = dayCount(2023, 5, 12, 14, 30) - 0.5 / 86400.0;
    // justBefore is 14:29:59.5. As stored it shows 14:29, while the default rounding used by the
    // run log lifts it to 14:30.
    auto e = test::clientEntry(QStringLiteral("Novák"), QStringLiteral("Jan"), QStringLiteral("1.2.1960"),
                               QString(), QString(), QString(), justBefore, 1, 2);
    const QString tail = QStringLiteral("     Novák     Jan     1.2.1960     ");
    const auto format = DateTimeFormat::czech();
    EXPECT_TRUE(listLine(e, format, ListTime::AsStored).startsWith(QStringLiteral("12.5.2023 14:29") + tail));
    EXPECT_TRUE(listLine(e, format).startsWith(QStringLiteral("12.5.2023 14:30") + tail));
    // An exact midnight shows as 0:00 even unrounded.
    e.POZDAT = dayCount(2023, 5, 13);
    EXPECT_TRUE(
        listLine(e, format, ListTime::AsStored).startsWith(QStringLiteral("13.5.2023 0:00     Novák")));
}

// --- e-mail hand-off ---

TEST(EmailHandoffTest, TheAddressFileHoldsTheAddressAsItsOnlyLineAndTheMailerStartsOnce) {
    PrivateFolder folder;
    RecordingLauncher launcher;
    int pauses = 0;
    EXPECT_TRUE(
        EmailHandoff::handOff(QStringLiteral("jana.dvořáková@example.cz"), launcher, [&] { ++pauses; }));
    EXPECT_EQ(readWholeFile(EmailHandoff::addressFile()),
              QByteArray("jana.dvo\xf8\xe1kov\xe1@example.cz\r\n"));
    EXPECT_EQ(launcher.programs, QStringList{QStringLiteral("c:\\WinOVX\\Orvana Email.exe")});
    EXPECT_EQ(pauses, 1);
    EmailHandoff::removeAddressFile();
    EXPECT_FALSE(fileExists(EmailHandoff::addressFile()));
}

TEST(EmailHandoffTest, AnAddressFileThatNeverAppearsStartsNoMailerAfterTheBoundedWait) {
    PrivateFolder folder;
    RecordingLauncher launcher;
    int pauses = 0;
    // Something removes the file as soon as it is written.
    const bool started = EmailHandoff::handOff(QStringLiteral("a@b.c"), launcher, [&] {
        ++pauses;
        EmailHandoff::removeAddressFile();
    });
    EXPECT_FALSE(started);
    EXPECT_TRUE(launcher.programs.isEmpty());
    EXPECT_EQ(pauses, kFileWaitPauses);
}

TEST(EmailHandoffTest, AnAddressFileReplacesTheOldOne) {
    PrivateFolder folder;
    EmailHandoff::writeAddressFile(QStringLiteral("first.address@example.com"));
    // The second, shorter address replaces the file's whole content, with nothing of the first
    // left behind.
    EmailHandoff::writeAddressFile(QStringLiteral("x@y.z"));
    EXPECT_EQ(readWholeFile(files::privatePath(files::kTimingEmailAdr)), QByteArray("x@y.z\r\n"));
}

TEST(EmailHandoffTest, TheAddressFileNeverHoldsASecondLine) {
    PrivateFolder folder;
    // Everything from the first line break on is dropped, and a trailing CR LF does not give a
    // second line ending.
    for (const char* address : {"x@y.z\r\nsecond@line.cz", "x@y.z\nsecond", "x@y.z\rsecond", "x@y.z\r\n"}) {
        EmailHandoff::writeAddressFile(QString::fromLatin1(address));
        EXPECT_EQ(readWholeFile(EmailHandoff::addressFile()), QByteArray("x@y.z\r\n")) << address;
    }
}

}  // namespace
}  // namespace orvana
