// Stored Windows paths and where they live on this machine.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/DriveMap.h"
#include "core/Files.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

TEST(DriveMap, ADrivePathLivesBelowTheDriveRoot) {
    test::TempDriveRoot root;
    const QString drives = root.root() + QStringLiteral("/orvana-timing");
    EXPECT_EQ(DriveMap::driveRoot(), drives);

    struct Case {
        QString stored;
        QString native;
    };
    const Case cases[] = {
        {QStringLiteral("c:\\a\\b"), drives + QStringLiteral("/C/a/b")},
        {QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat"),
         drives + QStringLiteral("/C/ZivUrIzo9/TTimingK0.dat")},
        {QStringLiteral("D:\\Share\\"), drives + QStringLiteral("/D/Share/")},
        {QStringLiteral("c:\\WinOVX\\Orvana Email.exe"),
         drives + QStringLiteral("/C/WinOVX/Orvana Email.exe")},
        {QStringLiteral("C:\\"), drives + QStringLiteral("/C/")},
        {QStringLiteral("C:\\ZivUrIzo9\\\\TTimingX.dat"),
         drives + QStringLiteral("/C/ZivUrIzo9/TTimingX.dat")},
        {QStringLiteral("C:/mixed\\seps"), drives + QStringLiteral("/C/mixed/seps")},
        // "." and ".." resolve as on Windows and never climb out of the drive.
        {QStringLiteral("C:\\a\\.\\b\\..\\c"), drives + QStringLiteral("/C/a/c")},
        {QStringLiteral("C:\\..\\..\\etc\\passwd"), drives + QStringLiteral("/C/etc/passwd")},
        // A network share lives below UNC, as a drive does below its letter, and ".." stops at the share,
        // as it does on Windows: a path on one share never reaches another share's files (found by fuzzing).
        {QStringLiteral("\\\\server\\share\\TTimingN0.dat"),
         drives + QStringLiteral("/UNC/server/share/TTimingN0.dat")},
        {QStringLiteral("\\\\server\\share\\"), drives + QStringLiteral("/UNC/server/share/")},
        {QStringLiteral("\\\\server\\share"), drives + QStringLiteral("/UNC/server/share")},
        {QStringLiteral("\\\\server\\share\\..\\..\\..\\etc"),
         drives + QStringLiteral("/UNC/server/share/etc")},
        {QStringLiteral("\\\\server\\share\\..\\..\\other\\share\\x"),
         drives + QStringLiteral("/UNC/server/share/other/share/x")},
        // Without a drive letter or a share a path is native.
        {QStringLiteral("/tmp/x.dat"), QStringLiteral("/tmp/x.dat")},
        {QStringLiteral("relative/x.dat"), QStringLiteral("relative/x.dat")},
    };
    for (const Case& c : cases) EXPECT_EQ(DriveMap::toNative(c.stored), c.native) << c.stored.toStdString();
}

TEST(DriveMap, OnlyALetterAndAColonMakeADrive) {
    struct Case {
        QString path;
        bool drive;
    };
    const Case cases[] = {
        {QStringLiteral("C:\\x"), true},  {QStringLiteral("z:"), true},
        {QStringLiteral("C"), false},     {QString(), false},
        {QStringLiteral("1:\\x"), false}, {QStringLiteral("\\\\server\\x"), false},
        {QStringLiteral("/C:/x"), false}, {QString::fromUtf8("Č:\\x"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(DriveMap::hasDrive(c.path), c.drive) << c.path.toStdString();
}

TEST(DriveMap, AFolderSettingNeedsADriveOrANetworkShare) {
    struct Case {
        QString path;
        bool network;
        bool rooted;
    };
    const Case cases[] = {
        {QStringLiteral("D:\\Share\\"), false, true},
        {QStringLiteral("c:\\"), false, true},
        {QStringLiteral("\\\\server\\share\\"), true, true},
        {QStringLiteral("\\\\server\\share\\sub\\"), true, true},
        {QStringLiteral("\\\\server\\"), false, false},    // a server without a share
        {QStringLiteral("\\\\\\share\\"), false, false},   // a share without a server
        {QStringLiteral("\\\\?\\C:\\x\\"), false, false},  // the long-path prefix names no share
        {QStringLiteral("relative\\dir\\"), false, false},
        {QStringLiteral(" D:\\Share\\"), false, false},  // a leading blank
        {QStringLiteral("C:relative\\"), false, false},  // relative to the drive's current folder
        {QStringLiteral("\\Share\\"), false, false},     // the current drive's root
        {QStringLiteral("/mnt/share/"), false, false},
        {QString(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DriveMap::isNetworkPath(c.path), c.network) << c.path.toStdString();
        EXPECT_EQ(DriveMap::isRootedFolder(c.path), c.rooted) << c.path.toStdString();
    }
}

TEST(DriveMap, AWriteBelowAShareLandsInItsFolder) {
    test::TempDriveRoot root;
    writeWholeFile(QStringLiteral("\\\\server\\share\\TTimingN0.dat"), QByteArray("x"));
    EXPECT_TRUE(
        QFileInfo::exists(root.root() + QStringLiteral("/orvana-timing/UNC/server/share/TTimingN0.dat")));
}

TEST(DriveMap, AWriteBelowADriveLandsInItsFolder) {
    test::TempDriveRoot root;
    writeWholeFile(QStringLiteral("E:\\note.txt"), QByteArray("x"));
    EXPECT_TRUE(QFileInfo::exists(root.root() + QStringLiteral("/orvana-timing/E/note.txt")));
    EXPECT_TRUE(fileExists(QStringLiteral("e:\\note.txt")));
}

}  // namespace
}  // namespace orvana
