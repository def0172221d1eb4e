#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include "Unit2.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "core/Windows1250.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"

namespace orvana::test {

using namespace Qt::StringLiterals;

inline const QString kDatabase = files::kDefaultClientDatabase;
inline const QString kHandOver = u"C:\\ZivUrIzo9\\AdresaAktTim.txt"_s;

inline std::string show(const QString& text) { return text.toStdString(); }

// The card of a started program, prepared as the editor's New prepares it, in English.
struct CardHarness {
    explicit CardHarness(int language = kLanguageEnglish) {
        SettingsStore::writeInt(files::kLangv, language);
        h.start();
        card().setOpenInEditor([this] {
            ++editorOpened;
            handedOver = SettingsStore::exists(kHandOver) ? SettingsStore::readLine(kHandOver) : QString();
        });
        prepare();
    }

    // The editor's New: the card is shown, prepared and active.
    void prepare() {
        card().Language();
        card().activateWindow();
        // On a real display the window manager activates the card a moment later.
        QElapsedTimer waited;
        waited.start();
        do {
            QCoreApplication::processEvents();
            if (!card().isActiveWindow()) QThread::msleep(10);
        } while (!card().isActiveWindow() && waited.elapsed() < 3000);
        EXPECT_TRUE(card().isActiveWindow());
    }

    TForm2& card() { return h.windows->Form2(); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(card(), name); }
    QPushButton* button(const char* name) { return child<QPushButton>(card(), name); }
    QString label(const char* name) { return child<QLabel>(card(), name)->text(); }

    // The user types `text` over the field's contents, as keys.
    void type(const char* name, const QString& text) {
        QLineEdit* e = edit(name);
        e->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        e->selectAll();
        QKeyEvent clear(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(e, &clear);
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &key);
        }
    }
    // The focus moves on from the field to a field without a check; the check runs once the move is over.
    void leave(const char* name) {
        EXPECT_EQ(QApplication::focusWidget(), edit(name)) << name;
        edit(qstrcmp(name, "Poznamka1") ? "Poznamka1" : "Poznamka2")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    void enter(const char* name) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit(name), &key);
        QCoreApplication::processEvents();
    }
    void typeClient() {
        type("Prijmeni", u"Nováková"_s);
        type("Jmeno", u"Radu"_s);
        type("Datum_naroz_den", u"1"_s);
        leave("Datum_naroz_den");
        type("Datum_naroz_mesic", u"02"_s);
        type("Datum_naroz_rok", u"1970"_s);
        type("Bydliste1", u"Dlouhá 5"_s);
        type("Telefon", u"+420777123456"_s);
        type("Email", u"radu@example.cz"_s);
    }

    // The lines of a file in the workstation's code page with CR LF line ends.
    static QStringList linesOf(const QString& path) {
        QStringList lines = Windows1250::decode(readWholeFile(path)).split(u"\r\n"_s);
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    static void writeLines(const QString& path, const QStringList& lines) {
        writeWholeFile(path, Windows1250::encode(lines.join(u"\r\n"_s) + u"\r\n"_s));
    }

    MainWindowHarness h;
    int editorOpened = 0;
    QString handedOver;
};

}  // namespace orvana::test
