// The real boxes' default answers, and what the real "Open" action says when a program cannot start.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "QtSeams.h"
#include "l10n/Messages.h"
#include "support/Fixtures.h"
#include "support/MainWindowHarness.h"

namespace orvana::test {
namespace {

struct EnterCase {
    const char* name;
    DefaultAnswer byDefault;
    bool answer;
};

class EnterAnswers : public ::testing::TestWithParam<EnterCase> {};

// Enter on a question gives the answer the caller made its default: the one that loses nothing.
TEST_P(EnterAnswers, TheDefaultButton) {
    ensureApplication();
    QtDialogs dialogs(kLanguageEnglish);
    QString defaultCaption;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (QPushButton* button = box->defaultButton()) defaultCaption = button->text();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    });
    EXPECT_EQ(dialogs.confirm(QStringLiteral("Put it back?"), GetParam().byDefault), GetParam().answer);
    EXPECT_EQ(defaultCaption, FATisk(GetParam().answer ? 9110 : 9111, kLanguageEnglish));
}

INSTANTIATE_TEST_SUITE_P(Questions, EnterAnswers,
                         ::testing::Values(EnterCase{"No", DefaultAnswer::No, false},
                                           EnterCase{"Yes", DefaultAnswer::Yes, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program that is not there, in the temporary drive.
const QString kMissingProgram = QStringLiteral("c:\\WinOVX\\Orvana Email.exe");

// The mailer the Play loop starts at every run is reported once while the program runs, so the notice
// does not cover every run's display; a program the user starts with a button is reported every time.
TEST(ProgramsThatCannotStart, TheStationsOwnAreReportedOnceTheUsersEveryTime) {
    ensureApplication();
    TempDriveRoot drive;
    ScriptedDialogs dialogs;
    QtLauncher launcher(&dialogs, kLanguageEnglish);
    const QString notice = FATisk(9113, kLanguageEnglish).arg(kMissingProgram);

    for (int run = 0; run < 3; ++run) launcher.startProgram(kMissingProgram, Launcher::StartedBy::Station);
    EXPECT_EQ(dialogs.notices, QStringList{notice});

    launcher.startProgram(kMissingProgram);
    launcher.startProgram(kMissingProgram, Launcher::StartedBy::User);
    EXPECT_EQ(dialogs.notices, (QStringList{notice, notice, notice}));
}

// Whatever the language value, the report names the file the user asked for.
TEST(ProgramsThatCannotStart, TheReportNamesTheFileInEveryLanguageValue) {
    ensureApplication();
    TempDriveRoot drive;
    for (const int language : {0, 1, 2, 3, 4, 5, 9, -1}) {
        ScriptedDialogs dialogs;
        QtLauncher launcher(&dialogs, language);
        launcher.startProgram(kMissingProgram);
        ASSERT_EQ(dialogs.notices.size(), 1) << language;
        EXPECT_TRUE(dialogs.notices[0].contains(kMissingProgram))
            << language << ": " << dialogs.notices[0].toStdString();
        EXPECT_FALSE(dialogs.notices[0].contains(QLatin1String("%1"))) << language;
    }
}

}  // namespace
}  // namespace orvana::test
