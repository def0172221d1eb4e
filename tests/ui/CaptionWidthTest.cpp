// Every window in every language at the default font size: no caption is wider than its control.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <functional>

#include "ProgramWindows.h"
#include "Unit2.h"
#include "Unit22.h"
#include "Unit23.h"
#include "Unit8.h"
#include "Unit9.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;

// The program's windows, each made ready to be seen as the program shows it (its captions set).
struct WindowCase {
    const char* name;
    std::function<QWidget&(ProgramWindows&)> open;
};

const WindowCase kWindows[] = {
    {"TForm21", [](ProgramWindows& w) -> QWidget& { return w.Form21(); }},
    {"TForm22",
     [](ProgramWindows& w) -> QWidget& {
         w.Form22().Nastav();
         return w.Form22();
     }},
    {"TForm23", [](ProgramWindows& w) -> QWidget& { return w.Form23().Nastav(), w.Form23(); }},
    {"TForm8", [](ProgramWindows& w) -> QWidget& { return w.Form8().vyplnset(), w.Form8(); }},
    {"TForm9", [](ProgramWindows& w) -> QWidget& { return w.Form9(); }},
    {"TForm2",
     [](ProgramWindows& w) -> QWidget& {
         w.Form2().Language();
         return w.Form2();
     }},
    {"TForm1", [](ProgramWindows& w) -> QWidget& { return w.Form1(); }},
};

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
        if (control->objectName().startsWith(QLatin1String("qt_"))) continue;
        const std::optional<Fit> fit = captionFit(*control);
        if (fit && fit->needed > fit->available)
            clipped.append(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                               .arg(control->objectName(), fit->text)
                               .arg(fit->needed)
                               .arg(fit->available));
    }
    return clipped;
}

constexpr const char* kLanguageNames[] = {"Czech", "English", "German", "Swedish", "Russian"};

class CaptionWidth : public ::testing::TestWithParam<int> {};

TEST_P(CaptionWidth, NoCaptionIsWiderThanItsControl) {
    const int language = GetParam();
    MainWindowHarness h;
    SettingsStore::writeInt(files::kLangv, language);
    h.start();
    // A new window needs its line in kWindows.
    ASSERT_EQ(h.windows->all().size(), std::size(kWindows));
    for (const WindowCase& window : kWindows) {
        QWidget& w = window.open(*h.windows);
        EXPECT_TRUE(h.windows->all().contains(&w)) << window.name;
        const QStringList clipped = clippedCaptions(w);
        EXPECT_TRUE(clipped.isEmpty()) << window.name << " in language " << language << ":\n"
                                       << clipped.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionWidth,
                         ::testing::Values(kLanguageCzech, kLanguageEnglish, kLanguageGerman,
                                           kLanguageSwedish, kLanguageRussian),
                         [](const auto& info) { return std::string(kLanguageNames[info.param]); });

}  // namespace
}  // namespace orvana
