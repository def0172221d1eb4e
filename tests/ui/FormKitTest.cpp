// The form kit every window is built with: the error guard, place and colour, captions, point sizes and
// the design scale, on small windows made for the test.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <stdexcept>

#include "FormKit.h"
#include "RadioGroup.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/Fixtures.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;

// --- the error guard ---

struct GuardCase {
    // Used by the name generator at the end of the instantiation as the gtest suffix, so it must
    // stay a valid identifier part and unique among the cases.
    const char* name;
    std::function<void()> handler;
    bool quiet;           // the window's work under way (the Play loop) when the handler starts
    QStringList errors;   // error boxes shown
    QStringList notices;  // boxes that do not block
    int restores;         // the buttons brought back
};

class GuardTest : public ::testing::TestWithParam<GuardCase> {};

// A handler that fails, whether by a button or by a timer, never reaches the event loop: the error is
// shown and the buttons come back, or, while the window's work goes on, a box that does not block.
TEST_P(GuardTest, AFailedHandlerIsShownAndTheButtonsComeBack) {
    ensureApplication();
    const GuardCase& c = GetParam();
    // Each case runs twice, once by a click and once by a timer tick. Clock, pump, dialogs and
    // counters are made afresh each pass, so nothing counted by the button pass leaks into the
    // timer pass.
    for (const bool byTimer : {false, true}) {
        FakeClock clock;
        VirtualPump pump(clock);
        ScriptedDialogs dialogs;
        kit::Guard guard(dialogs, kLanguageEnglish);
        int restores = 0;
        // The restore callback only counts calls; the expected count is 1 after an error that
        // blocks and 0 after a notice.
        guard.setRestore([&] { ++restores; });
        // The guard asks this predicate when a handler fails, and the case's flag decides between
        // an error box and a notice.
        guard.setQuietWhile([&] { return c.quiet; });

        QPushButton button;
        guard.onClicked(&button, c.handler);
        // Declared before it is assigned so that the lambda can capture it by reference and stop
        // it from inside its own tick.
        std::unique_ptr<PumpTimer> timer;
        // Stopping on the first tick matters: with start(10) and run(20) an unstopped timer would
        // fire at 10 and at 20 ms and show the error twice.
        timer = guard.timer(pump, [&] {
            timer->stop();
            c.handler();
        });
        if (byTimer) {
            timer->start(10);
            pump.run(20);
        } else {
            button.click();
        }
        EXPECT_EQ(dialogs.errors, c.errors) << (byTimer ? "timer" : "button");
        EXPECT_EQ(dialogs.notices, c.notices) << (byTimer ? "timer" : "button");
        EXPECT_EQ(restores, c.restores) << (byTimer ? "timer" : "button");
    }
}

// Message 9130 in English. An unexpected error is expected as this text, a newline, then the
// exception's what() text, or nothing after the newline when the thrown value is not a standard
// exception.
const QString kUnexpected = FATisk(9130, kLanguageEnglish);

