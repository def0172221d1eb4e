// Texts that come from a peer's file or a client file go into line-based files: the run log, the
// lost-run log and the protocol summaries. Whatever bytes they hold, one entry stays one line.

#include <gtest/gtest.h>

#include <QByteArray>

#include "core/Files.h"
#include "core/Memo.h"
#include "core/ScheduleFile.h"
#include "core/SettingsStore.h"
#include "mainwindow/ListLine.h"
#include "mainwindow/Protocols.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

// One hostile input: the raw bytes put into each text field of a client, and the text those fields
// must show once control characters are blanked.
struct HostileText {
    const char* name;
    QByteArray bytes;     // as stored in the short string (Windows-1250)
    const char* blanked;  // as the logs write it (Latin-1 here)
};

// Each control byte becomes exactly one blank, so CR LF and form feed plus vertical tab leave two
// blanks. After an escape only the escape byte goes and the printable "[2J" stays. Plain text
// passes unchanged.
const HostileText kHostileTexts[] = {
    {"CarriageReturnLineFeed", "J\r\nFAKE LINE", "J  FAKE LINE"},
    {"LineFeedAlone", "J\nX", "J X"},
    {"CarriageReturnAlone", "J\rX", "J X"},
    {"Tab", "J\tX", "J X"},
    {"NulInside", QByteArray("J\0X", 3), "J X"},
    {"Escape", "J\x1b[2JX", "J [2JX"},
    {"Delete", "J\x7fX", "J X"},
    {"FormFeedAndVerticalTab", "J\f\vX", "J  X"},
    {"PlainTextStays", "Jan", "Jan"},
};

class HostileTexts : public ::testing::TestWithParam<HostileText> {};

KlientTiming clientWithTexts(const QByteArray& bytes) {
    KlientTiming e = test::clientEntry(QStringLiteral("Novak"), QStringLiteral("x"), QStringLiteral("x"),
                                       QStringLiteral("x"), QStringLiteral("S"), QStringLiteral("F"),
                                       dayCount(2023, 5, 12, 14, 30));
    // The same bytes go into every short-string field that the list line and the summary header
    // show, so any field that skipped blanking breaks the expected text.
    for (auto* field : {&e.jj, &e.dnr, &e.phone, &e.email}) field->setBytes(bytes.constData(), bytes.size());
    e.pp.setBytes(bytes.constData(), bytes.size());
    return e;
}

TEST_P(HostileTexts, ListAndLogLinesStayOneLine) {
    const HostileText& c = GetParam();
    const QString blanked = QString::fromLatin1(c.blanked);
    const KlientTiming e = clientWithTexts(c.bytes);
    // The list line shows three of these fields, each in its blanked form and set off by five
    // blanks.
    EXPECT_EQ(listLine(e, DateTimeFormat::czech()),
              QStringLiteral("12.5.2023 14:30     ") + blanked + QStringLiteral("     ") + blanked +
                  QStringLiteral("     ") + blanked + QStringLiteral("     0     0/5"));

    test::TempDriveRoot root;
    createFolder(QStringLiteral("C:\\OrvanaTherapy"));
    Memo memo;
    // Two appended entries must read back as exactly two lines; a line break left inside a field
    // would split an entry.
    protocols::appendRunLog(memo, listLine(e, DateTimeFormat::czech()));
    protocols::appendRunLog(memo, listLine(e, DateTimeFormat::czech()));
    Memo read;
    read.load(QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt"));
    EXPECT_EQ(read.lines().size(), 2);
}

TEST_P(HostileTexts, ProtocolHeaderStaysFiveLines) {
    const HostileText& c = GetParam();
    const QString blanked = QString::fromLatin1(c.blanked);
    test::TempDriveRoot root;
    createFolder(QStringLiteral("C:\\OrvanaTherapy"));
    createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    Memo memo;
    protocols::appendSummaryEntry(memo, QStringLiteral("S"), QStringLiteral("F"), clientWithTexts(c.bytes),
                                  QStringLiteral("entry"), 1, [] {});
    Memo read;
    read.load(QStringLiteral("C:\\OrvanaTherapy\\Protocol\\S SUMA.txt"));
    // The summary starts with a five-line header: the name pair, the birth date, two further
    // fields and a separator. The entry and a closing separator follow, so any extra line means a
    // break got through.
    EXPECT_EQ(
        read.lines(),
        (QStringList{blanked + QLatin1Char(' ') + blanked, QStringLiteral("Birthdate: ") + blanked, blanked,
                     blanked, protocols::kSeparator, QStringLiteral("entry"), protocols::kSeparator}));
}

INSTANTIATE_TEST_SUITE_P(Logs, HostileTexts, ::testing::ValuesIn(kHostileTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlankControls, UnicodeLineBreaksAndC1ControlsBecomeBlanks) {
    // Besides ASCII controls, U+2028, U+2029, U+0085 and U+009B also become single blanks, while
    // letters outside Latin-1 such as ě and š stay.
    const QString text = QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029) +
                         QStringLiteral("c") + QChar(0x85) + QStringLiteral("d") + QChar(0x9b) +
                         QString::fromUtf8("ěš");
    EXPECT_EQ(blankControls(text), QString::fromUtf8("a b c d ěš"));
}

}  // namespace
}  // namespace orvana
