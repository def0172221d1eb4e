// Text files held as lines: Windows-1250 with CR LF, unless a byte-order mark says otherwise.

#include <gtest/gtest.h>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

const QString kLog = QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt");

class MemoTest : public ::testing::Test {
protected:
    // Creates the folder that kLog lies in before each test; root maps the stored C: paths into a
    // temporary folder.
    void SetUp() override { createFolder(QStringLiteral("C:\\OrvanaTherapy")); }
    test::TempDriveRoot root;
};

// A memo that was never loaded saves as Windows-1250 and ends every line with CR LF, the last line
// too. An empty line becomes a bare CR LF.
TEST_F(MemoTest, ANewTextIsWindows1250WithCrLfAndNoMark) {
    Memo memo;
    memo.add(QString::fromUtf8("12.5.2023 14:30     Nováková     Jana"));
    memo.add(QString::fromUtf8("Grüße aus Köln"));
    memo.add(QString());
    memo.save(kLog);
    // The literal is split after \xDF because a hex escape takes every hex digit that follows it,
    // and the next character, e, is one.
    EXPECT_EQ(readWholeFile(kLog), QByteArray("12.5.2023 14:30     Nov\xE1kov\xE1     Jana\r\n"
                                              "Gr\xFC\xDF"
                                              "e aus K\xF6ln\r\n"
                                              "\r\n"));
}

TEST_F(MemoTest, AnEmptyMemoWritesAnEmptyFile) {
    Memo memo;
    // Saving with no lines still creates the file, at zero bytes and with no line end.
    memo.save(kLog);
    EXPECT_TRUE(fileExists(kLog));
    EXPECT_EQ(readWholeFile(kLog), QByteArray());
}

