// The pictures and documents the program brings, put into the private folder's PicWovx at start.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/BundledFiles.h"
#include "core/Files.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using BundledFiles::copyMissing;
using BundledFiles::sourceFolders;

const QString kPictures = QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\");

void put(const QString& native, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(native).path());
    QFile file(native);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray held(const test::TempDriveRoot& root, const QString& name) {
    QFile file(root.native(kPictures + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An installed program (<prefix>/bin) and a build folder, each with the program's own copies.
struct Layouts {
    QTemporaryDir dir;
    QString prefix() const { return dir.filePath(QStringLiteral("usr")); }
    QString installedProgram() const { return prefix() + QStringLiteral("/bin"); }
    QString installedFiles() const { return prefix() + QStringLiteral("/share/orvana-timing/PicWovx"); }
    QString buildFolder() const { return dir.filePath(QStringLiteral("build-run")); }
};

TEST(BundledFiles, AreLookedForBesideAnInstalledProgramAndInABuildFolder) {
    EXPECT_EQ(sourceFolders(QStringLiteral("/usr/bin")),
              QStringList(
                  {QStringLiteral("/usr/share/orvana-timing/PicWovx"), QStringLiteral("/usr/bin/PicWovx")}));
    EXPECT_EQ(sourceFolders(QStringLiteral("/work/build-run")),
              QStringList({QStringLiteral("/work/share/orvana-timing/PicWovx"),
                           QStringLiteral("/work/build-run/PicWovx")}));
}

// The first start of an installed program and of a build: every file arrives, byte for byte, and the
// private folder is made for them.
TEST(BundledFiles, TheFirstStartCopiesEveryFileOfAnInstallationOrABuild) {
    struct Case {
        const char* layout;
        bool installed;
    };
    for (const Case c : {Case{"installed", true}, Case{"build folder", false}}) {
        SCOPED_TRACE(c.layout);
        test::TempDriveRoot root;
        Layouts l;
        const QString from = c.installed ? l.installedFiles() : l.buildFolder() + QStringLiteral("/PicWovx");
        put(from + QStringLiteral("/TherapyL0.png"), "strip zero");
        put(from + QStringLiteral("/3Yellow.jpg"), QByteArray("\xff\xd8 frame", 8));
        put(from + QStringLiteral("/SettingInf1.pdf"), "%PDF-1.4 English");
        put(from + QStringLiteral("/Empty.png"), QByteArray());

        const auto report = copyMissing(sourceFolders(c.installed ? l.installedProgram() : l.buildFolder()));
        EXPECT_TRUE(report.failures.isEmpty());
        EXPECT_EQ(report.copied,
                  QStringList({QStringLiteral("3Yellow.jpg"), QStringLiteral("Empty.png"),
                               QStringLiteral("SettingInf1.pdf"), QStringLiteral("TherapyL0.png")}));
        EXPECT_EQ(held(root, QStringLiteral("TherapyL0.png")), "strip zero");
        EXPECT_EQ(held(root, QStringLiteral("3Yellow.jpg")), QByteArray("\xff\xd8 frame", 8));
        EXPECT_EQ(held(root, QStringLiteral("SettingInf1.pdf")), "%PDF-1.4 English");
        EXPECT_EQ(held(root, QStringLiteral("Empty.png")), QByteArray());
        // Written whole and renamed into place: nothing half-made is left beside them.
        EXPECT_EQ(QDir(root.native(kPictures)).entryList(QDir::Files).size(), 4);
    }
}

// What stands in the picture folder is the user's: a picture replaced by hand, an empty file, a folder,
// a link whose target is gone. None is touched, now or at any later start; only what is missing arrives.
TEST(BundledFiles, WhatThePictureFolderHoldsIsNeverOverwritten) {
    test::TempDriveRoot root;
    Layouts l;
    for (const char* name :
         {"TherapyL1.png", "TherapyL2.png", "TherapyL3.png", "TherapyL4.png", "TherapyL5.png"})
        put(l.installedFiles() + QLatin1Char('/') + QLatin1String(name), "installed");
    put(root.native(kPictures + QStringLiteral("TherapyL1.png")), "the user's own");
    put(root.native(kPictures + QStringLiteral("TherapyL2.png")), QByteArray());
    QDir().mkpath(root.native(kPictures + QStringLiteral("TherapyL3.png")));
    ASSERT_TRUE(QFile::link(root.native(kPictures + QStringLiteral("gone.png")),
                            root.native(kPictures + QStringLiteral("TherapyL4.png"))));

    const auto first = copyMissing(sourceFolders(l.installedProgram()));
    EXPECT_TRUE(first.failures.isEmpty());
    EXPECT_EQ(first.copied, QStringList{QStringLiteral("TherapyL5.png")});
    EXPECT_EQ(held(root, QStringLiteral("TherapyL1.png")), "the user's own");
    EXPECT_EQ(held(root, QStringLiteral("TherapyL2.png")), QByteArray());
    EXPECT_TRUE(QFileInfo(root.native(kPictures + QStringLiteral("TherapyL3.png"))).isDir());
    EXPECT_TRUE(QFileInfo(root.native(kPictures + QStringLiteral("TherapyL4.png"))).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(root.native(kPictures + QStringLiteral("gone.png"))));
    EXPECT_EQ(held(root, QStringLiteral("TherapyL5.png")), "installed");

    // A newer installation with other contents changes none of them either.
    put(l.installedFiles() + QStringLiteral("/TherapyL5.png"), "a newer installation");
    EXPECT_TRUE(copyMissing(sourceFolders(l.installedProgram())).copied.isEmpty());
    EXPECT_EQ(held(root, QStringLiteral("TherapyL5.png")), "installed");
    EXPECT_EQ(held(root, QStringLiteral("TherapyL1.png")), "the user's own");
}

// A name in both places is taken from the installation, the nearer of the two; the build folder adds
// what the installation lacks.
TEST(BundledFiles, ANameInBothPlacesComesFromTheInstallation) {
    test::TempDriveRoot root;
    Layouts l;
    put(l.installedFiles() + QStringLiteral("/3Yellow.jpg"), "installed frame");
    put(l.installedProgram() + QStringLiteral("/PicWovx/3Yellow.jpg"), "built frame");
    put(l.installedProgram() + QStringLiteral("/PicWovx/SettingInf4.pdf"), "built document");
    const auto report = copyMissing(sourceFolders(l.installedProgram()));
    EXPECT_EQ(report.copied, QStringList({QStringLiteral("3Yellow.jpg"), QStringLiteral("SettingInf4.pdf")}));
    EXPECT_EQ(held(root, QStringLiteral("3Yellow.jpg")), "installed frame");
    EXPECT_EQ(held(root, QStringLiteral("SettingInf4.pdf")), "built document");
}

// A program started from anywhere else brings nothing: no folder is made, nothing is reported.
TEST(BundledFiles, NothingToCopyMakesNoFolder) {
    test::TempDriveRoot root;
    Layouts l;
    QDir().mkpath(l.installedFiles());  // an empty installation folder, too
    const auto report = copyMissing(sourceFolders(l.installedProgram()));
    EXPECT_TRUE(report.copied.isEmpty());
    EXPECT_TRUE(report.failures.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.native(QStringLiteral("C:\\ZivUrIzo9"))));
}

// A picture folder that cannot be made is one failure that names it; the start goes on.
TEST(BundledFiles, APictureFolderThatCannotBeMadeIsReportedOnce) {
    test::TempDriveRoot root;
    Layouts l;
    put(l.installedFiles() + QStringLiteral("/TherapyL0.png"), "strip");
    put(l.installedFiles() + QStringLiteral("/TherapyL1.png"), "strip");
    put(root.native(QStringLiteral("C:\\ZivUrIzo9\\PicWovx")), "a file where the folder belongs");
    const auto report = copyMissing(sourceFolders(l.installedProgram()));
    EXPECT_TRUE(report.copied.isEmpty());
    ASSERT_EQ(report.failures.size(), 1);
    EXPECT_EQ(report.failures[0].path, kPictures);
    EXPECT_FALSE(report.failures[0].reason.isEmpty());
    QFile blocking(root.native(QStringLiteral("C:\\ZivUrIzo9\\PicWovx")));
    ASSERT_TRUE(blocking.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocking.readAll(), "a file where the folder belongs");
}

// A file that cannot be read is reported by its name; the others are copied all the same.
TEST(BundledFiles, AnUnreadableFileIsReportedAndTheOthersCopied) {
    test::TempDriveRoot root;
    Layouts l;
    const QString locked = l.installedFiles() + QStringLiteral("/TherapyL1.png");
    put(l.installedFiles() + QStringLiteral("/TherapyL0.png"), "strip zero");
    put(locked, "strip one");
    put(l.installedFiles() + QStringLiteral("/TherapyL2.png"), "strip two");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (QFile file(locked); file.open(QIODevice::ReadOnly)) {
        // This user reads any file; a file that opens but cannot be read stands in for it.
        if (!QFileInfo::exists(QStringLiteral("/proc/self/mem"))) GTEST_SKIP() << "this user reads any file";
        QFile::remove(locked);
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), locked));
    }

    const auto report = copyMissing(sourceFolders(l.installedProgram()));
    EXPECT_EQ(report.copied, QStringList({QStringLiteral("TherapyL0.png"), QStringLiteral("TherapyL2.png")}));
    ASSERT_EQ(report.failures.size(), 1);
    EXPECT_EQ(report.failures[0].path, locked);
    EXPECT_EQ(held(root, QStringLiteral("TherapyL1.png")), "<missing>");
}

}  // namespace
}  // namespace orvana
