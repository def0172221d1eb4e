// What the form kit gives the keyboard user on small windows made for the test: a focus mark that
// stands out on every background of the program, Return and Enter on buttons, Escape as the window's
// close, a tab chain through groups of radio items, and the window's role for a screen reader.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <functional>

#include "FormKit.h"
#include "KeyboardUse.h"
#include "RadioGroup.h"
#include "support/KeyboardSteps.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;

const QColor kWindowBlue(48, 140, 198);
const QColor kNavy(0, 0, 128);
const QColor kLightViolet(147, 147, 255);
const QColor kSilver(192, 192, 192);
// The look of the program's lime buttons (Pridat, Otevrit) and a yellow one.
const char* kLime =
    "QPushButton { background-color: lime; color: black; border: 1px solid #4a4; border-radius: 4px; }";
const char* kYellow = "QPushButton { background-color: yellow; color: black; border: 1px solid #aa4; }";

struct MarkCase {
    const char* what;
    QColor background;
    std::function<QWidget*(QWidget& window)> make;
};

QWidget* button(QWidget& w, const char* caption, const char* sheet = nullptr) {
    auto* b = new QPushButton(QString::fromLatin1(caption), &w);
    b->setGeometry(20, 20, 169, 25);
    if (sheet) b->setStyleSheet(QString::fromLatin1(sheet));
    return b;
}
QWidget* radioItem(QWidget& w) {
    auto* group = new RadioGroup(&w);
    group->setObjectName(QStringLiteral("DnyPozadd"));
    group->setGeometry(20, 10, 136, 80);
    for (const char* day : {"14.3.2024 čtvrtek", "15.3.2024 pátek", "16.3.2024 sobota", "17.3.2024 neděle"})
        group->addItem(QString::fromUtf8(day));
    group->setItemIndex(1);
    QPalette white = group->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    group->setPalette(white);
    return group->itemButton(1);
}
QWidget* checkBox(QWidget& w) {
    auto* box = new QCheckBox(QStringLiteral("Overwritt"), &w);
    box->setGeometry(20, 20, 121, 17);
    box->setChecked(true);
    return box;
}
QWidget* scrollBar(QWidget& w) {
    auto* bar = new QScrollBar(Qt::Horizontal, &w);
    bar->setGeometry(20, 20, 111, 18);
    bar->setRange(8, 12);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// The control's place in the window, with a margin, as the window shows it.
QImage shot(QWidget& window, QWidget& control) {
    QCoreApplication::processEvents();
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    return window.grab(place.adjusted(-3, -3, 3, 3)).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ by at least 100 in a channel: a change the eye sees at once.
int clearlyDifferent(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue())}) >= 100)
                ++count;
        }
    return count;
}

class FocusMark : public ::testing::TestWithParam<MarkCase> {};

// A control rendered with the focus and without it differs clearly: at least a ring of strongly changed
// pixels all around it. (The platform style's own mark on the window blue changed a few pixels by 12.)
TEST_P(FocusMark, StandsOutOnTheBackground) {
    ensureApplication();
    const MarkCase& c = GetParam();
    QWidget window;
    kit::setBackground(window, c.background);
    window.resize(260, 130);
    QWidget* control = c.make(window);
    auto* elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(20, 100, 100, 21);
    kit::prepareForKeyboard(window);
    window.show();
    activate(window);

    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage without = shot(window, *control);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus()) << c.what;
    const QImage with = shot(window, *control);

    const int ring = 2 * (control->width() + control->height());
    EXPECT_GE(clearlyDifferent(with, without), ring) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    EveryBackground, FocusMark,
    ::testing::Values(
        MarkCase{"push button on the window blue", kWindowBlue, [](QWidget& w) { return button(w, "Stop"); }},
        MarkCase{"push button on navy", kNavy, [](QWidget& w) { return button(w, "Konec"); }},
        MarkCase{"lime button", kWindowBlue, [](QWidget& w) { return button(w, "Open", kLime); }},
        MarkCase{"lime button on navy", kNavy, [](QWidget& w) { return button(w, "Open", kLime); }},
        MarkCase{"yellow button", kWindowBlue, [](QWidget& w) { return button(w, "Timing", kYellow); }},
        MarkCase{"radio item on the window blue", kWindowBlue, radioItem},
        MarkCase{"radio item on navy", kNavy, radioItem},
        MarkCase{"check box on the window blue", kWindowBlue, checkBox},
        MarkCase{"check box on navy", kNavy, checkBox},
        MarkCase{"check box on the settings' violet", kLightViolet, checkBox},
        MarkCase{"push button on silver", kSilver, [](QWidget& w) { return button(w, "OK"); }},
        MarkCase{"scroll bar on the settings' violet", kLightViolet, scrollBar},
        MarkCase{"scroll bar on navy", kNavy, scrollBar}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
        return name.toStdString();
    });