TEST_F(MemoTest, AUtf8FileWithAMarkIsWrittenBackWithItsMark) {
    writeWholeFile(kLog, QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Пример\r\nŽluťoučký").toUtf8());
    Memo memo;
    memo.load(kLog);
    EXPECT_EQ(memo.encoding(), Memo::Encoding::Utf8);
    EXPECT_EQ(memo.lines(), (QStringList{QString::fromUtf8("Пример"), QString::fromUtf8("Žluťoučký")}));

    memo.add(QString::fromUtf8("Ещё"));
    memo.save(kLog);
    // The loaded text had no final line end, yet after the save every line ends in CR LF and the
    // mark is written again in front.
    EXPECT_EQ(readWholeFile(kLog),
              QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Пример\r\nŽluťoučký\r\nЕщё\r\n").toUtf8());
}

TEST_F(MemoTest, AUtf16FileKeepsItsEncoding) {
    const QString text = QString::fromUtf8("Řádek\r\n");
    // Builds the file by hand: the little-endian mark, then each UTF-16 unit low byte first. The
    // text ends in CR LF, so a save without changes gives back the same bytes.
    QByteArray le("\xFF\xFE", 2);
    for (const QChar c : text)
        le += QByteArray(1, static_cast<char>(c.unicode() & 0xFF)) +
              QByteArray(1, static_cast<char>(c.unicode() >> 8));
    writeWholeFile(kLog, le);
    Memo memo;
    memo.load(kLog);
    EXPECT_EQ(memo.encoding(), Memo::Encoding::Utf16LE);
    EXPECT_EQ(memo.lines(), QStringList{QString::fromUtf8("Řádek")});
    memo.save(kLog);
    EXPECT_EQ(readWholeFile(kLog), le);
}

// A UTF-16 file cut in the middle of a character (an odd byte count) keeps that last byte through a
// load and save, and behind lines added to it.
TEST_F(MemoTest, AUtf16FileWithAnOddByteCountKeepsItsLastByte) {
    struct Case {
        const char* name;
        QByteArray mark;
        QByteArray line;  // "Ab" with CR LF
    };
    const Case cases[] = {{"LittleEndian", QByteArray("\xFF\xFE", 2), QByteArray("A\0b\0\r\0\n\0", 8)},
                          {"BigEndian", QByteArray("\xFE\xFF", 2), QByteArray("\0A\0b\0\r\0\n", 8)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mark plus eight bytes plus one stray byte makes 11 bytes, an odd count that no UTF-16
        // unit can end on.
        const QByteArray odd = c.mark + c.line + QByteArray("\x41", 1);
        writeWholeFile(kLog, odd);
        Memo memo;
        memo.load(kLog);
        EXPECT_EQ(memo.lines(), QStringList{QStringLiteral("Ab")});
        memo.save(kLog);
        EXPECT_EQ(readWholeFile(kLog), odd);

        memo.load(kLog);
        memo.add(QStringLiteral("Ab"));
        memo.save(kLog);
        // The added line goes in front of the stray byte, which stays the last byte of the file.
        EXPECT_EQ(readWholeFile(kLog), c.mark + c.line + c.line + QByteArray("\x41", 1));
    }
}

// A file whose text itself begins with a byte-order mark after the file's own mark (as some editors
// write it) keeps both, however often it is loaded and saved.
TEST_F(MemoTest, ASecondByteOrderMarkSurvivesEveryLoadAndSave) {
    // Encodes each UTF-16 unit of the text as two bytes: low first when littleEndian is true, high
    // first otherwise.
    const auto utf16 = [](const QString& text, bool littleEndian) {
        QByteArray bytes;
        for (const QChar c : text) {
            const char low = static_cast<char>(c.unicode() & 0xFF);
            const char high = static_cast<char>(c.unicode() >> 8);
            bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
        }
        return bytes;
    };
    // The text itself starts with U+FEFF, so each file below holds the mark twice: once as the
    // file's mark and once as text.
    const QString text = QChar(0xFEFF) + QString::fromUtf8("Řádek\r\nDruhý\r\n");
    struct Case {
        const char* name;
        Memo::Encoding encoding;
        QByteArray file;
    };
    const Case cases[] = {
        {"Utf8", Memo::Encoding::Utf8, QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"Utf16LE", Memo::Encoding::Utf16LE, QByteArray("\xFF\xFE", 2) + utf16(text, true)},
        {"Utf16BE", Memo::Encoding::Utf16BE, QByteArray("\xFE\xFF", 2) + utf16(text, false)},
    };
    for (const Case& c : cases) {
        writeWholeFile(kLog, c.file);
        // Three rounds show that repeated saves neither drop the second mark nor double it.
        for (int round = 1; round <= 3; ++round) {
            Memo memo;
            memo.load(kLog);
            EXPECT_EQ(memo.encoding(), c.encoding) << c.name;
            ASSERT_EQ(memo.lines().size(), 2) << c.name;
            // The inner mark comes back as the first character of the first line instead of being
            // taken as a file mark.
            EXPECT_EQ(memo.lines().first(), QChar(0xFEFF) + QString::fromUtf8("Řádek")) << c.name;
            memo.save(kLog);
            EXPECT_EQ(readWholeFile(kLog), c.file) << c.name << ", round " << round;
        }
    }
}

TEST_F(MemoTest, AWindows1250FileReadsAndWritesBackByteForByte) {
    // There is no mark at the start, so the bytes are read as Windows-1250 and the encoding
    // reports Ansi.
    const QByteArray file("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n\xC4\xD6\xDC\r\n");
    writeWholeFile(kLog, file);
    Memo memo;
    memo.load(kLog);
    EXPECT_EQ(memo.encoding(), Memo::Encoding::Ansi);
    EXPECT_EQ(memo.lines(),
              (QStringList{QString::fromUtf8("Příliš žluťoučký kůň"), QString::fromUtf8("ÄÖÜ")}));
    memo.save(kLog);
    EXPECT_EQ(readWholeFile(kLog), file);
}

TEST_F(MemoTest, EveryKindOfLineEndEndsALine) {
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"CR LF", QStringLiteral("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"LF", QStringLiteral("a\nb\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"CR", QStringLiteral("a\rb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"mixed",
         QStringLiteral("a\r\n\nb\rc"),
         {QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("c")}},
        {"no final end", QStringLiteral("a"), {QStringLiteral("a")}},
        {"empty", QString(), {}},
        {"only a line end", QStringLiteral("\r\n"), {QString()}},
    };
    // A CR LF pair ends one line, not two, and a final line end adds no empty line after it. So
    // the mixed case gives four lines, and a lone CR LF gives one empty line.
    for (const Case& c : cases) EXPECT_EQ(Memo::splitLines(c.text), c.lines) << c.name;
}

TEST_F(MemoTest, LoadingReplacesTheLinesAndAMissingFileFails) {
    writeWholeFile(kLog, QByteArray("one\r\ntwo\r\n"));
    Memo memo;
    memo.add(QStringLiteral("old"));
    // load replaces the line added before it instead of appending to it.
    memo.load(kLog);
    EXPECT_EQ(memo.lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));

    try {
        memo.load(QStringLiteral("C:\\OrvanaTherapy\\Lost_DataTiming.txt"));
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), QStringLiteral("C:\\OrvanaTherapy\\Lost_DataTiming.txt"));
    }
    // The failed load threw before changing the memo, so the two lines from the earlier load
    // remain.
    EXPECT_EQ(memo.lines().size(), 2);
}

}  // namespace
}  // namespace orvana
