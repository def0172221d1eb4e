// Schedule entries, tables and files as other stations and earlier versions see them: the bytes on disk.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <memory>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

// The offsets below put a current entry's last field at 348..351 and an older entry's at 228..231,
// so these sizes are 352 and 232 bytes.
constexpr qsizetype kEntry = sizeof(KlientTiming);
constexpr qsizetype kOldEntry = sizeof(KlientTimingOld);
// A whole table file is 30001 entries: 30001 × 352 = 10,560,352 bytes, and 30001 × 232 = 6,960,232
// for the older format.
constexpr qsizetype kTableBytes = 10'560'352;
constexpr qsizetype kOldTableBytes = 6'960'232;
// Where slot 30001's `pom` (the count) lies in each format.
constexpr qsizetype kCountOffset = 30000 * kEntry + 344;
constexpr qsizetype kOldCountOffset = 30000 * kOldEntry + 224;

const QString kStation = QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat");
const QString kOldFile = QStringLiteral("C:\\ZivUrIzo9\\TTimingD12.dat");

class ScheduleFileTest : public ::testing::Test {
protected:
    // Every schedule path here lies in the private folder, so that folder is made before each
    // test.
    void SetUp() override { createFolder(files::kPrivateFolder); }

    // Reads a stored file's bytes straight from its host path under the temporary root, without
    // going through the code under test.
    QByteArray rawBytes(const QString& stored) const {
        QFile f(root.native(stored));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
    // Writes exact bytes, damaged ones included, to a stored path without the code under test.
    // Truncation drops any longer earlier content.
    void putRawBytes(const QString& stored, const QByteArray& bytes) const {
        QFile f(root.native(stored));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Lists every entry of a folder, hidden ones too, so a leftover temporary file would show up.
    QStringList folderListing(const QString& storedFolder) const {
        return QDir(root.native(storedFolder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    test::TempDriveRoot root;
};

// Reads a little-endian 32-bit integer at a byte offset, whatever the host's byte order.
std::int32_t int32At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Reads eight little-endian bytes as an integer, then copies its bits into a double, matching how
// the file holds a double as raw little-endian bytes.
double doubleAt(const QByteArray& bytes, qsizetype offset) {
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData() + offset);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// These two writers mirror int32At and doubleAt and are used to build files by hand.
void putInt32(QByteArray& bytes, qsizetype offset, std::int32_t value) {
    qToLittleEndian<qint32>(value, bytes.data() + offset);
}

void putDouble(QByteArray& bytes, qsizetype offset, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, bytes.data() + offset);
}

// Writes a length byte and then the text. The length may differ from the text's size, which lets a
// test store a length larger than the field holds.
void putShortString(QByteArray& bytes, qsizetype offset, std::uint8_t length, const QByteArray& text) {
    bytes[offset] = static_cast<char>(length);
    std::memcpy(bytes.data() + offset + 1, text.constData(), static_cast<size_t>(text.size()));
}

// ---------------------------------------------------------------------------------------------------
// Whole table and layout

TEST_F(ScheduleFileTest, ClearedTableIsOneWholeBlockThatReadsBackEmpty) {
    ScheduleTable table =
        test::tableOf({test::entry(QStringLiteral("Novák"), QStringLiteral("Jana"), 45058.5, 7, 3)});
    table.clear();
    writeScheduleFile(kStation, table);

    EXPECT_EQ(QFileInfo(root.native(kStation)).size(), kTableBytes);
    // back starts with one entry, so reading the cleared file has to remove it to pass.
    ScheduleTable back = test::tableOf({test::entry(QStringLiteral("X"), QStringLiteral("Y"), 1.0)});
    readScheduleFile(kStation, back);
    EXPECT_EQ(back.count(), 0);
    for (int i = 1; i <= ScheduleTable::kAllSlots; ++i) {
        ASSERT_TRUE(back[i].pp.empty() && back[i].pozn.empty()) << "slot " << i;
        ASSERT_EQ(back[i].POZDAT, 0.0) << "slot " << i;
    }
}

TEST_F(ScheduleFileTest, EveryFieldOfAWrittenEntryLiesAtItsOffset) {
    // The date 45058 + 14.5/24 lands as a double at 328, and the three integers 7, 11 and 300 land
    // at 336, 340 and 344; e.zal's -5 sits at 348.
    KlientTiming e =
        test::clientEntry(QStringLiteral("Nováková"), QStringLiteral("Jana"), QStringLiteral("1.2.1980"),
                          QStringLiteral("jana@example.cz"), QStringLiteral("NovakovaJana1980"),
                          QStringLiteral("Nováková Jana 1980"), 45058.0 + 14.5 / 24.0, 7, 11, 300);
    e.phone.setText(QStringLiteral("+420 777 123 456"));
    e.zal = -5;
    e.padding = 0x5A;
    writeScheduleFile(kStation, test::tableOf({test::entry(QStringLiteral("First"), {}, 45060.0), e}));
    const QByteArray file = rawBytes(kStation);
    ASSERT_EQ(file.size(), kTableBytes);
    // Entry 1 is the other entry, written first, so the checked entry begins one entry size into
    // the file.
    const qsizetype slot2 = kEntry;  // entry i starts at (i - 1) * 352

    struct Text {
        qsizetype offset;
        QByteArray bytes;
    };
    // Within an entry there are five 41-byte texts (a length byte plus 40) at 0, 41, 82, 123 and
    // 164. Then come two 61-byte texts at 205 and 266, which end at byte 326.
    const Text texts[] = {
        {0, QByteArray("Nov\xE1kov\xE1")},
        {41, QByteArray("Jana")},
        {82, QByteArray("1.2.1980")},
        {123, QByteArray("+420 777 123 456")},
        {164, QByteArray("jana@example.cz")},
        {205, QByteArray("NovakovaJana1980")},
        {266, QByteArray("Nov\xE1kov\xE1 Jana 1980")},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.offset);
        EXPECT_EQ(static_cast<unsigned char>(file[slot2 + t.offset]), t.bytes.size());
        EXPECT_EQ(file.mid(slot2 + t.offset + 1, t.bytes.size()), t.bytes);
    }
    // Byte 327 is the one padding byte, written as the entry holds it. A double at 328 and four
    // 32-bit integers at 336, 340, 344 and 348 then fill the entry to 352 bytes.
    EXPECT_EQ(static_cast<unsigned char>(file[slot2 + 327]), 0x5A);
    EXPECT_DOUBLE_EQ(doubleAt(file, slot2 + 328), 45058.0 + 14.5 / 24.0);
    EXPECT_EQ(int32At(file, slot2 + 336), 7);
    EXPECT_EQ(int32At(file, slot2 + 340), 11);
    EXPECT_EQ(int32At(file, slot2 + 344), 300);
    EXPECT_EQ(int32At(file, slot2 + 348), -5);
    // Two entries were written, so the count held in slot 30001's pom is 2.
    EXPECT_EQ(int32At(file, kCountOffset), 2);
}

TEST_F(ScheduleFileTest, CopyingAnEntryCopiesAllItsBytesAndLeftovers) {
    KlientTiming a = test::entry(QStringLiteral("Dvořák"), QStringLiteral("Antonín"), 45058.25, 5, 2, 333);
    a.clear();  // leftovers stay behind the zero lengths
    a.jj.setText(QStringLiteral("Jo"));
    KlientTiming b;
    // Fills b with 0xEE first, so any byte the assignment skipped would differ in the memcmp,
    // whether padding or bytes behind a zero length.
    std::memset(&b, 0xEE, sizeof b);
    b = a;
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

// ---------------------------------------------------------------------------------------------------
// Short strings

TEST_F(ScheduleFileTest, TextsAreCutToTheirCapacityInBytes) {
    struct Case {
        const char* field;
        // Each case fills one field, reached through field40 or field60 according to its capacity;
        // the other accessor is null.
        std::function<ShortString<40>*(KlientTiming&)> field40;
        std::function<ShortString<60>*(KlientTiming&)> field60;
        int capacity;
        int length;
    };
    const Case cases[] = {
        {"pp", [](KlientTiming& k) { return &k.pp; }, nullptr, 40, 45},
        {"email", [](KlientTiming& k) { return &k.email; }, nullptr, 40, 41},
        {"adresaAkt", nullptr, [](KlientTiming& k) { return &k.adresaAkt; }, 60, 61},
        {"pozn", nullptr, [](KlientTiming& k) { return &k.pozn; }, 60, 70},
        {"pozn exactly full", nullptr, [](KlientTiming& k) { return &k.pozn; }, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Every character a different letter, with Czech ones among them, so a cut shows where it fell.
        QString text;
        for (int i = 0; i < c.length; ++i)
            text += QString::fromUtf8("abcčdďeěfghijklmnňoprřsštťuůvyýzž").at(i % 33);
        KlientTiming e = test::entry({}, {}, 45058.0);
        if (c.field40) c.field40(e)->setText(text);
        if (c.field60) c.field60(e)->setText(text);
        writeScheduleFile(kStation, test::tableOf({e}));

        KlientTiming back = test::readTable(kStation)[1];
        const QString stored = c.field40 ? c.field40(back)->text() : c.field60(back)->text();
        // With 45 characters in a 40-byte field, the stored text is the first 40; with exactly 60
        // in a 60-byte field, all 60 remain.
        EXPECT_EQ(stored, text.left(c.capacity));
        EXPECT_EQ(c.field40 ? c.field40(back)->length : c.field60(back)->length, c.capacity);
    }
}

TEST_F(ScheduleFileTest, CzechAndGermanLettersSurviveWindows1250) {
    struct Case {
        QString text;
        QByteArray bytes;  // as the file holds them
        QString readBack;
    };
    // Each case gives the text, the bytes the file must hold and what reading returns. In the last
    // case the emoji is two UTF-16 units, yet it still becomes a single '?'.
    const Case cases[] = {
        {QString::fromUtf8("ěščřžýáíéůúťďň"),
         QByteArray("\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9\xF9\xFA\x9D\xEF\xF2"),
         QString::fromUtf8("ěščřžýáíéůúťďň")},
        {QString::fromUtf8("ĚŠČŘŽÝÁÍÉŮÚŤĎŇ"),
         QByteArray("\xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xD9\xDA\x8D\xCF\xD2"),
         QString::fromUtf8("ĚŠČŘŽÝÁÍÉŮÚŤĎŇ")},
        {QString::fromUtf8("ÄÖÜäöüß"), QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"),
         QString::fromUtf8("ÄÖÜäöüß")},
        // Characters the code page lacks become '?', one per character.
        {QString::fromUtf8("Øre 中 😀"), QByteArray("?re ? ?"), QStringLiteral("?re ? ?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        KlientTiming e = test::entry(c.text, {}, 45058.0);
        writeScheduleFile(kStation, test::tableOf({e}));
        const QByteArray file = rawBytes(kStation);
        // Slot 1 starts at byte 0 of the file. Its first byte is the length of the written text,
        // and that many bytes follow it.
        EXPECT_EQ(file.mid(1, static_cast<unsigned char>(file[0])), c.bytes);
        EXPECT_EQ(test::readTable(kStation)[1].pp.text(), c.readBack);
    }
}

TEST_F(ScheduleFileTest, BytesWithoutALetterComeBackAsTheSameBytes) {
    // A name copied from another program may hold bytes that Windows-1250 leaves unassigned.
    const QByteArray odd("\x81\x83\x88\x90\x98", 5);
    KlientTiming e = test::entry({}, {}, 45058.0);
    e.pp.setBytes(odd.constData(), static_cast<int>(odd.size()));
    KlientTiming again = test::entry({}, {}, 45058.0);
    // Turning those bytes into text and back must restore the very same bytes, not any replacement
    // character.
    again.pp.setText(e.pp.text());
    EXPECT_TRUE(again.pp.sameAs(e.pp));
}

TEST_F(ScheduleFileTest, ATextCutInPlaceKeepsItsRest) {
    KlientTiming e = test::entry(QString::fromUtf8("Nováková"), {}, 45058.0);
    // The name takes 8 bytes, so dropping the first two leaves 6, copied onto the start of the
    // same buffer.
    e.pp.setBytes(e.pp.bytes + 2, e.pp.size() - 2);  // source and target overlap
    EXPECT_EQ(e.pp.text(), QString::fromUtf8("váková"));
    // Copying a text onto itself must leave it unchanged.
    e.pp.setBytes(e.pp.bytes, e.pp.size());
    EXPECT_EQ(e.pp.text(), QString::fromUtf8("váková"));
}

TEST_F(ScheduleFileTest, AnEntryEmptiedInPlaceKeepsItsOldBytesBehindAZeroLength) {
    ScheduleTable table =
        test::tableOf({test::entry(QStringLiteral("Novák"), QStringLiteral("Jana"), 45058.5, 7, 3, 280),
                       test::entry(QStringLiteral("Svoboda"), QStringLiteral("Petr"), 45057.5)});
    table[1].clear();  // a gap inside 1..count until the next clean-up
    writeScheduleFile(kStation, table);

    const QByteArray file = rawBytes(kStation);
    // Clearing sets the length bytes to 0 but keeps the text bytes behind them. The double at 328
    // and the integers read 0.
    EXPECT_EQ(file[0], '\0');
    EXPECT_EQ(file.mid(1, 5), QByteArray("Nov\xE1k"));
    EXPECT_EQ(file[41], '\0');
    EXPECT_EQ(file.mid(42, 4), QByteArray("Jana"));
    EXPECT_EQ(doubleAt(file, 328), 0.0);
    EXPECT_EQ(int32At(file, 336), 0);
    EXPECT_EQ(int32At(file, 344), 0);

    const ScheduleTable back = test::readTable(kStation);
    // The cleared slot still counts, so count stays 2 and slot 2 is untouched.
    EXPECT_EQ(back.count(), 2);
    EXPECT_TRUE(back[1].pp.empty());
    EXPECT_EQ(back[1].pp.text(), QString());
    EXPECT_EQ(back[2].pp.text(), QStringLiteral("Svoboda"));
}

TEST_F(ScheduleFileTest, ALengthByteAboveCapacityReadsAsTheCapacity) {
    QByteArray file(kTableBytes, 'A');
    // Length bytes of 200 and 255 in 40- and 60-byte fields, and 41 in a 40-byte field (one past
    // its limit), must each read as that field's capacity.
    putShortString(file, 0, 200, QByteArray(40, 'p'));
    putShortString(file, 205, 255, QByteArray(60, 'z'));
    putShortString(file, 41, 41, QByteArray(40, 'j'));
    putInt32(file, kCountOffset, 1);
    putRawBytes(kStation, file);

    const ScheduleTable table = test::readTable(kStation);
    EXPECT_EQ(table[1].pp.size(), 40);
    EXPECT_EQ(table[1].pp.text(), QString(40, QLatin1Char('p')));
    EXPECT_EQ(table[1].jj.size(), 40);
    EXPECT_EQ(table[1].adresaAkt.size(), 60);
    EXPECT_EQ(table[1].adresaAkt.text(), QString(60, QLatin1Char('z')));
}

// ---------------------------------------------------------------------------------------------------
// The older 232-byte format

TEST_F(ScheduleFileTest, AnOlderFileConvertsWithEmptyClientFileFields) {
    // Builds 17 older entries by hand. Texts sit at 0, 41 and 164, three padding bytes start at
    // 205, a double sits at 208, and four 32-bit integers at 216, 220, 224 and 228 make up 232
    // bytes.
    QByteArray file(kOldTableBytes, '\0');
    for (int i = 1; i <= 17; ++i) {
        const qsizetype at = (i - 1) * kOldEntry;
        putShortString(file, at + 0, 6, QByteArray("Kov\xE1\xF8") + QByteArray::number(i % 10));
        putShortString(file, at + 41, 3, QByteArray("Eva"));
        putShortString(file, at + 164, 8, QByteArray("eva@x.cz"));
        file[at + 205] = 'Q';  // padding bytes of the older entry are not carried over
        putDouble(file, at + 208, 45000.0 + i);
        putInt32(file, at + 216, i % 14);
        putInt32(file, at + 220, i % 12);
        putInt32(file, at + 224, 260 + i);
        putInt32(file, at + 228, i);
    }
    // Slot 18 lies past the count, yet it is still converted: its length of 99 reads as the
    // 40-byte capacity, as checked below.
    putShortString(file, 17 * kOldEntry, 99, QByteArray(40, 'd'));  // a damaged length in an unused slot
    putInt32(file, kOldCountOffset, 17);
    putRawBytes(kOldFile, file);

    // Whatever the table held before goes.
    ScheduleTable table = test::tableOf({test::clientEntry(
        QStringLiteral("Old"), {}, {}, {}, QStringLiteral("stem"), QStringLiteral("folder"), 1.0)});
    readOldScheduleFile(kOldFile, table);

    EXPECT_EQ(table.count(), 17);
    // The older entry has no 61-byte texts, so these two fields come out empty in every slot,
    // whatever the table held there before.
    for (int i = 1; i <= ScheduleTable::kAllSlots; ++i) {
        ASSERT_EQ(table[i].adresaAkt.size(), 0) << "slot " << i;
        ASSERT_EQ(table[i].pozn.size(), 0) << "slot " << i;
    }
    for (int i = 1; i <= 17; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].pp.text(), QString::fromUtf8("Kovář") + QString::number(i % 10));
        EXPECT_EQ(table[i].jj.text(), QStringLiteral("Eva"));
        EXPECT_EQ(table[i].email.text(), QStringLiteral("eva@x.cz"));
        // POZDAT, opak, delka, pom and zal come from offsets 208, 216, 220, 224 and 228 of the
        // older entry.
        EXPECT_EQ(table[i].POZDAT, 45000.0 + i);
        EXPECT_EQ(table[i].opak, i % 14);
        EXPECT_EQ(table[i].delka, i % 12);
        EXPECT_EQ(table[i].pom, 260 + i);
        EXPECT_EQ(table[i].zal, i);
    }
    EXPECT_EQ(table[18].pp.size(), 40);

    // Written as a current table, it is a whole block that reads back the same.
    writeScheduleFile(kStation, table);
    EXPECT_EQ(QFileInfo(root.native(kStation)).size(), kTableBytes);
    // 45000 + 17 = 45017: slot 17's date survived both the conversion and the rewrite.
    EXPECT_EQ(test::readTable(kStation)[17].POZDAT, 45017.0);
}

// ---------------------------------------------------------------------------------------------------
// Damaged files

struct DamagedCase {
    const char* name;
    bool oldFormat;
    std::function<QByteArray()> bytes;
};

// Makes an all-zero file of the given size with one 32-bit count at countOffset.
QByteArray tableWithCount(qsizetype size, qsizetype countOffset, std::int32_t count) {
    QByteArray b(size, '\0');
    putInt32(b, countOffset, count);
    return b;
}

// Runs the damaged-file test once for each DamagedCase and reuses the fixture's folder and
// raw-byte helpers.
class DamagedScheduleFile : public ScheduleFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedScheduleFile, FailsNamingTheFileAndLeavesTheTableAndTheFileAsTheyWere) {
    // Older-format cases go through the older reader and its path; all others go through the
    // current reader.
    const QString path = GetParam().oldFormat ? kOldFile : kStation;
    const QByteArray damaged = GetParam().bytes();
    putRawBytes(path, damaged);

    ScheduleTable table =
        test::tableOf({test::entry(QStringLiteral("Novák"), QStringLiteral("Jana"), 45058.5),
                       test::entry(QStringLiteral("Svoboda"), QStringLiteral("Petr"), 45057.5)});
    // before is a copy with its own storage, as TablesCopyIndependently checks, so it keeps the
    // state to compare against.
    const ScheduleTable before = table;
    try {
        if (GetParam().oldFormat)
            readOldScheduleFile(path, table);
        else
            readScheduleFile(path, table);
        FAIL() << "a damaged file was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
        // The path must appear in the message text as well as in path().
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(path), -1);
        EXPECT_FALSE(e.reason().isEmpty());
    }
    // The table's storage is one kTableBytes block, so this byte-for-byte comparison shows the
    // failed read changed nothing, not even slots past the count.
    EXPECT_EQ(std::memcmp(table.data(), before.data(), static_cast<size_t>(kTableBytes)), 0);
    // Reading must neither alter nor remove the damaged file.
    EXPECT_EQ(rawBytes(path), damaged);
}

// The cases cover an empty file, a file one byte short and an older-size file given to the current
// reader. They also cover counts just outside 0..30000 in both formats.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedScheduleFile,
    ::testing::Values(
        DamagedCase{"Empty", false, [] { return QByteArray(); }},
        DamagedCase{"OneByteShort", false,
                    [] { return tableWithCount(kTableBytes - 1, 30000 * kEntry + 344, 0); }},
        DamagedCase{"OnlyAnOlderTable", false,
                    [] { return tableWithCount(kOldTableBytes, kOldCountOffset, 17); }},
        DamagedCase{"CountMinusOne", false, [] { return tableWithCount(kTableBytes, kCountOffset, -1); }},
        DamagedCase{"Count30001", false, [] { return tableWithCount(kTableBytes, kCountOffset, 30001); }},
        DamagedCase{"OlderShort", true, [] { return tableWithCount(kOldTableBytes - 100, 0, 0); }},
        DamagedCase{"OlderCount30001", true,
                    [] { return tableWithCount(kOldTableBytes, kOldCountOffset, 30001); }},
        DamagedCase{"OlderCountMinusOne", true,
                    [] { return tableWithCount(kOldTableBytes, kOldCountOffset, -1); }}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// 0 and 30000 read without error while -1 and 30001 fail above, so the count must lie in 0..30000.
TEST_F(ScheduleFileTest, TheCountsAtTheEdgesAreAccepted) {
    for (const std::int32_t count : {0, 30000}) {
        SCOPED_TRACE(count);
        putRawBytes(kStation, tableWithCount(kTableBytes, kCountOffset, count));
        EXPECT_EQ(test::readTable(kStation).count(), count);
    }
}

TEST_F(ScheduleFileTest, AMissingScheduleFileFailsNamingIt) {
    ScheduleTable table;
    try {
        readScheduleFile(kStation, table);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), kStation);
    }
}

// ---------------------------------------------------------------------------------------------------
// Writing

TEST_F(ScheduleFileTest, AWriteReplacesTheFileAndLeavesNoTemporaryFileBeside) {
    writeScheduleFile(kStation, test::tableOf({test::entry(QStringLiteral("Old"), {}, 45000.0)}));
    writeScheduleFile(kStation, test::tableOf({test::entry(QStringLiteral("New"), {}, 45001.0),
                                               test::entry(QStringLiteral("Newer"), {}, 45000.0)}));

    EXPECT_EQ(folderListing(files::kPrivateFolder), QStringList{QStringLiteral("TTimingK0.dat")});
    const ScheduleTable back = test::readTable(kStation);
    // A count of 2 and the new first name show the whole file was replaced, not merged with the
    // old entry.
    EXPECT_EQ(back.count(), 2);
    EXPECT_EQ(back[1].pp.text(), QStringLiteral("New"));
}

TEST_F(ScheduleFileTest, AWriteIntoAMissingFolderFailsAndCreatesNothing) {
    const QString path = QStringLiteral("C:\\Missing\\TTimingN0.dat");
    try {
        // writeScheduleFile makes no missing folder; it throws a FileError that names the target
        // path.
        writeScheduleFile(path, ScheduleTable());
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
    }
    EXPECT_FALSE(fileExists(QStringLiteral("C:\\Missing")));
}

TEST_F(ScheduleFileTest, ATableWithAnImpossibleCountIsNeverWrittenOverAFile) {
    writeScheduleFile(kStation, test::tableOf({test::entry(QStringLiteral("Kept"), {}, 45000.0)}));
    const QByteArray good = rawBytes(kStation);
    for (const int count : {-1, 30001}) {
        SCOPED_TRACE(count);
        ScheduleTable bad;
        // setCount accepts these values, so it is the write that must refuse them, before it
        // touches the existing file.
        bad.setCount(count);
        EXPECT_THROW(writeScheduleFile(kStation, bad), FileError);
        EXPECT_EQ(rawBytes(kStation), good);
    }
    // The refused writes leave no temporary file behind either.
    EXPECT_EQ(folderListing(files::kPrivateFolder), QStringList{QStringLiteral("TTimingK0.dat")});
}

TEST_F(ScheduleFileTest, ReadingKeepsTheTableWhereItIs) {
    writeScheduleFile(kStation, test::tableOf({test::entry(QStringLiteral("Novák"), {}, 45000.0)}));
    ScheduleTable table;
    // A reference taken before the read stays valid and sees the new text, so reading fills the
    // existing storage.
    const KlientTiming& first = table[1];
    readScheduleFile(kStation, table);
    EXPECT_EQ(&table[1], &first);
    EXPECT_EQ(first.pp.text(), QString::fromUtf8("Novák"));
}

TEST_F(ScheduleFileTest, TablesCopyIndependently) {
    ScheduleTable a = test::tableOf({test::entry(QStringLiteral("A"), {}, 1.0)});
    // Copy construction and assignment each give separate storage: changing b leaves a alone, and
    // changing c's count leaves b's count at 1.
    ScheduleTable b = a;
    b[1].pp.setText(QStringLiteral("B"));
    ScheduleTable c;
    c = b;
    c.setCount(0);
    EXPECT_EQ(a[1].pp.text(), QStringLiteral("A"));
    EXPECT_EQ(b[1].pp.text(), QStringLiteral("B"));
    EXPECT_EQ(b.count(), 1);
    EXPECT_EQ(c[1].pp.text(), QStringLiteral("B"));
}

// ---------------------------------------------------------------------------------------------------
// The small file helpers

TEST_F(ScheduleFileTest, FileHelpersWorkOnStoredPaths) {
    const QString a = QStringLiteral("C:\\ZivUrIzo9\\SUMAsumTim.txt");
    const QString b = QStringLiteral("C:\\ZivUrIzo9\\copy.txt");
    EXPECT_FALSE(fileExists(a));
    // deleteFile returns true for a file that was never there.
    EXPECT_TRUE(deleteFile(a));  // a missing file is already gone

    writeWholeFile(a, QByteArray("first\r\n"));
    writeWholeFile(b, QByteArray("to be overwritten, and longer\r\n"));
    // The shorter source fully replaces the longer target, leaving no old bytes at its end.
    copyFile(a, b);
    EXPECT_EQ(readWholeFile(b), QByteArray("first\r\n"));
    EXPECT_TRUE(fileExists(b));
    EXPECT_TRUE(QFileInfo::exists(root.native(b)));

    EXPECT_TRUE(deleteFile(a));
    EXPECT_FALSE(fileExists(a));
    EXPECT_THROW(readWholeFile(a), FileError);
    // A copy from a missing file throws and leaves the target as it was.
    EXPECT_THROW(copyFile(a, b), FileError);
    EXPECT_EQ(readWholeFile(b), QByteArray("first\r\n"));

    EXPECT_TRUE(folderExists(files::kPrivateFolder));
    // fileExists also reports the folder when given its path without the trailing backslash, while
    // folderExists is false for a file.
    EXPECT_TRUE(fileExists(files::kPrivateFolderNoSlash));
    EXPECT_FALSE(folderExists(b));
}

}  // namespace
}  // namespace orvana
