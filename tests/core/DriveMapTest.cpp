// Stored Windows paths and where they live on this machine.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/DriveMap.h"
#include "core/ScheduleFile.h"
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
        // Without a drive letter a path is native.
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

TEST(DriveMap, AWriteBelowADriveLandsInItsFolder) {
    test::TempDriveRoot root;
    writeWholeFile(QStringLiteral("E:\\note.txt"), QByteArray("x"));
    EXPECT_TRUE(QFileInfo::exists(root.root() + QStringLiteral("/orvana-timing/E/note.txt")));
    EXPECT_TRUE(fileExists(QStringLiteral("e:\\note.txt")));
}

}  // namespace
}  // namespace orvana
