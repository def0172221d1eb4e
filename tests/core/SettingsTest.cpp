// The settings table: every setting declared once with its kind and default, its typed accessors, and the
// values the windows take when they are prepared (a damaged file reads as the default and says so).

#include <gtest/gtest.h>

#include <QSet>
#include <QtEndian>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using namespace Settings;

class SettingsTableTest : public ::testing::Test {
protected:
    void SetUp() override { createFolder(files::kPrivateFolderNoSlash); }
    test::TempDriveRoot root;
};

TEST(SettingsTable, EverySettingHasItsOwnFileInThePrivateFolder) {
    QSet<QString> seen;
    for (const Setting& s : kTable) {
        EXPECT_FALSE(seen.contains(*s.file)) << s.file->toStdString();
        seen.insert(*s.file);
        EXPECT_EQ(path(s), files::kPrivateFolder + *s.file);
        if (s.kind == Kind::Folder) {
            EXPECT_NE(s.folder, nullptr) << s.file->toStdString();
        }
    }
}

// A missing file gives the table's default, whatever its kind.
TEST_F(SettingsTableTest, AMissingFileGivesTheDefault) {
    for (const Setting& s : kTable) EXPECT_FALSE(exists(s)) << s.file->toStdString();
    EXPECT_FALSE(on(kCloudPC));
    EXPECT_EQ(read(kLanguage), 0);
    EXPECT_EQ(read(kRefresh), 0);
    EXPECT_EQ(read(kFontScale), 8);
    EXPECT_EQ(read(kSlower1), QStringLiteral("20"));
    EXPECT_EQ(read(kSlower2), QStringLiteral("300"));
    EXPECT_EQ(read(kEmlTXT), QString());
    EXPECT_EQ(read(kCestaTime), QStringLiteral("C:\\ZivUrIzo9\\"));
    EXPECT_EQ(read(kCestaDBZ), QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\"));
    EXPECT_EQ(read(kCestaEx), QStringLiteral("C:\\OrvanaTherapy\\Protocol\\"));
}

// What each kind writes is what other programs of the suite read: the bytes on disk.
TEST_F(SettingsTableTest, EachKindWritesItsOwnLayout) {
    set(kTimXXL, true);
    EXPECT_EQ(readWholeFile(path(kTimXXL)), QByteArray());
    EXPECT_TRUE(on(kTimXXL));
    set(kTimXXL, false);
    EXPECT_FALSE(exists(kTimXXL));
    set(kTimXXL, false);  // switching off a marker that is off is no error

    write(kRefresh, 5);
    EXPECT_EQ(readWholeFile(path(kRefresh)), QByteArray("\x05\x00\x00\x00", 4));
    EXPECT_EQ(read(kRefresh), 5);
    write(kLanguage, -2);
    EXPECT_EQ(read(kLanguage), -2);

    write(kFontScale, 11);
    EXPECT_EQ(readWholeFile(path(kFontScale)), QByteArray("\x0b", 1));
    EXPECT_EQ(read(kFontScale), 11);

    write(kEmlTXT, QStringLiteral("Dobrý den"));
    EXPECT_EQ(readWholeFile(path(kEmlTXT)), QByteArray("Dobr\xfd den\r\n"));
    EXPECT_EQ(read(kEmlTXT), QStringLiteral("Dobrý den"));

    write(kCestaTime, QStringLiteral("D:\\Share   "));
    EXPECT_EQ(readWholeFile(path(kCestaTime)), QByteArray("D:\\Share\\\r\n"));
    writeWholeFile(path(kCestaTime), "E:\\Timing  \r\nmore\r\n");
    EXPECT_EQ(read(kCestaTime), QStringLiteral("E:\\Timing\\"));

    remove(kCestaTime);
    EXPECT_EQ(read(kCestaTime), files::kPrivateFolder);
    remove(kCestaTime);  // deleting a missing file is no error
}

TEST_F(SettingsTableTest, AValueFileTooShortForItsValueFailsTheRead) {
    writeWholeFile(path(kLanguage), "\x01");
    EXPECT_THROW(read(kLanguage), FileError);
    writeWholeFile(path(kFontScale), QByteArray());
    EXPECT_THROW(read(kFontScale), FileError);
}

// The font sizes of a window come from the stored size and the smaller-windows switch together.
TEST_F(SettingsTableTest, TheFontSizesReadBothFiles) {
    struct Case {
        QByteArray stored;  // absent when null
        bool scale;
        int main, secondary, used;
        bool damaged;
    };
    const Case cases[] = {
        {QByteArray(), false, 8, 8, 8, false},          {QByteArray("\x0c"), false, 12, 10, 12, false},
        {QByteArray("\x0c"), true, 10, 8, 12, false},   {QByteArray("\x09"), true, 9, 8, 9, false},
        {QByteArray("\x14"), false, 12, 10, 12, false}, {QByteArray(""), true, 8, 8, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.toHex().constData() << " " << c.scale);
        if (c.stored.isNull())
            remove(kFontScale);
        else
            writeWholeFile(path(kFontScale), c.stored);
        set(kScaleWindows, c.scale);
        const FontSizes f = fontSizes();
        EXPECT_EQ(f.main, c.main);
        EXPECT_EQ(f.secondary, c.secondary);
        EXPECT_EQ(f.stored.value, c.used);
        EXPECT_EQ(f.stored.damaged, c.damaged);
    }
}

// Without Slower2.dat the slow workstation's wait is 300 ms while the main window starts up and 200 ms
// from the editor window's creation on; a file holding a value sets both.
TEST_F(SettingsTableTest, Slower2DefaultsByWhenItIsRead) {
    EXPECT_EQ(slower2(Stage::StartUp).value, 300);
    EXPECT_EQ(slower2(Stage::EditorCreated).value, 200);
    write(kSlower2, QStringLiteral("250"));
    EXPECT_EQ(slower2(Stage::StartUp).value, 250);
    EXPECT_EQ(slower2(Stage::EditorCreated).value, 250);
    write(kSlower2, QStringLiteral("slow"));
    EXPECT_EQ(slower2(Stage::EditorCreated).value, 200);
    EXPECT_TRUE(slower2(Stage::EditorCreated).damaged);
}

TEST(FontSizes, StoredSizeWithAndWithoutTheSmallScreen) {
    const struct {
        int stored;
        bool scale;
        int main, secondary;
    } cases[] = {{8, false, 8, 8}, {12, false, 12, 10}, {12, true, 10, 8}, {9, true, 9, 8}};
    for (const auto& c : cases) {
        const FontSizes f = fontSizes(c.stored, c.scale);
        EXPECT_EQ(f.main, c.main) << c.stored << " " << c.scale;
        EXPECT_EQ(f.secondary, c.secondary) << c.stored << " " << c.scale;
    }
}

// Settings with a default: a missing file gives the default quietly; a file that is there but holds no
// usable value gives the default and says it is damaged, so start-up and the refresh go on.
struct SettingCase {
    const char* name;
    const char* file;
    QByteArray bytes;  // the file's contents; absent when null
    int value;
    bool damaged;
};

SettingValue readCase(const SettingCase& c) {
    const QString file = QString::fromLatin1(c.file);
    if (file == files::kSlower1) return slower1();
    if (file == files::kSlower2) return slower2(Stage::StartUp);
    if (file == files::kLangv) return language();
    if (file == files::kRefresh) return refreshCode();
    return fontScale();
}

QByteArray int32(qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

const SettingCase kSettingCases[] = {
    {"SlowerMissing", "Slower1.dat", QByteArray(), 20, false},
    {"SlowerWhole", "Slower1.dat", "35\r\n", 35, false},
    {"SlowerBlanksAround", "Slower2.dat", " 250 \r\nmore", 250, false},
    {"SlowerZero", "Slower1.dat", "0", 0, false},
    {"SlowerAtTheBound", "Slower1.dat", "10000", 10000, false},
    {"SlowerText", "Slower1.dat", "fast", 20, true},
    {"SlowerEmpty", "Slower2.dat", "", 300, true},
    {"SlowerNegative", "Slower1.dat", "-5", 20, true},
    {"SlowerMinutes", "Slower1.dat", "120000", 20, true},
    {"SlowerLargestInteger", "Slower2.dat", "2147483647", 300, true},
    {"SlowerPastTheInteger", "Slower1.dat", "99999999999", 20, true},
    {"LanguageMissing", "dLangv.dat", QByteArray(), 0, false},
    {"LanguageGerman", "dLangv.dat", int32(2), 2, false},
    {"LanguageOutsideTheFiveIsKept", "dLangv.dat", int32(7), 7, false},
    {"LanguageShort", "dLangv.dat", "\x01\x00", 0, true},
    {"LanguageEmpty", "dLangv.dat", "", 0, true},
    {"RefreshMissing", "datRefresh.dat", QByteArray(), 0, false},
    {"RefreshEveryMinute", "datRefresh.dat", int32(5), 5, false},
    {"RefreshShort", "datRefresh.dat", "x", 0, true},
    {"RefreshOutsideItsCodes", "datRefresh.dat", int32(6), 0, true},
    {"RefreshNegative", "datRefresh.dat", int32(-1), 0, true},
    {"FontMissing", "datFontScale.dat", QByteArray(), 8, false},
    {"FontTwelve", "datFontScale.dat", "\x0c", 12, false},
    {"FontTooSmallIsClamped", "datFontScale.dat", QByteArray(1, '\0'), 8, false},
    {"FontTooLargeIsClamped", "datFontScale.dat", "\xff", 12, false},
    {"FontEmpty", "datFontScale.dat", "", 8, true},
};

class SettingCases : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SettingCases, ReadAsTheirValueOrTheirDefault) {
    test::TempDriveRoot root;
    createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    const SettingCase& c = GetParam();
    if (!c.bytes.isNull()) writeWholeFile(SettingsStore::path(QString::fromLatin1(c.file)), c.bytes);
    const SettingValue read = readCase(c);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.damaged, c.damaged);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingCases, ::testing::ValuesIn(kSettingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingCases, AFileThatCannotBeReadAtAllReadsAsTheDefault) {
    test::TempDriveRoot root;
    createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    for (const QString& name : {files::kSlower1, files::kLangv, files::kRefresh, files::kFontScale})
        createFolder(SettingsStore::path(name));  // a folder where the file should be
    EXPECT_EQ(slower1().value, 20);
    EXPECT_TRUE(slower1().damaged);
    EXPECT_TRUE(language().damaged);
    EXPECT_TRUE(refreshCode().damaged);
    EXPECT_EQ(fontScale().value, 8);
    EXPECT_TRUE(fontScale().damaged);
}

// A folder line as the user wrote it, blanks and all: start-up judges and tells it, the protocols take it.
// A file that cannot be read is no line, and the reason goes to whoever tells the user.
TEST(StoredLine, AsWrittenOrNothing) {
    test::TempDriveRoot root;
    createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    int told = 0;
    const auto tell = [&told](const FileError&) { ++told; };
    EXPECT_EQ(storedLine(kCestaEx, tell), std::nullopt);
    SettingsStore::writeLine(files::kCestaEx, QStringLiteral("D:\\Protocols  "));
    EXPECT_EQ(storedLine(kCestaEx, tell), QStringLiteral("D:\\Protocols  "));
    createFolder(path(kCestaTime));  // a folder where the file should be
    EXPECT_EQ(storedLine(kCestaTime, tell), std::nullopt);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace orvana
