// The timing list: sorted by surname (SeradABC), its lines, and the click rules that take a client over.

#include "EditorTestSupport.h"
#include "core/Windows1250.h"
#include "editor/TimingList.h"

namespace orvana::test {
namespace {

using editor::SeradABC;
using editor::surnameOrder;

KlientTiming withSurnameBytes(const QByteArray& bytes, double pozdat) {
    KlientTiming entry = timingOf(QString(), "Jan", "1980", pozdat);
    entry.pp.setBytes(bytes.constData(), static_cast<int>(bytes.size()));
    return entry;
}

QList<QByteArray> surnameBytes(const ScheduleTable& table) {
    QList<QByteArray> names;
    for (int i = 1; i <= table.count(); ++i) names.append(QByteArray(table[i].pp.bytes, table[i].pp.size()));
    return names;
}

// Descending by the stored bytes as unsigned values, a prefix before the longer text, equal surnames in
// their order: the list, which runs from the last entry, shows them ascending.
TEST(SeradABC, SortsDescendingByUnsignedBytesAndKeepsEqualSurnamesInOrder) {
    const QByteArray shorter("Nov");
    const QByteArray longer("Novak");
    const QByteArray zeman("Zeman");
    const QByteArray simek = Windows1250::encode(QStringLiteral("Šimek"));  // 0x8A: past every ASCII letter
    const QByteArray eightSame("Novakova");
    const QByteArray eightSameLonger("Novakovaa");
    ScheduleTable table = tableOf({withSurnameBytes(longer, 1), withSurnameBytes(simek, 2),
                                   withSurnameBytes(shorter, 3), withSurnameBytes(zeman, 4),
                                   withSurnameBytes(longer, 5), withSurnameBytes(eightSameLonger, 6),
                                   withSurnameBytes(eightSame, 7), withSurnameBytes(QByteArray(), 8)});
    SeradABC(table);
    EXPECT_EQ(surnameBytes(table), (QList<QByteArray>{simek, zeman, eightSameLonger, eightSame, longer,
                                                      longer, shorter, QByteArray()}));
    // Equal surnames keep their order: slot 1's Novak before slot 5's.
    EXPECT_EQ(table[5].POZDAT, 1);
    EXPECT_EQ(table[6].POZDAT, 5);
    EXPECT_EQ(table.count(), 8);
}

// Surnames past sixteen bytes are told apart by the bytes after them.
TEST(SeradABC, LongSurnamesAreComparedWhole) {
    const QByteArray sixteen("Abcdefghijklmnop");
    const QByteArray q("Abcdefghijklmnopq");
    const QByteArray r("Abcdefghijklmnopr");
    const QByteArray longest("Abcdefghijklmnopqrstuvwxyz0123456789ABCD");
    ScheduleTable table =
        tableOf({withSurnameBytes(q, 1), withSurnameBytes(sixteen, 2), withSurnameBytes(r, 3),
                 withSurnameBytes(longest, 4), withSurnameBytes(q, 5)});
    SeradABC(table);
    EXPECT_EQ(surnameBytes(table), (QList<QByteArray>{r, longest, q, q, sixteen}));
    EXPECT_EQ(table[3].POZDAT, 1);
    EXPECT_EQ(table[4].POZDAT, 5);
}

TEST(SeradABC, TheOrderOfAFullTableIsStable) {
    ScheduleTable table;
    for (int i = 1; i <= ScheduleTable::kSlots; ++i)
        table[i] = withSurnameBytes(QByteArray(1, static_cast<char>('A' + i % 7)), i);
    table.setCount(ScheduleTable::kSlots);
    const std::vector<int> order = surnameOrder(table);
    ASSERT_EQ(order.size(), 30000u);
    for (size_t k = 1; k < order.size(); ++k) {
        const KlientTiming& a = table[order[k - 1]];
        const KlientTiming& b = table[order[k]];
        ASSERT_GE(a.pp.bytes[0], b.pp.bytes[0]);
        if (a.pp.bytes[0] == b.pp.bytes[0]) {
            ASSERT_LT(order[k - 1], order[k]);
        }
    }
}

class TimingListTest : public EditorTest {
protected:
    const EditorState& s() const { return editor.state(); }
};

// Two timings of one surname at 9:00 and 11:00, the later one first in the file: the 9:00 one is listed
// first. A timing at midnight shows its time 0:00.
TEST_F(TimingListTest, EqualSurnamesAreListedEarliestFirst) {
    writeTable(entered(), {timingOf("Horak", "Jan", "1980", at(kToday + 1, 11)),
                           timingOf("Horak", "Jan", "1980", at(kToday + 1, 9)),
                           timingOf("Adler", "Eva", "1990", kToday + 2, 7, 11)});
    editor.Nastav();
    EXPECT_EQ(editor.SeznamprehlKrLines(),
              (QStringList{"Adler     Eva     1990     16.3.2024 0:00     1     88",
                           "Horak     Jan     1980     15.3.2024 9:00     0     0/5",
                           "Horak     Jan     1980     15.3.2024 11:00     0     0/5"}));
}

TEST_F(TimingListTest, WithoutTheMergedFileTheListIsEmptyAndTheCountStays) {
    writeTable(entered(), {timingOf("Horak", "Jan", "1980", at(kToday + 1, 11))});
    editor.Nastav();
    EXPECT_EQ(s().Pocetzazn, QStringLiteral("1"));
    station.runChain = false;
    deleteFile(merged());
    editor.NastiData();
    EXPECT_TRUE((s().SeznamprehlKr.count == 0));
    EXPECT_EQ(s().Pocetzazn, QStringLiteral("1"));
}

// A day click after a refresh that changed nothing keeps the list's lines (the window's model is not
// reset); a save changes them. Either way the chosen line is cleared.
TEST_F(TimingListTest, TheListIsRemadeOnlyWhenTheMergedFileChanges) {
    writeTable(entered(), {timingOf("Horak", "Jan", "1980", at(kToday + 1, 11))});
    editor.Nastav();
    const int revision = s().SeznamprehlKr.revision;
    editor.SeznamprehlKrClick(0);
    editor.DnyPozaddClick(2);
    EXPECT_EQ(s().SeznamprehlKr.revision, revision);
    EXPECT_EQ(s().SeznamprehlKr.itemIndex, -1);
    EXPECT_EQ(s().SeznamprehlKr.count, 1);

    chooseSlot(60);
    editor.Zapsat();
    EXPECT_EQ(s().SeznamprehlKr.revision, revision + 1);
    EXPECT_EQ(editor.SeznamprehlKrLines(),
              (QStringList{"Horak     Jan     1980     15.3.2024 11:00     0     0/5",
                           "Horak     Jan     1980     16.3.2024 10:00     0     0/5"}));
    EXPECT_TRUE(editor.SeznamprehlKrLine(2).isEmpty());
}

// Line 3 with no client shown fills the fields from line 3; line 5 then only records the click; line 5
// again clears and fills from line 5.
TEST_F(TimingListTest, TheClickRules) {
    std::vector<KlientTiming> timings;
    for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6"})
        timings.push_back(clientEntry(name, QStringLiteral("First") + name, "1980",
                                      QStringLiteral("%1@x.cz").arg(name), QStringLiteral("stem") + name,
                                      QStringLiteral("note") + name, kToday + 3, 8, 6));
    writeTable(entered(), timings);
    editor.Nastav();
    editor.TKazdydenClick(1);
    const int timecaktt = s().timecaktt;

    editor.SeznamprehlKrClick(3);
    EXPECT_EQ(s().Prijmeni, QStringLiteral("A4"));
    EXPECT_EQ(s().Jmeno, QStringLiteral("FirstA4"));
    EXPECT_EQ(s().Email, QStringLiteral("A4@x.cz"));
    EXPECT_EQ(s().adresaAktTE, QStringLiteral("stemA4"));
    EXPECT_EQ(s().poznTE, QStringLiteral("noteA4"));
    EXPECT_EQ(s().TKazdyden.itemIndex, 8);
    EXPECT_EQ(s().DelkaDokud.itemIndex, 2);
    EXPECT_EQ(s().PozDatHodKr, 3);
    EXPECT_EQ(s().PozDatHodminulKr, -2);  // the fill cleared the fields first
    EXPECT_EQ(s().timecaktt, timecaktt);

    editor.SeznamprehlKrClick(5);
    EXPECT_EQ(s().Prijmeni, QStringLiteral("A4"));
    EXPECT_EQ(s().PozDatHodminulKr, 5);
    EXPECT_EQ(s().PozDatHodKr, 5);

    editor.SeznamprehlKrClick(5);
    EXPECT_EQ(s().Prijmeni, QStringLiteral("A6"));
    EXPECT_EQ(s().PozDatHodminulKr, -2);

    // "X" empties the seven fields; the choices stay.
    editor.ClearKlient();
    EXPECT_TRUE(s().Prijmeni.isEmpty() && s().Jmeno.isEmpty() && s().Datum_Naroz.isEmpty() &&
                s().Telefon.isEmpty() && s().Email.isEmpty() && s().adresaAktTE.isEmpty() &&
                s().poznTE.isEmpty());
    EXPECT_EQ(s().TKazdyden.itemIndex, 8);
}

}  // namespace
}  // namespace orvana::test
