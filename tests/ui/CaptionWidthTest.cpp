// Every window in every language, at every font size, at the design size and with the smaller windows:
// no caption is wider than its control, none runs into its neighbour, every field shows its text whole.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <functional>
#include <tuple>

#include "ProgramWindows.h"
#include "Unit2.h"
#include "Unit22.h"
#include "Unit23.h"
#include "Unit8.h"
#include "Unit9.h"
#include "core/DayTime.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"
#include "support/PreparedWindows.h"

namespace orvana {
namespace {

using namespace test;

int textWidth(const QWidget& control, const QString& text) {
    return QFontMetrics(control.font()).size(Qt::TextShowMnemonic, text).width();
}

// The width a caption needs in its control, with the style's margins, and the width the control has;
// nothing for a control without a caption.
struct Fit {
    QString text;
    int needed = 0;
    int available = 0;
};

std::optional<Fit> captionFit(QWidget& control) {
    const QStyle& style = *control.style();
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (label->text().isEmpty() || label->wordWrap()) return std::nullopt;
        return Fit{label->text(), textWidth(*label, label->text()),
                   label->contentsRect().width() - 2 * label->margin()};
    }
    if (qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control)) {
        const auto& button = static_cast<QAbstractButton&>(control);
        if (button.text().isEmpty()) return std::nullopt;
        const bool radio = qobject_cast<QRadioButton*>(&control);
        const int indicator =
            style.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                              &control) +
            style.pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                              nullptr, &control);
        return Fit{button.text(), indicator + textWidth(button, button.text()), button.width()};
    }
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        if (button->text().isEmpty()) return std::nullopt;
        const int margins = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                            2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return Fit{button->text(), textWidth(*button, button->text()) + margins, button->width()};
    }
    if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        if (group->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label =
            style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The title starts where the style puts it and must end inside the group.
        return Fit{group->title(), label.left() + textWidth(*group, group->title()), group->width()};
    }
    return std::nullopt;
}

QStringList clippedCaptions(QWidget& window) {
    QStringList clipped;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().startsWith(QLatin1String("qt_")) || !control->isVisibleTo(&window))
            continue;
        const std::optional<Fit> fit = captionFit(*control);
        if (fit && fit->needed > fit->available)
            clipped.append(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                               .arg(control->objectName(), fit->text)
                               .arg(fit->needed)
                               .arg(fit->available));
    }
    return clipped;
}

QString captionText(QWidget& control) {
    if (auto* label = qobject_cast<QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->text();
    return {};
}

// Where a caption's text is drawn, in its parent's coordinates: a label's by its alignment, a check
// box's or radio item's after its indicator. Nothing for other controls.
std::optional<QRect> captionInk(QWidget& control) {
    QString text;
    QRect room;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (label->text().isEmpty() || label->wordWrap()) return std::nullopt;
        text = label->text();
        room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                              -label->margin());
        alignment = label->alignment();
    } else if (qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control)) {
        const auto& button = static_cast<QAbstractButton&>(control);
        if (button.text().isEmpty()) return std::nullopt;
        const bool radio = qobject_cast<QRadioButton*>(&control);
        const QStyle& style = *control.style();
        const int indicator =
            style.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                              &control) +
            style.pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                              nullptr, &control);
        text = button.text();
        room = control.rect().adjusted(indicator, 0, 0, 0);
    } else {
        return std::nullopt;
    }
    const QSize size = QFontMetrics(control.font()).size(Qt::TextShowMnemonic, text);
    const QRect ink = QStyle::alignedRect(
        control.layoutDirection(), QStyle::visualAlignment(control.layoutDirection(), alignment), size, room);
    return ink.translated(control.pos());
}

// A sibling a caption must keep clear of: a control the user reads or uses. Frames, panels and
// pictures behind the captions are not.
bool isNeighbour(QWidget& w) {
    if (auto* label = qobject_cast<QLabel*>(&w)) return !label->text().isEmpty();
    return qobject_cast<QAbstractButton*>(&w) || qobject_cast<QLineEdit*>(&w) ||
           qobject_cast<QAbstractScrollArea*>(&w) || qobject_cast<QGroupBox*>(&w);
}

// Captions whose text runs into a neighbouring control, or touches it.
QStringList crowdedCaptions(QWidget& window) {
    QStringList crowded;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().startsWith(QLatin1String("qt_")) || !control->isVisibleTo(&window))
            continue;
        const std::optional<QRect> ink = captionInk(*control);
        if (!ink || !control->parentWidget()) continue;
        // A pixel free on either side, so that a caption never touches its neighbour.
        const QRect kept = ink->adjusted(-1, 0, 1, 0);
        for (QObject* o : control->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (!sibling || sibling == control || !sibling->isVisibleTo(&window) || !isNeighbour(*sibling))
                continue;
            if (kept.intersects(sibling->geometry()))
                crowded.append(QStringLiteral("%1 \"%2\" (%3..%4) runs into %5 (%6..%7)")
                                   .arg(control->objectName(), captionText(*control))
                                   .arg(ink->left())
                                   .arg(ink->right())
                                   .arg(sibling->objectName())
                                   .arg(sibling->x())
                                   .arg(sibling->geometry().right()));
        }
    }
    return crowded;
}

