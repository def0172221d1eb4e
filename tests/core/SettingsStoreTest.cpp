// The settings files: markers, integer, byte and line values, folder paths and one-level folders.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <limits>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Each test starts with the private folder already made, since every bare settings name
    // resolves into it.
    void SetUp() override { createFolder(files::kPrivateFolder); }

    // Lists the private folder, hidden entries too, to show that a call left no file behind.
    QStringList privateListing() const {
        return QDir(root.native(files::kPrivateFolder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    test::TempDriveRoot root;
};

// A bare name resolves into the private folder; a name with a drive keeps its own folder, on any
// drive.
TEST_F(SettingsStoreTest, ANameWithoutFolderLiesInThePrivateFolder) {
    struct Case {
        QString given;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("CloudPC.dat"), QStringLiteral("C:\\ZivUrIzo9\\CloudPC.dat")},
        {QStringLiteral("0cestaTime.txt"), QStringLiteral("C:\\ZivUrIzo9\\0cestaTime.txt")},
        {QStringLiteral("C:\\OrvanaTherapy\\CKontrol.txt"),
         QStringLiteral("C:\\OrvanaTherapy\\CKontrol.txt")},
        {QStringLiteral("D:\\Share\\TTimingN1.dat"), QStringLiteral("D:\\Share\\TTimingN1.dat")},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingsStore::path(c.given), c.stored) << c.given.toStdString();
    // privatePath and SettingsStore::path agree for a bare name.
    EXPECT_EQ(files::privatePath(files::kCloudPC), SettingsStore::path(files::kCloudPC));
}

TEST_F(SettingsStoreTest, AMarkerIsOnWhileItsFileExistsWhateverItHolds) {
    // The third content holds a NUL, so its size of 13 is given explicitly. A marker's state
    // depends only on whether the file exists.
    const QByteArray contents[] = {QByteArray(), QByteArray("1"), QByteArray("\0\x01 anything\r\n", 13)};
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.size());
        writeWholeFile(SettingsStore::path(files::kDarkColor), content);
        EXPECT_TRUE(SettingsStore::exists(files::kDarkColor));
    }
    SettingsStore::remove(files::kDarkColor);
    EXPECT_FALSE(SettingsStore::exists(files::kDarkColor));
}

TEST_F(SettingsStoreTest, SwitchingAMarkerOnLeavesAnEmptyFileInPlaceOfAnyContent) {
    writeWholeFile(SettingsStore::path(files::kDaSTmr), QByteArray("left over"));
    // createMarker empties an existing file instead of leaving its content.
    SettingsStore::createMarker(files::kDaSTmr);
    EXPECT_TRUE(SettingsStore::exists(files::kDaSTmr));
    EXPECT_EQ(QFileInfo(root.native(SettingsStore::path(files::kDaSTmr))).size(), 0);
}

TEST_F(SettingsStoreTest, DeletingAMissingMarkerChangesNothing) {
    SettingsStore::createMarker(files::kCloudPC);
    SettingsStore::writeInt(files::kLangv, 2);
    const QStringList before = privateListing();

    // Removing a missing marker, even in a folder that does not exist, throws nothing and touches
    // no other file.
    EXPECT_NO_THROW(SettingsStore::remove(files::kScaleWindows));
    EXPECT_NO_THROW(SettingsStore::remove(QStringLiteral("C:\\NoSuchFolder\\Slowpc.dat")));

    EXPECT_EQ(privateListing(), before);
    EXPECT_EQ(SettingsStore::readInt(files::kLangv), 2);
}