// A FileError's box reads path, newline, reason. While the window's work goes on, the same text
// goes to notices and the buttons are not restored.
INSTANTIATE_TEST_SUITE_P(
    FormKit, GuardTest,
    ::testing::Values(
        GuardCase{"Succeeds", [] {}, false, {}, {}, 0},
        GuardCase{
            "FileError",
            [] { throw FileError(QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat"), QStringLiteral("locked")); },
            false,
            {QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat\nlocked")},
            {},
            1},
        GuardCase{
            "FileErrorWhileTheWorkGoesOn",
            [] { throw FileError(QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat"), QStringLiteral("locked")); },
            true,
            {},
            {QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat\nlocked")},
            0},
        GuardCase{"AnyOtherError",
                  [] { throw std::runtime_error("bad value"); },
                  false,
                  // The guard speaks the language it was given.
                  {kUnexpected + QStringLiteral("\nbad value")},
                  {},
                  1},
        GuardCase{"NoStandardError", [] { throw 42; }, false, {kUnexpected + QStringLiteral("\n")}, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The guard is destroyed before the click, yet the error still reaches the dialogs, so the
// connection it made must not depend on the guard object staying alive; dialogs and button are
// declared outside the block so that they outlive it.
TEST(FormKit, TheGuardOutlivesItsWindowsConnections) {
    ensureApplication();
    ScriptedDialogs dialogs;
    QPushButton button;
    {
        kit::Guard guard(dialogs, kLanguageEnglish);
        guard.onClicked(&button, [] { throw FileError(QStringLiteral("X:\\a"), QStringLiteral("gone")); });
    }
    button.click();
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("X:\\a\ngone")});
}

// --- captions and point sizes ---

// A window of every kind of captioned control.
struct CaptionWindow {
    CaptionWindow() {
        window.setObjectName(QStringLiteral("TFormTest"));
        // Given the window as parent, the controls made with new are deleted with it.
        for (auto* w : std::initializer_list<QWidget*>{label, button, box, group, radios})
            w->setParent(&window);
        label->setObjectName(QStringLiteral("PersonL"));
        button->setObjectName(QStringLiteral("Konec"));
        box->setObjectName(QStringLiteral("PrepisShodne"));
        group->setObjectName(QStringLiteral("Skupina"));
        radios->setObjectName(QStringLiteral("TKazdyden"));
    }
    QWidget window;
    QLabel* label = new QLabel;
    QPushButton* button = new QPushButton;
    QCheckBox* box = new QCheckBox;
    QGroupBox* group = new QGroupBox;
    RadioGroup* radios = new RadioGroup;
};

TEST(FormKit, CaptionsComeFromTheCatalogueByControlName) {
    ensureApplication();
    // Each entry pairs an object name with a message number; the window itself is found by its own
    // object name and gets its title. A name with no matching control is returned, not treated as
    // an error.
    constexpr kit::Caption captions[] = {{"TFormTest", 2091},    {"PersonL", 2005}, {"Konec", 2002},
                                         {"PrepisShodne", 2083}, {"Skupina", 2031}, {"TKazdyden", 2041},
                                         {"NoSuchControl", 2002}};
    // The expected texts come from FATisk with the same language, so the test holds whatever each
    // language's catalogue says.
    for (const int language : {kLanguageCzech, kLanguageEnglish, kLanguageSwedish, 7}) {
        CaptionWindow w;
        EXPECT_EQ(kit::setCaptions(w.window, captions, language),
                  QStringList{QStringLiteral("NoSuchControl")});
        EXPECT_EQ(w.window.windowTitle(), FATisk(2091, language));
        EXPECT_EQ(w.label->text(), FATisk(2005, language));
        EXPECT_EQ(w.button->text(), FATisk(2002, language));
        EXPECT_EQ(w.box->text(), FATisk(2083, language));
        EXPECT_EQ(w.group->title(), FATisk(2031, language));
        EXPECT_EQ(w.radios->title(), FATisk(2041, language));
    }
}

TEST(FormKit, PointSizesAreSetByControlNameAndKeptByTheDesignScale) {
    ensureApplication();
    CaptionWindow w;
    // The check box gets no size of its own and so takes this 8 point font from the window; the
    // button and label are set to 12 explicitly.
    w.window.setFont(QFont(kInterfaceFontFamily, 8));
    constexpr const char* larger[] = {"Konec", "PersonL", "Missing"};
    EXPECT_EQ(kit::setPointSizes(w.window, larger, 12), QStringList{QStringLiteral("Missing")});
    kit::applyDesignScale(w.window, kit::kSmallPixelsPerInch);
    EXPECT_EQ(w.button->font().pointSize(), 12);
    EXPECT_EQ(w.label->font().pointSize(), 12);
    // Explicit sizes survive the design scale unchanged, while an inherited one follows the
    // window: 8 × 75 / 96 = 6.25.
    EXPECT_EQ(w.box->font().pointSizeF(), 6.25);  // 8 * 75 / 96, from the window
}

// --- colour and place ---

// A caption too wide for its button is drawn smaller, never below the smallest size; one that fits keeps
// its size.
TEST(FormKit, CaptionsThatDoNotFitAreDrawnSmaller) {
    ensureApplication();
    struct Case {
        const char* caption;
        int width;
        int points;
        bool smaller;
    };
    // "OK" fits in 137 px and keeps 10 points; the longer caption does not fit in 139 px; at 20 px
    // no size fits, so the font stops at the smallest size.
    const Case cases[] = {{"OK", 137, 10, false},
                          {"Säkerhetskopiera poster", 139, 10, true},
                          {"Säkerhetskopiera poster och protokoll", 20, 10, true}};
    for (const Case& c : cases) {
        QWidget window;
        auto* button = new QPushButton(QString::fromUtf8(c.caption), &window);
        button->resize(c.width, 25);
        QFont font = button->font();
        font.setPointSize(c.points);
        button->setFont(font);
        kit::fitButtonCaptions(window);
        const int points = button->font().pointSize();
        EXPECT_EQ(points < c.points, c.smaller) << c.caption;
        EXPECT_GE(points, kit::kSmallestFittedPoints) << c.caption;
        // Only above the floor must the caption fit; a caption already at the smallest size may
        // still be wider than its button.
        if (points > kit::kSmallestFittedPoints) {
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), c.width) << c.caption;
        }
    }
}

TEST(FormKit, NavyWhileTheDarkColourSwitchExists) {
    ensureApplication();
    // The temporary drive root gives the settings folder a place; the dark colour value is read
    // from whether the kDarkColor marker exists.
    TempDriveRoot root;
    createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    const QColor usual(138, 197, 255);
    EXPECT_EQ(kit::navyWhenDark(ProgramValues::read().darkColor, usual), usual);
    SettingsStore::createMarker(files::kDarkColor);
    EXPECT_EQ(kit::navyWhenDark(ProgramValues::read().darkColor, usual), QColor(0, 0, 128));

    QWidget w;
    kit::setBackground(w, kit::navyWhenDark(true, usual));
    // setBackground must also switch on autoFillBackground, without which Qt would not paint the
    // palette's window colour behind the widget.
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(w.autoFillBackground());
}

// Compared by frame geometry, title bar included, with a one pixel tolerance for odd sizes whose
// centre falls between pixels.
void expectCentred(const QWidget& w) {
    const QPoint centre = w.screen()->availableGeometry().center();
    EXPECT_LE(std::abs(w.frameGeometry().center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(w.frameGeometry().center().y() - centre.y()), 1);
}

TEST(FormKit, CentredByItsFrameOnceShown) {
    ensureApplication();
    QWidget w;
    w.resize(300, 200);
    // Centred before showing; the frame is checked only after show, when the window system has
    // added it.
    kit::centreOnDesktop(w);
    w.show();
    expectCentred(w);
    w.hide();
}

// --- the design scale ---

// A window designed at 96 pixels per inch: controls, a panel with a button in it, a list with its own
// parts and a radio group that places its items.
struct DesignedWindow {
    DesignedWindow() {
        window.setFont(QFont(kInterfaceFontFamily, 8));
        window.resize(1052, 636);
        edit->setParent(&window);
        edit->setGeometry(28, 24, 153, 21);
        panel->setParent(&window);
        panel->setGeometry(191, 20, 168, 26);
        inPanel->setParent(panel);
        // The y of -1 shows that negative design values are scaled too.
        inPanel->setGeometry(19, -1, 129, 28);
        list->setParent(&window);
        list->setGeometry(717, 41, 421, 577);
        radios->setParent(&window);
        radios->setObjectName(QStringLiteral("DnyPozadd"));
        radios->setGeometry(388, 30, 136, 584);
        for (int i = 0; i < 31; ++i) radios->addItem(QString::number(i));
        bold->setParent(&window);
        bold->setGeometry(29, 8, 95, 16);
        QFont f = bold->font();
        f.setBold(true);
        f.setPointSize(10);
        bold->setFont(f);
    }
    // Every value the scale touches, so that two scalings can be compared as one whole with the
    // defaulted equality.
    struct Look {
        QSize size;
        QRect edit, inPanel, list, radios, firstItem;
        qreal windowPoints, boldPoints;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look look() const {
        return {window.size(),
                edit->geometry(),
                inPanel->geometry(),
                list->geometry(),
                radios->geometry(),
                radios->itemButton(0)->geometry(),
                window.font().pointSizeF(),
                bold->font().pointSizeF()};
    }
    QWidget window;
    QLineEdit* edit = new QLineEdit;
    QFrame* panel = new QFrame;
    QPushButton* inPanel = new QPushButton;
    QListWidget* list = new QListWidget;
    RadioGroup* radios = new RadioGroup;
    QLabel* bold = new QLabel;
};

TEST(FormKit, ADesignValueScaledIsRoundedToTheNearestPixel) {
    EXPECT_EQ(kit::scaled(96, kit::kSmallPixelsPerInch), 75);
    // Rounded to the nearest pixel: 1052 × 75 / 96 = 821.875 becomes 822.
    EXPECT_EQ(kit::scaled(1052, kit::kSmallPixelsPerInch), 822);    // 821.875
    EXPECT_EQ(kit::scaled(21, kit::kSmallPixelsPerInch), 16);       // 16.41
    EXPECT_EQ(kit::scaled(153, kit::kSettingsPixelsPerInch), 135);  // 135.47
    // -1 × 75 / 96 = -0.78, which rounds to -1, not to 0.
    EXPECT_EQ(kit::scaled(-1, kit::kSmallPixelsPerInch), -1);
    EXPECT_EQ(kit::scaled(1052, kit::kDesignPixelsPerInch), 1052);
}

TEST(FormKit, TheDesignScaleScalesFromTheDesignEveryTime) {
    ensureApplication();
    DesignedWindow w;
    // Taken before any scaling, so the last step can prove that returning to 96 pixels per inch
    // restores every value exactly.
    const DesignedWindow::Look design = w.look();

    kit::applyDesignScale(w.window, kit::kSmallPixelsPerInch);
    const DesignedWindow::Look small = w.look();
    // 1052 and 636 at 75 / 96 give 821.875 and 496.875, rounded to 822 and 497; the edit's 28, 24,
    // 153, 21 give 22, 19, 120, 16.
    EXPECT_EQ(small.size, QSize(822, 497));
    EXPECT_EQ(small.edit, QRect(22, 19, 120, 16));
    EXPECT_EQ(small.inPanel, QRect(15, -1, 101, 22));  // inside its panel
    EXPECT_EQ(small.list, QRect(560, 32, 329, 451));
    EXPECT_EQ(small.windowPoints, 6.25);
    // The bold label's own 10 points are scaled too (10 × 75 / 96 = 7.8125), not replaced by the
    // window's size.
    EXPECT_EQ(small.boldPoints, 7.8125);
    EXPECT_TRUE(w.bold->font().bold());
    // The list's own parts follow the list; the items follow their group.
    w.window.show();
    // Shown first, so that the list lays out its viewport and the radio group places its items.
    EXPECT_TRUE(w.list->rect().contains(w.list->viewport()->geometry()));
    EXPECT_GT(w.list->viewport()->width(), w.list->width() / 2);
    EXPECT_LE(small.firstItem.right(), small.radios.width());
    EXPECT_LT(small.firstItem.height(), design.firstItem.height());

    // A window opened a second time is scaled again: it does not shrink further.
    kit::applyDesignScale(w.window, kit::kSmallPixelsPerInch);
    // Scaled again from the design values, not from the current ones: scaling the already small
    // 822 would give 642.
    EXPECT_TRUE(w.look() == small);

    kit::applyDesignScale(w.window, kit::kSettingsPixelsPerInch);
    EXPECT_EQ(w.edit->geometry(), QRect(25, 21, 135, 19));
    EXPECT_EQ(w.window.size(), QSize(931, 563));

    kit::applyDesignScale(w.window, kit::kDesignPixelsPerInch);
    EXPECT_TRUE(w.look() == design);
    w.window.hide();
}

TEST(FormKit, TheDesignScaleSizesTheOuterWindow) {
    ensureApplication();
    DesignedWindow w;
    const QSize outer(858, 530);
    kit::applyDesignScale(w.window, kit::kSmallPixelsPerInch, outer);
    w.window.show();
    const QSize frame = w.window.frameGeometry().size() - w.window.size();
    // The outer size given is the frame's, title bar included; the client area gets what is left
    // after the frame.
    EXPECT_EQ(w.window.frameGeometry().size(), outer);
    EXPECT_EQ(w.window.size(), outer - frame);
    expectCentred(w.window);

    // Opened again: the same outer size, not smaller.
    kit::applyDesignScale(w.window, kit::kSmallPixelsPerInch, outer);
    EXPECT_EQ(w.window.frameGeometry().size(), outer);
    // A second call with the same outer size leaves the controls where the first put them.
    EXPECT_EQ(w.edit->geometry(), QRect(22, 19, 120, 16));

    // The user's own resizing is left alone.
    w.window.resize(700, 400);
    EXPECT_EQ(w.window.size(), QSize(700, 400));
    w.window.hide();
}

}  // namespace
}  // namespace orvana
