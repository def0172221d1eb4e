// Every list of every window draws its rows whole, at each font size and in the smaller windows: a row
// holding "ŘŽŠČ" and one holding "RZSC" must differ above the capitals, and no mark or descender may
// be cut at a row's edge.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <cmath>
#include <functional>

#include "RadioGroup.h"
#include "Unit2.h"
#include "core/DayTime.h"
#include "core/Memo.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;
namespace St = SettingsStore;

const QString kAccented = u"ŘŽŠČ"_s;
const QString kPlain = u"RZSC"_s;

// The pixel rows of a rendering that hold ink: pixels clearly unlike its background, the colour most of
// its pixels have.
struct Ink {
    int top = -1;
    int bottom = -1;
};

QRgb background(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) most = it.key(), mostCount = it.value();
    return most;
}

bool unlike(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96;
}

Ink inkOf(const QImage& image) {
    const QRgb paper = background(image);
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (unlike(image.pixel(x, y), paper)) {
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                break;
            }
    return ink;
}

// Two renderings of one row, the first holding "ŘŽŠČ" where the second holds "RZSC": the carons must
// be drawn (the renderings differ above the plain capitals) and nothing may touch the row's edges (a
// mark or descender cut off there).
void expectWholeRows(const QImage& accented, const QImage& plain, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(accented.isNull());
    ASSERT_EQ(accented.size(), plain.size());
    const Ink a = inkOf(accented);
    const Ink p = inkOf(plain);
    ASSERT_GE(p.top, 0) << "the plain row shows nothing";
    bool differs = false;
    for (int y = 0; y < p.top && !differs; ++y)
        for (int x = 0; x < plain.width() && !differs; ++x)
            differs = accented.pixel(x, y) != plain.pixel(x, y);
    EXPECT_TRUE(differs) << "nothing drawn above the capitals: the accents are cut (row height "
                         << plain.height() << ", capitals from " << p.top << ")";
    EXPECT_GT(a.top, 0) << "the accents touch the row's top edge";
    EXPECT_LT(a.bottom, accented.height() - 1) << "the descenders touch the row's bottom edge";
    EXPECT_LT(p.bottom, plain.height() - 1) << "the descenders touch the row's bottom edge";
}

// A row of a list as the list draws it.
QImage rowImage(QAbstractItemView& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    return list.viewport()->grab(list.visualRect(index)).toImage();
}

int rowHolding(QAbstractItemView& list, const QString& text) {
    for (int row = 0; row < list.model()->rowCount(); ++row)
        if (list.model()->index(row, 0).data().toString().contains(text)) return row;
    ADD_FAILURE() << "no line holds " << text.toStdString();
    return 0;
}

void expectWholeListRows(QAbstractItemView& list, const std::string& where) {
    list.clearSelection();
    list.setCurrentIndex({});
    const int accented = rowHolding(list, kAccented);
    const int plain = rowHolding(list, kPlain);
    expectWholeRows(rowImage(list, accented), rowImage(list, plain), where);
}

// A line of a memo, as the memo draws it: from the middle of the gap to the line above to the middle of
// the gap to the line below, the room its accents and descenders have before they meet their
// neighbours'.
QImage lineImage(QTextEdit& memo, const QString& text) {
    const QTextBlock block = memo.document()->find(text).block();
    EXPECT_TRUE(block.isValid() && block.previous().isValid() && block.next().isValid())
        << text.toStdString();
    QAbstractTextDocumentLayout& layout = *memo.document()->documentLayout();
    const QRectF line = layout.blockBoundingRect(block);
    const int top = qRound((layout.blockBoundingRect(block.previous()).bottom() + line.top()) / 2);
    const int bottom = qRound((line.bottom() + layout.blockBoundingRect(block.next()).top()) / 2);
    const QPoint scrolled(memo.horizontalScrollBar()->value(), memo.verticalScrollBar()->value());
    return memo.viewport()->grab(QRect(QPoint(0, top) - scrolled, QSize(200, bottom - top))).toImage();
}

// An item of a radio group: its caption, right of the indicator.
QImage itemImage(RadioGroup& group, int item) {
    QRadioButton& button = *group.itemButton(item);
    const int indicator = button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                          button.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    return button.grab(QRect(indicator, 0, button.width() - indicator, button.height())).toImage();
}

// A field as it draws `text`, inside its frame line.
// field's own, not its text's room.
QImage fieldImage(QLineEdit& field, const QString& text) {
    field.setText(text);
    field.setCursorPosition(0);
    const int frame = field.hasFrame() ? 1 : 0;
    // The frame's sides and rounded corners are left out with the field's first and last pixels.
    return field.grab(field.rect().adjusted(3, frame, -3, -frame)).toImage();
}

