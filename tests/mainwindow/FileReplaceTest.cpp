// How the program's files are written: replaced in place, left untouched when nothing changes, written
// in place where a rename is refused, and never through a link standing at the file's name.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "mainwindow/Protocols.h"
#include "support/FileStamp.h"
#include "support/Fixtures.h"
#include "support/SmallDisk.h"

namespace orvana {
namespace {

using test::FileStamp;
using test::RenameRefusal;
using test::stampOf;

const QString kFile = QStringLiteral("C:\\ZivUrIzo9\\dLangv.dat");

class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        createFolder(files::kPrivateFolderNoSlash);
        createFolder(files::kDataFolderNoSlash);
    }
    QStringList folderListing(const QString& storedFolder) const {
        return QDir(root.native(storedFolder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    test::TempDriveRoot root;
};

TEST_F(FileReplaceTest, SameBytesLeaveTheFileUntouchedOtherBytesReplaceIt) {
    writeWholeFile(kFile, QByteArray("\x01\x00\x00\x00", 4));
    const FileStamp first = stampOf(root.native(kFile));

    EXPECT_EQ(replaceWholeFile(kFile, QByteArray("\x01\x00\x00\x00", 4)), Replacement::Unchanged);
    SettingsStore::writeInt(files::kLangv, 1);
    EXPECT_EQ(stampOf(root.native(kFile)), first);

    // Another file takes the name: readers holding the old one keep it whole.
    QFile holder(root.native(kFile));
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaceWholeFile(kFile, QByteArray("\x02\x00\x00\x00", 4)), Replacement::Written);
    EXPECT_NE(stampOf(root.native(kFile)).inode, first.inode);
    EXPECT_EQ(holder.readAll(), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(readWholeFile(kFile), QByteArray("\x02\x00\x00\x00", 4));
    // Longer, shorter, empty: only the bytes given count.
    for (const QByteArray& bytes : {QByteArray(5000, 'x'), QByteArray("\x02\x00\x00", 3), QByteArray()}) {
        EXPECT_EQ(replaceWholeFile(kFile, bytes), Replacement::Written);
        EXPECT_EQ(readWholeFile(kFile), bytes);
    }
    EXPECT_EQ(folderListing(files::kPrivateFolder), QStringList{QStringLiteral("dLangv.dat")});
}

TEST_F(FileReplaceTest, AReplacedFileKeepsItsPermissions) {
    writeWholeFile(kFile, QByteArray("old"));
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(root.native(kFile), shared));
    writeWholeFile(kFile, QByteArray("new"));
    EXPECT_EQ(QFileInfo(root.native(kFile)).permissions() &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              shared);
}

// Where the rename over the file is refused, replaceWholeFile says so and changes nothing; the writers
// that must get their file written then write it in place.
TEST_F(FileReplaceTest, ARefusedRenameChangesNothingAndTheWriterWritesInPlace) {
    writeWholeFile(kFile, QByteArray("old"));
    int asked = 0;
    RenameRefusal refusal([&](const QString& path) {
        ++asked;
        return path == kFile;
    });
    EXPECT_EQ(replaceWholeFile(kFile, QByteArray("new")), Replacement::RenameRefused);
    EXPECT_EQ(readWholeFile(kFile), QByteArray("old"));
    EXPECT_EQ(folderListing(files::kPrivateFolder), QStringList{QStringLiteral("dLangv.dat")});

    const FileStamp before = stampOf(root.native(kFile));
    writeWholeFile(kFile, QByteArray("new"));
    EXPECT_EQ(readWholeFile(kFile), QByteArray("new"));
    EXPECT_EQ(stampOf(root.native(kFile)).inode, before.inode);  // the same file, written over
    EXPECT_EQ(asked, 2);
    // A name that is free takes a new file without asking the share anything.
    writeWholeFile(QStringLiteral("C:\\ZivUrIzo9\\other.dat"), QByteArray("x"));
    EXPECT_EQ(asked, 2);
}

TEST_F(FileReplaceTest, AFileThatCannotBeWrittenIsAFileErrorAndLeavesNothingBeside) {
    for (const QString& path :
         {QStringLiteral("C:\\Missing\\Folder\\x.dat"), QStringLiteral("C:\\ZivUrIzo9")}) {
        EXPECT_THROW(writeWholeFile(path, QByteArray("x")), FileError) << path.toStdString();
    }
    EXPECT_EQ(folderListing(QStringLiteral("C:\\")), (QStringList{"OrvanaTherapy", "ZivUrIzo9"}));
    EXPECT_TRUE(QFileInfo(root.native(files::kPrivateFolderNoSlash)).isDir());
}

// Every writer of the program, with a link at its file's name: a link whose target is missing, and one
// whose target is another program's file. Neither target is created or changed; the name then holds
// the program's own file.
struct Writer {
    const char* name;
    QString stored;
    std::function<void(const QString&)> write;
};

const Writer kWriters[] = {
    {"WholeFile", QStringLiteral("C:\\ZivUrIzo9\\dLangv.dat"),
     [](const QString& p) { writeWholeFile(p, QByteArray("\x01\x00\x00\x00", 4)); }},
    {"InPlace", QStringLiteral("C:\\ZivUrIzo9\\TTimingN0.dat"),
     [](const QString& p) { overwriteWholeFile(p, QByteArray("in place")); }},
    {"ScratchCopy", QStringLiteral("C:\\ZivUrIzo9\\TTimingX.dat"),
     [](const QString& p) {
         writeWholeFile(QStringLiteral("C:\\ZivUrIzo9\\source.dat"), QByteArray(100000, 'c'));
         copyToScratchFile(QStringLiteral("C:\\ZivUrIzo9\\source.dat"), p);
     }},
    {"ScheduleFile", QStringLiteral("C:\\ZivUrIzo9\\TTimingSUM.dat"),
     [](const QString& p) { writeScheduleFile(p, ScheduleTable()); }},
    {"Marker", QStringLiteral("C:\\ZivUrIzo9\\RunOVXim.dat"),
     [](const QString&) { SettingsStore::createMarker(files::kRunOVXim); }},
    {"LineValue", QStringLiteral("C:\\ZivUrIzo9\\TTNrPC.dat"),
     [](const QString&) { SettingsStore::writeLine(files::kTTNrPC, QStringLiteral("3")); }},
    {"RunLog", QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt"),
     [](const QString&) {
         Memo memo;
         protocols::appendRunLog(memo, QStringLiteral("14.3.2024 10:00     Novak     Jan"));
     }},
    {"LostRunLog", QStringLiteral("C:\\OrvanaTherapy\\Lost_DataTiming.txt"),
     [](const QString&) {
         Memo memo;
         protocols::loadLostRunLog(memo);
         memo.add(QStringLiteral("14.3.2024 8:00     Novak     Jan"));
         protocols::saveLostRunLog(memo);
     }},
    {"ProtocolSummary", QStringLiteral("C:\\OrvanaTherapy\\Protocol\\S SUMA.txt"),
     [](const QString&) {
         createFolder(files::kDefaultProtocolFolder);
         Memo memo;
         protocols::appendSummaryEntry(memo, QStringLiteral("S"), QStringLiteral("F"), KlientTiming{},
                                       QStringLiteral("entry"), 1, [] {});
     }},
};

class LinkAtTheName : public FileReplaceTest,
                      public ::testing::WithParamInterface<std::tuple<Writer, bool>> {};

TEST_P(LinkAtTheName, IsReplacedByTheFileAndItsTargetStaysAsItWas) {
    const Writer& writer = std::get<0>(GetParam());
    const bool targetExists = std::get<1>(GetParam());
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target"));
    const QByteArray theirs("another program's file\r\n");
    if (targetExists) {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(theirs);
    }
    const QString native = root.native(writer.stored);
    QDir().mkpath(QFileInfo(native).path());
    ASSERT_TRUE(QFile::link(target, native));

    writer.write(writer.stored);

    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              targetExists ? QStringList{QStringLiteral("target")} : QStringList{});
    if (targetExists) {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), theirs);
    }
    const QFileInfo atName(native);
    EXPECT_TRUE(atName.isFile()) << writer.name;
    EXPECT_FALSE(atName.isSymbolicLink()) << writer.name;
}

