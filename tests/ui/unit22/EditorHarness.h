#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include "RadioGroup.h"
#include "Unit2.h"
#include "Unit22.h"
#include "core/Memo.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/KeyboardSteps.h"
#include "support/MainWindowHarness.h"

namespace orvana::test {

using namespace Qt::StringLiterals;

inline std::string show(const QString& text) { return text.toStdString(); }

inline const QString kClientDatabase = files::kDefaultClientDatabase;
inline const QString kEnteredTimings = u"C:\\ZivUrIzo9\\TTimingN0.dat"_s;

// The program started in a language, its editor opened by the main window's Pridat as the user opens it.
struct EditorHarness {
    explicit EditorHarness(int language = kLanguageEnglish) {
        SettingsStore::writeInt(files::kLangv, language);
    }

    void start() { h.start(); }
    void open() { press(h.form(), "Pridat"); }

    TForm22& editor() { return h.editorWindow(); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(editor(), name); }
    QPushButton* button(const char* name) { return child<QPushButton>(editor(), name); }
    RadioGroup* group(const char* name) { return child<RadioGroup>(editor(), name); }
    QAbstractItemView* list(const char* name) { return child<QAbstractItemView>(editor(), name); }
    void click(const char* name) { press(editor(), name); }

    // A radio item clicked by the user.
    void pick(const char* groupName, int item) {
        QRadioButton* button = group(groupName)->itemButton(item);
        ASSERT_NE(button, nullptr) << groupName << " " << item;
        button->click();
    }
    // A line of a list clicked with the mouse.
    static void clickLine(QAbstractItemView& view, int row) {
        const QModelIndex index = view.model()->index(row, 0);
        ASSERT_TRUE(index.isValid()) << row;
        view.scrollTo(index, QAbstractItemView::PositionAtCenter);
        const QPoint at = view.visualRect(index).center();
        QWidget* viewport = view.viewport();
        QMouseEvent pressed(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &pressed);
        QMouseEvent released(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &released);
    }
    void clickLine(const char* name, int row) { clickLine(*list(name), row); }
    // The slot of today's or another day's overview, by its slot number.
    void clickSlot(int slot) { clickLine("Seznamprehled", slot - editor().editor().state().PcUmazlych); }

    static QStringList lines(QAbstractItemView& view) {
        QStringList texts;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            texts.append(view.model()->index(row, 0).data().toString());
        return texts;
    }
    QStringList lines(const char* name) { return lines(*list(name)); }
    QStringList mainWindowRuns() { return lines(*child<QAbstractItemView>(h.form(), "Seznamprehled")); }

    // A client file of 17 lines in the client database folder; its path.
    static QString clientFile(const QString& surname, const QString& firstName, const QString& birth) {
        QStringList lines(17);
        lines[0] = surname;
        lines[1] = firstName;
        lines[2] = birth;
        lines[10] = surname + u" "_s + firstName + u"  "_s + QString(birth).remove(u'.');
        lines[12] = surname + u" "_s + firstName + u"  "_s + birth.right(4);
        lines[13] = u"F"_s + surname.left(3) + firstName.left(1);
        lines[14] = birth.right(4) + u"0101ErrorSoubAdrdat"_s;
        lines[15] = u"+420777123456"_s;
        lines[16] = u"client@example.cz"_s;
        const QString path = kClientDatabase + lines[10] + u".txt"_s;
        Memo memo;
        memo.lines() = lines;
        memo.save(path);
        return path;
    }
    // Starts the program, opens the editor and in it the client most window tests time.
    void openTheClient() {
        start();
        open();
        openClient(QString::fromUtf8("Horáková"), QStringLiteral("Jana"), QStringLiteral("12.04.1985"));
    }
    // Opens a client with the editor's Otevrit, through the file-open dialog.
    void openClient(const QString& surname, const QString& firstName, const QString& birth) {
        h.dialogs.files.push_back(clientFile(surname, firstName, birth));
        click("Otevrit");
    }

    static ScheduleTable entered() {
        ScheduleTable table;
        readScheduleFile(kEnteredTimings, table);
        return table;
    }

    MainWindowHarness h;
};

// Types `text` over a field's contents, as keys, in the active window.
inline void typeInto(QLineEdit& field, const QString& text) {
    field.setFocus(Qt::MouseFocusReason);
    field.selectAll();
    QKeyEvent clear(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&field, &clear);
    for (QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &key);
    }
}

}  // namespace orvana::test