TEST_F(SettingsStoreTest, AnIntegerIsFourLittleEndianBytes) {
    // The extremes test sign handling: -1 is four 0xFF bytes, and the minimum has only its top bit
    // set, so byte 3 is 0x80.
    for (const std::int32_t value : {0, 4, -1, 123456789, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(value);
        SettingsStore::writeInt(files::kRefresh, value);
        const QByteArray bytes = readWholeFile(SettingsStore::path(files::kRefresh));
        ASSERT_EQ(bytes.size(), 4);
        const auto u = static_cast<std::uint32_t>(value);
        // Byte 0 holds the lowest eight bits and byte 3 the highest, which is little-endian order.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), u & 0xFF);
        EXPECT_EQ(static_cast<unsigned char>(bytes[3]), u >> 24);
        EXPECT_EQ(SettingsStore::readInt(files::kRefresh), value);
    }
}

TEST_F(SettingsStoreTest, AnIntegerIsTakenFromTheFirstFourBytes) {
    // The bytes 03 00 00 00 give 3; the seven bytes after them are ignored.
    writeWholeFile(SettingsStore::path(files::kLangv), QByteArray("\x03\x00\x00\x00garbage", 11));
    EXPECT_EQ(SettingsStore::readInt(files::kLangv), 3);
}

TEST_F(SettingsStoreTest, AnIntegerFileOfFewerThanFourBytesFailsAndNoDefaultIsUsed) {
    for (int size = 0; size < 4; ++size) {
        SCOPED_TRACE(size);
        // Files of 0 to 3 bytes all fail, and the error names the value file's stored path.
        writeWholeFile(SettingsStore::path(files::kLangv), QByteArray(size, '\x01'));
        try {
            SettingsStore::readInt(files::kLangv);
            FAIL() << "a short value file was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), QStringLiteral("C:\\ZivUrIzo9\\dLangv.dat"));
        }
        // readIntOr falls back to its default only when the file is missing; a short file is still
        // an error.
        EXPECT_THROW(SettingsStore::readIntOr(files::kLangv, 0), FileError);
    }
}

TEST_F(SettingsStoreTest, AMissingValueGivesTheCallersDefault) {
    EXPECT_EQ(SettingsStore::readIntOr(files::kLangv, 0), 0);
    EXPECT_EQ(SettingsStore::readLineOr(files::kSlower1, QStringLiteral("20")), QStringLiteral("20"));
    SettingsStore::writeLine(files::kSlower1, QStringLiteral("35"));
    // Once the file exists, its line wins over the default.
    EXPECT_EQ(SettingsStore::readLineOr(files::kSlower1, QStringLiteral("20")), QStringLiteral("35"));
}

TEST_F(SettingsStoreTest, AByteIsOneByte) {
    SettingsStore::writeByte(files::kFontScale, 12);
    // 12 is written as the single byte 0x0C, and 255 shows that the full unsigned range reads
    // back.
    EXPECT_EQ(readWholeFile(SettingsStore::path(files::kFontScale)), QByteArray("\x0C"));
    EXPECT_EQ(SettingsStore::readByte(files::kFontScale), 12);
    SettingsStore::writeByte(files::kFontScale, 255);
    EXPECT_EQ(SettingsStore::readByte(files::kFontScale), 255);

    writeWholeFile(SettingsStore::path(files::kFontScale), QByteArray());
    // An empty file has no byte to read, so it throws rather than giving 0.
    EXPECT_THROW(SettingsStore::readByte(files::kFontScale), FileError);
}

TEST_F(SettingsStoreTest, ALineValueIsItsFirstLine) {
    struct Case {
        const char* name;
        QByteArray file;
        QString value;
    };
    // Only the first line counts, ended by CR LF, LF or CR. Blanks inside and around it stay, and
    // an empty file or an empty first line gives an empty string.
    const Case cases[] = {
        {"one line", QByteArray("D:\\Share\\\r\n"), QStringLiteral("D:\\Share\\")},
        {"several lines", QByteArray("first\r\nsecond\r\nthird\r\n"), QStringLiteral("first")},
        {"LF only", QByteArray("first\nsecond"), QStringLiteral("first")},
        {"CR only", QByteArray("first\rsecond"), QStringLiteral("first")},
        {"no line end", QByteArray("35"), QStringLiteral("35")},
        {"empty file", QByteArray(), QString()},
        {"empty first line", QByteArray("\r\nsecond\r\n"), QString()},
        {"blanks kept", QByteArray("  a b  \r\n"), QStringLiteral("  a b  ")},
        {"Windows-1250", QByteArray("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n"),
         QString::fromUtf8("Příliš žluťoučký kůň")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeWholeFile(SettingsStore::path(files::kEmlTXT), c.file);
        EXPECT_EQ(SettingsStore::readLine(files::kEmlTXT), c.value);
    }
}

TEST_F(SettingsStoreTest, ALineValueIsWrittenInWindows1250WithCrLf) {
    SettingsStore::writeLine(files::kTTNrPC, QStringLiteral("3"));
    // Even a one-character value gets a CR LF after it.
    EXPECT_EQ(readWholeFile(SettingsStore::path(files::kTTNrPC)), QByteArray("3\r\n"));

    SettingsStore::writeLine(files::kCestaDBZ, QString::fromUtf8("D:\\Klienti Müller Šťastný\\"));
    // The literal breaks after \x9D because that hex escape would also take the hex digit a that
    // follows.
    EXPECT_EQ(readWholeFile(SettingsStore::path(files::kCestaDBZ)),
              QByteArray("D:\\Klienti M\xFCller \x8A\x9D"
                         "astn\xFD\\\r\n"));
    EXPECT_EQ(SettingsStore::readLine(files::kCestaDBZ), QString::fromUtf8("D:\\Klienti Müller Šťastný\\"));

    SettingsStore::writeLine(files::kEmlTXT, QString());
    // An empty value still writes a line end, so the file holds just CR LF.
    EXPECT_EQ(readWholeFile(SettingsStore::path(files::kEmlTXT)), QByteArray("\r\n"));
}

TEST_F(SettingsStoreTest, AFolderPathLosesTrailingBlanksAndEndsInOneBackslash) {
    struct Case {
        QString line;
        QString folder;
    };
    // Only trailing blanks go; leading ones stay. A line of only blanks keeps one blank, then a
    // backslash is added unless the line already ends in one, so three blanks give one blank and a
    // backslash.
    const Case cases[] = {
        {QStringLiteral("D:\\Share   "), QStringLiteral("D:\\Share\\")},
        {QStringLiteral("D:\\Share"), QStringLiteral("D:\\Share\\")},
        {QStringLiteral("D:\\Share\\"), QStringLiteral("D:\\Share\\")},
        {QStringLiteral("D:\\Share\\  "), QStringLiteral("D:\\Share\\")},
        {QStringLiteral("D:\\My Share "), QStringLiteral("D:\\My Share\\")},
        {QStringLiteral("  D:\\Share"), QStringLiteral("  D:\\Share\\")},  // only the end is trimmed
        {QStringLiteral(" "), QStringLiteral(" \\")},                      // a single blank stays
        {QStringLiteral("   "), QStringLiteral(" \\")},
        {QStringLiteral("\\"), QStringLiteral("\\")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(normaliseFolder(c.line), c.folder);
        // Writing the line and reading it back as a folder must give the same result as
        // normaliseFolder on that line.
        SettingsStore::writeLine(files::kCestaTime, c.line);
        EXPECT_EQ(SettingsStore::readFolder(files::kCestaTime), c.folder);
    }
}

TEST_F(SettingsStoreTest, AFolderIsCreatedOneLevelAtATime) {
    // createFolder makes one level at a time; the data folder's parent already exists, so the data
    // folder can be made.
    const QString dataFolder = files::kDataFolderNoSlash;
    EXPECT_FALSE(folderExists(dataFolder));
    createFolder(dataFolder);
    EXPECT_TRUE(QFileInfo(root.native(dataFolder)).isDir());
    // An existing folder is no error, with or without the trailing backslash.
    EXPECT_NO_THROW(createFolder(files::kDataFolder));  // already there, trailing backslash

    createFolder(files::kDefaultClientDatabase);
    EXPECT_TRUE(folderExists(files::kDefaultClientDatabase));

    // Missing does not exist, so Protocol cannot be made under it. The error names the full path,
    // and Missing is not created either.
    const QString deep = QStringLiteral("C:\\OrvanaTherapy\\Missing\\Protocol");
    try {
        createFolder(deep);
        FAIL() << "a missing parent was created";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), deep);
    }
    EXPECT_FALSE(fileExists(QStringLiteral("C:\\OrvanaTherapy\\Missing")));
}

TEST_F(SettingsStoreTest, AFolderCannotBeMadeWhereAFileStands) {
    const QString path = QStringLiteral("C:\\ZivUrIzo9\\PrSum");
    writeWholeFile(path, QByteArray("x"));
    // createFolder throws where a file has the name, and the file's content is left as it was.
    EXPECT_THROW(createFolder(path), FileError);
    EXPECT_EQ(readWholeFile(path), QByteArray("x"));
}

TEST_F(SettingsStoreTest, AFolderOnAnotherDriveCanBeCreated) {
    createFolder(QStringLiteral("D:\\Share"));
    SettingsStore::writeLine(QStringLiteral("D:\\Share\\EmlTXT.txt"), QStringLiteral("x"));
    // A stored D: path maps to a D folder under orvana-timing in the temporary root.
    EXPECT_TRUE(QFileInfo::exists(root.root() + QStringLiteral("/orvana-timing/D/Share/EmlTXT.txt")));
}

TEST(SettingsFiles, NamesAreTheSuitesNames) {
    // Other programs of the suite look for these exact names.
    EXPECT_EQ(files::privatePath(files::kLangv), QStringLiteral("C:\\ZivUrIzo9\\dLangv.dat"));
    // A station's schedule name is TTimingK plus the station, so station 0 gives K0 and the
    // placeholder station gives K100. Entered timings join the given folder, TTimingN and the
    // number.
    EXPECT_EQ(files::dataPath(files::kLostRunLog), QStringLiteral("C:\\OrvanaTherapy\\Lost_DataTiming.txt"));
    EXPECT_EQ(files::stationSchedule(QStringLiteral("0")), QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat"));
    EXPECT_EQ(files::stationSchedule(files::kPlaceholderStation),
              QStringLiteral("C:\\ZivUrIzo9\\TTimingK100.dat"));
    EXPECT_EQ(files::enteredTimings(QStringLiteral("D:\\Share\\"), QStringLiteral("3")),
              QStringLiteral("D:\\Share\\TTimingN3.dat"));
}

}  // namespace
}  // namespace orvana