// Return and Enter press the focused push button of any window; Escape presses the window's close only
// when no control took the key.
TEST(KeyboardUse, ReturnAndEnterPressTheFocusedButtonEscapeTheClose) {
    ensureApplication();
    QWidget window;
    auto* work = new QPushButton(QStringLiteral("Save"), &window);
    auto* close = new QPushButton(QStringLiteral("End"), &window);
    auto* field = new QLineEdit(&window);
    kit::prepareForKeyboard(window);
    kit::closeByEscape(window, *close);
    window.show();
    activate(window);
    int worked = 0, closed = 0;
    QObject::connect(work, &QPushButton::clicked, [&] { ++worked; });
    QObject::connect(close, &QPushButton::clicked, [&] { ++closed; });

    work->setFocus();
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(worked, 2);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(worked, 3);
    EXPECT_EQ(closed, 0);

    field->setFocus();
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(worked, 3);
    // A disabled close is not pressed, and Shift+Escape is no Escape.
    pressKey(Qt::Key_Escape, nullptr, Qt::ShiftModifier);
    close->setEnabled(false);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
}

// Read-only fields are no stops of Tab; a group of radio items is one stop, at its chosen item, in the
// place the chain gives it, also after its items were made anew.
TEST(KeyboardUse, TheTabChainSkipsReadOnlyFieldsAndStopsOnceInAGroup) {
    ensureApplication();
    QWidget window;
    auto* shown = new QLineEdit(&window);
    shown->setObjectName(QStringLiteral("Shown"));
    shown->setReadOnly(true);
    auto* first = new QPushButton(&window);
    first->setObjectName(QStringLiteral("First"));
    auto* last = new QPushButton(&window);
    last->setObjectName(QStringLiteral("Last"));
    auto* group = new RadioGroup(&window);
    group->setObjectName(QStringLiteral("Group"));
    group->setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    group->setItemIndex(1);
    kit::prepareForKeyboard(window);
    constexpr const char* kChain[] = {"First", "Group", "Last"};
    EXPECT_TRUE(kit::setTabChain(window, kChain).isEmpty());
    window.show();
    activate(window);

    first->setFocus();
    EXPECT_EQ(tabWalk(3).join(u' '), u"Group_2 Last First"_qs);
    // The arrows move within the group.
    group->itemButton(1)->setFocus();
    pressKey(Qt::Key_Down);
    EXPECT_EQ(focused(), u"Group_3"_qs);

    group->setItems({QStringLiteral("x"), QStringLiteral("y")});
    group->setItemIndex(0);
    QCoreApplication::processEvents();
    kit::setTabChain(window, kChain);
    first->setFocus();
    EXPECT_EQ(tabWalk(2), (QStringList{u"Group_1"_qs, u"Last"_qs}));
    EXPECT_EQ(shown->focusPolicy(), Qt::ClickFocus);
}

// A window of the program reports itself as a window, named by its title.
TEST(KeyboardUse, AWindowIsAWindowForAScreenReader) {
    ensureApplication();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Data management"));
    kit::prepareForKeyboard(window);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Window);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Data management"));
}

}  // namespace
}  // namespace orvana