INSTANTIATE_TEST_SUITE_P(Writers, LinkAtTheName,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "ToAFile" : "Dangling");
                         });

// --- who may read what the program writes ---

unsigned modeOf(const QString& native) {
    struct stat st {};
    if (::lstat(QFile::encodeName(native).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Sets the umask for the object's life.
class Umask {
public:
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }

private:
    mode_t previous_;
};

class EveryWriterUnderAUmask : public FileReplaceTest,
                               public ::testing::WithParamInterface<std::tuple<Writer, mode_t>> {};

// Client names, birth dates and therapies: whatever the umask, a file the program creates is its user's
// alone, and so is a new file while it is written beside its target; a file the user made wider keeps
// its mode when it is written again.
TEST_P(EveryWriterUnderAUmask, CreatesItsFileForTheUserAloneAndKeepsAWiderOne) {
    const Writer& writer = std::get<0>(GetParam());
    const Umask umask(std::get<1>(GetParam()));
    const QString native = root.native(writer.stored);
    QDir().mkpath(QFileInfo(native).path());
    QStringList newFileModes;
    setFileStepProbeForTests([&](FileStep step, const QString&) {
        if (step != FileStep::Rename) return;
        const QDir folder(QFileInfo(native).path());
        for (const QString& name : folder.entryList({QStringLiteral("*.new")}, QDir::Files | QDir::Hidden))
            newFileModes.append(QString::number(modeOf(folder.filePath(name)), 8));
    });
    writer.write(writer.stored);
    EXPECT_EQ(modeOf(native), 0600u) << writer.name;
    for (const QString& mode : newFileModes) EXPECT_EQ(mode, QStringLiteral("600")) << writer.name;

    ASSERT_EQ(::chmod(QFile::encodeName(native).constData(), 0644), 0);
    writer.write(writer.stored);
    setFileStepProbeForTests({});
    EXPECT_EQ(modeOf(native), 0644u) << writer.name;
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryWriterUnderAUmask,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::Values(022, 0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 0 ? "UmaskNone" : "Umask022");
                         });

TEST_F(FileReplaceTest, TheProgramsFoldersAreTheUsersAloneWhateverTheUmask) {
    const Umask umask(0);
    test::TempDriveRoot fresh;
    QDir(DriveMap::driveRoot()).removeRecursively();  // the drive folders too are the program's to make
    createFolder(files::kPrivateFolderNoSlash);
    createFolder(files::kDataFolderNoSlash);
    createFolder(files::kDefaultClientDatabase);
    for (const QString& folder :
         {DriveMap::driveRoot(), DriveMap::driveRoot() + QStringLiteral("/C"),
          fresh.native(files::kPrivateFolderNoSlash), fresh.native(files::kDefaultClientDatabase)})
        EXPECT_EQ(modeOf(folder), 0700u) << folder.toStdString();
    // One the user made wider stays so.
    ASSERT_EQ(::chmod(QFile::encodeName(fresh.native(files::kPrivateFolderNoSlash)).constData(), 0755), 0);
    createFolder(files::kPrivateFolderNoSlash);
    EXPECT_EQ(modeOf(fresh.native(files::kPrivateFolderNoSlash)), 0755u);
}

// On a file system with no space left every writer fails with the platform's reason, leaves its file as
// it was and nothing beside it.
class EveryWriterOnAFullDisk : public FileReplaceTest, public ::testing::WithParamInterface<Writer> {};

TEST_P(EveryWriterOnAFullDisk, FailsWithThePlatformsReasonAndLeavesNothingBeside) {
    const Writer& writer = GetParam();
    const QString folder = QFileInfo(root.native(writer.stored)).path();
    QDir().mkpath(folder);
    test::SmallDisk disk(folder, 256 << 10);
    if (!disk.mounted()) GTEST_SKIP() << "no small file system here: " << disk.why().toStdString();
    QFile old(root.native(writer.stored));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    // The rest of the disk is taken.
    QFile filler(folder + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'f')) == 4096) {
    }
    filler.close();
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    try {
        writer.write(writer.stored);  // a write that fits in what it frees (an empty file) may succeed
    } catch (const FileError& error) {
        EXPECT_TRUE(error.reason().endsWith(QStringLiteral("No space left on device")))
            << writer.name << ": " << error.text().toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before)
        << writer.name;
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryWriterOnAFullDisk, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileReplaceTest, DeletingALinkRemovesTheLinkOnly) {
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString dangling = QStringLiteral("C:\\ZivUrIzo9\\TTimingX.dat");
    const QString toFile = QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat");
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("missing")), root.native(dangling)));
    ASSERT_TRUE(QFile::link(target, root.native(toFile)));
    EXPECT_TRUE(deleteFile(dangling));
    EXPECT_TRUE(deleteFile(toFile));
    EXPECT_TRUE(folderListing(files::kPrivateFolder).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(target));
}

}  // namespace
}  // namespace orvana