// Every field of the window that shows a name or other text of the user's.
void expectWholeFields(QWidget& window, std::initializer_list<const char*> names, const std::string& where) {
    for (const char* name : names) {
        QLineEdit& field = *child<QLineEdit>(window, name);
        const QString kept = field.text();
        const bool focus = field.hasFocus();
        if (focus) field.clearFocus();
        expectWholeRows(fieldImage(field, kAccented + u" gjpq"_s), fieldImage(field, kPlain + u" gjpq"_s),
                        where + " " + name);
        field.setText(kept);
    }
}

struct Look {
    int points;
    bool smaller;
};

class WholeLines : public ::testing::TestWithParam<Look> {};

TEST_P(WholeLines, EveryListDrawsAccentsAndDescendersWhole) {
    const Look look = GetParam();
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    St::writeInt(files::kLangv, kLanguageCzech);
    St::writeByte(files::kFontScale, static_cast<std::uint8_t>(look.points));
    if (look.smaller) St::createMarker(files::kScaleWindows);
    // Two clients alike but for the accents of their surnames, tomorrow at 10:00 and 10:10; their first
    // names go below the line.
    const double tomorrow = dayCount(2024, 3, 15, 0, 0);
    writeTable(
        kN0, {clientEntry(kAccented, u"Gjpq"_s, u"1.2.1985"_s, {}, {}, {}, tomorrow + 60 / 144.0, 0, 0, 300),
              clientEntry(kPlain, u"Gjpq"_s, u"1.2.1985"_s, {}, {}, {}, tomorrow + 61 / 144.0, 0, 0, 300)});
    Memo log;
    log.lines() = {u"gjpq gjpq"_s, kAccented + u" gjpq"_s, kPlain + u" gjpq"_s, u"gjpq gjpq"_s};
    log.save(files::dataPath(files::kRunLog));

    TForm21& main = h.start();
    main.show();
    h.pump.run(1000);
    expectWholeListRows(*child<QListWidget>(main, "Seznamprehled"), "main window's list");
    expectWholeFields(main, {"Jmeno", "Prijmeni", "Datum_Naroz", "MessageZkonc"}, "main window");

    press(main, "Pridat");
    TForm22& editor = h.editorWindow();
    expectWholeListRows(*child<QAbstractItemView>(editor, "SeznamprehlKr"), "editor's timing list");
    expectWholeFields(editor, {"Jmeno", "Prijmeni", "Datum_Naroz", "Telefon", "Email"}, "editor");
    child<RadioGroup>(editor, "DnyPozadd")->itemButton(1)->click();
    expectWholeListRows(*child<QAbstractItemView>(editor, "Seznamprehled"), "editor's day list");
    // The day choice holds 31 rows, the most of any group.
    auto* days = child<RadioGroup>(editor, "DnyPozadd");
    QStringList items(31, u"12.4.2024 gjpq"_s);
    items[0] = kAccented + u" gjpq"_s;
    items[1] = kPlain + u" gjpq"_s;
    days->setItems(items);
    expectWholeRows(itemImage(*days, 0), itemImage(*days, 1), "editor's day choice");

    h.windows->Form2().Language();
    expectWholeFields(
        h.windows->Form2(),
        {"Jmeno", "Prijmeni", "Bydliste1", "Bydliste2", "Poznamka1", "Poznamka2", "Telefon", "Email"},
        "client card");
    press(main, "Setting");
    press(h.settingsWindow(), "BtDBZ");
    expectWholeFields(h.settingsWindow(), {"Cesta", "TextDoEml", "CestaDBZ"}, "settings window");

    press(main, "ZabrazStare");
    auto* memo = child<QTextEdit>(h.runLogViewer(), "MemoZobraz");
    expectWholeRows(lineImage(*memo, kAccented), lineImage(*memo, kPlain), "run log viewer");

    auto* stations = child<RadioGroup>(h.chooser(), "VyberPC");
    QStringList numbers(9, u"9"_s);
    numbers[0] = kAccented + u" gjpq"_s;
    numbers[1] = kPlain + u" gjpq"_s;
    stations->setItems(numbers);
    expectWholeRows(itemImage(*stations, 0), itemImage(*stations, 1), "station chooser");
}

INSTANTIATE_TEST_SUITE_P(EverySizeAndScale, WholeLines,
                         ::testing::Values(Look{8, false}, Look{10, false}, Look{12, false}, Look{8, true},
                                           Look{10, true}, Look{12, true}),
                         [](const auto& info) {
                             return "Font" + std::to_string(info.param.points) +
                                    (info.param.smaller ? "SmallerWindows" : "DesignSize");
                         });

}  // namespace
}  // namespace orvana