// Fields the program fills whose text is wider than the room the field shows it in.
QStringList cutFields(QWidget& window) {
    QStringList cut;
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->text().isEmpty() || !field->isVisibleTo(&window) ||
            field->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth =
            field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
        const QMargins margins = field->textMargins();
        // The line edit keeps two pixels free on either side of its text.
        const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() -
                         margins.left() - margins.right() - 4;
        const int needed = QFontMetrics(field->font()).horizontalAdvance(field->text());
        if (needed > room)
            cut.append(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                           .arg(field->objectName(), field->text())
                           .arg(needed)
                           .arg(room));
    }
    return cut;
}

constexpr const char* kLanguageNames[] = {"Czech", "English", "German", "Swedish", "Russian"};

// A language, a font size (datFontScale.dat) and the smaller windows (ScaleWindows.dat) on or off.
constexpr QLocale::Language kLocales[] = {QLocale::Czech, QLocale::English, QLocale::German, QLocale::Swedish,
                                          QLocale::Russian};

using Look = std::tuple<int, int, bool>;

class CaptionWidth : public ::testing::TestWithParam<Look> {};

TEST_P(CaptionWidth, EveryCaptionAndFieldIsWhole) {
    const auto [language, points, smaller] = GetParam();
    // A day whose date is among the longest of the year in every language: a Wednesday in September.
    MainWindowHarness h(dayCount(2026, 9, 30, 10, 0));
    // The dates as a system in the window's language writes them, with the year in four digits; the
    // month's name in the main window's date field is checked below.
    const QLocale locale(kLocales[language]);
    h.format = DateTimeFormat(locale.dateFormat(QLocale::ShortFormat)
                                  .replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy")),
                              QStringLiteral("H:mm:ss"), QStringLiteral(","));
    SettingsStore::writeInt(files::kLangv, language);
    SettingsStore::writeByte(files::kFontScale, static_cast<std::uint8_t>(points));
    if (smaller) SettingsStore::createMarker(files::kScaleWindows);
    h.start();
    // The clock's first tick fills the date and time.
    h.pump.run(1000);
    // A new window needs its line in kWindows.
    ASSERT_EQ(h.windows->all().size(), std::size(kWindows));
    for (const WindowCase& window : kWindows) {
        QWidget& w = window.open(*h.windows);
        EXPECT_TRUE(h.windows->all().contains(&w)) << window.name;
        // Shown as the user sees it: a window places some controls by its size when shown.
        w.show();
        QCoreApplication::processEvents();
        QStringList faults = clippedCaptions(w) + crowdedCaptions(w) + cutFields(w);
        EXPECT_TRUE(faults.isEmpty()) << window.name << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
        w.hide();
    }
}

// The date with the month's name, the longest form a system gives its short date ("13 Dec 2026"), shows
// whole in the main window at every font size and scale.
TEST(DateField, ShowsTheDateWithTheMonthsNameWhole) {
    for (const int points : {8, 10, 12}) {
        for (const bool smaller : {false, true}) {
            SCOPED_TRACE(testing::Message() << points << (smaller ? " smaller" : " design"));
            MainWindowHarness h(dayCount(2026, 9, 30, 10, 0));
            h.format =
                DateTimeFormat(QStringLiteral("dd MMM yyyy"), QStringLiteral("H:mm:ss"), QStringLiteral(","));
            SettingsStore::writeByte(files::kFontScale, static_cast<std::uint8_t>(points));
            if (smaller) SettingsStore::createMarker(files::kScaleWindows);
            QWidget& w = h.start();
            w.show();
            h.pump.run(1000);
            EXPECT_EQ(child<QLineEdit>(w, "DatiAkti")->text(), QStringLiteral("30 Sep 2026"));
            const QStringList cut = cutFields(w) + crowdedCaptions(w);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
            w.hide();
        }
    }
}

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
    const auto& [language, points, smaller] = info.param;
    return std::string(kLanguageNames[language]) + "_" + std::to_string(points) +
           (smaller ? "_Smaller" : "_Design");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageSizeAndScale, CaptionWidth,
                         ::testing::Combine(::testing::Values(kLanguageCzech, kLanguageEnglish,
                                                              kLanguageGerman, kLanguageSwedish,
                                                              kLanguageRussian),
                                            ::testing::Values(8, 10, 12), ::testing::Bool()),
                         lookName);

}  // namespace
}  // namespace orvana
