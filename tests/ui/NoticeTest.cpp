// The boxes that do not block: the real ones, as an unattended station shows them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "QtSeams.h"

namespace orvana {
namespace {

void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives for the whole test program
}

QList<QMessageBox*> openBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) boxes.append(box);
    return boxes;
}

QStringList textsOf(const QList<QMessageBox*>& boxes) {
    QStringList texts;
    for (const QMessageBox* box : boxes) texts.append(box->text());
    texts.sort();
    return texts;
}

void deleteClosedBoxes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(Notices, ReturnAtOnceAndShowOneBoxPerDistinctText) {
    ensureApplication();
    {
        QtDialogs dialogs;
        dialogs.notice(QStringLiteral("Error K 1"));
        dialogs.notice(QStringLiteral("Error K 1"));
        dialogs.notice(QStringLiteral("Error SUM 2"));
        dialogs.notice(QStringLiteral("Error K 1"));

        // Nothing waits for them and nothing else is held: no box is modal.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const QList<QMessageBox*> boxes = openBoxes();
        EXPECT_EQ(textsOf(boxes), (QStringList{"Error K 1", "Error SUM 2"}));
        for (const QMessageBox* box : boxes) {
            EXPECT_FALSE(box->isModal());
            // An open notice does not keep the program from ending with its main window.
            EXPECT_FALSE(box->testAttribute(Qt::WA_QuitOnClose));
        }

        // Closed by the user, the same text opens a box again.
        for (QMessageBox* box : boxes)
            if (box->text() == QStringLiteral("Error K 1")) box->close();
        deleteClosedBoxes();
        EXPECT_EQ(textsOf(openBoxes()), QStringList{"Error SUM 2"});
        dialogs.notice(QStringLiteral("Error K 1"));
        EXPECT_EQ(textsOf(openBoxes()), (QStringList{"Error K 1", "Error SUM 2"}));
    }
    // The boxes go with the dialogs that opened them.
    deleteClosedBoxes();
    EXPECT_TRUE(openBoxes().isEmpty());
}

// The boxes speak the program's language, buttons included, whatever the desktop's language is.
TEST(Notices, ButtonsAreInTheProgramsLanguage) {
    ensureApplication();
    struct Case {
        int language;
        QString yes, no, ok;
    };
    const Case cases[] = {{0, "Ano", "Ne", "OK"}, {2, "Ja", "Nein", "OK"}, {4, "Да", "Нет", "ОК"}};
    for (const Case& c : cases) {
        QtDialogs dialogs(c.language);
        dialogs.notice(QStringLiteral("Notice"));
        const QList<QMessageBox*> boxes = openBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.front()->button(QMessageBox::Ok)->text(), c.ok);

        // A question waits for its answer: read its buttons, then answer No.
        QStringList seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
            box->button(QMessageBox::No)->click();
        });
        EXPECT_FALSE(dialogs.confirm(QStringLiteral("Delete?")));
        EXPECT_EQ(seen, (QStringList{c.yes, c.no})) << "language " << c.language;
    }
    deleteClosedBoxes();
}

// A document the desktop cannot open is reported, not dropped without a word.
TEST(Notices, ADocumentThatCannotBeOpenedIsReported) {
    ensureApplication();
    {
        QtDialogs dialogs(1);
        QtLauncher launcher(&dialogs, 1);
        launcher.startProgram(QStringLiteral("/nonexistent/orvana-no-such-program"));
        const QList<QMessageBox*> boxes = openBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.front()->text(),
                  QStringLiteral("/nonexistent/orvana-no-such-program could not be opened."));
    }
    deleteClosedBoxes();
}

}  // namespace
}  // namespace orvana
