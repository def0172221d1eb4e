// The client card as the user works it: typing, leaving fields, the buttons, the files it writes and the
// boxes it shows.

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QListView>
#include <QTimer>

#include "CardHarness.h"
#include "QtSeams.h"
#include "core/Files.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;
namespace St = SettingsStore;

TEST(ClientCardWindow, PreparedForANewPerson) {
    CardHarness c;
    St::createMarker(files::kAnimal);  // left by an earlier card
    c.prepare();
    EXPECT_TRUE(c.card().isVisible());
    EXPECT_EQ(c.card().windowTitle(), u"New / Edit"_s);
    EXPECT_EQ(c.label("PersonL"), FATisk(29, kLanguageEnglish));
    EXPECT_EQ(c.label("Datum_rok_popis"), u"Year:"_s);
    EXPECT_EQ(c.button("Save")->text(), u"Save"_s);
    EXPECT_EQ(c.button("Konec")->text(), u"End"_s);
    EXPECT_EQ(c.button("Edit")->text(), u"Edit"_s);
    EXPECT_EQ(c.button("Zvire")->text(), u"A"_s);
    EXPECT_FALSE(St::exists(files::kAnimal));
    EXPECT_FALSE(c.button("Save")->isEnabled());
    EXPECT_FALSE(c.button("Import")->isHidden());
    EXPECT_TRUE(c.button("ZrusitImport")->isHidden());
    EXPECT_EQ(c.edit("Datum_naroz_den")->text(), u"88"_s);
    EXPECT_EQ(c.edit("Datum_naroz_rok")->text(), u"8888"_s);
    EXPECT_EQ(c.card().focusWidget(), c.edit("Jmeno"));
    // Every control lies inside the card, the buttons with the design's margin below them.
    for (QWidget* control : c.card().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(c.card().rect().contains(control->geometry())) << show(control->objectName());
    EXPECT_EQ(c.card().height() - c.button("Konec")->geometry().bottom() - 1, 13);

    // A secondary station takes no client over from the sibling program.
    St::createMarker(files::kTTimingSec);
    c.card().Language();
    EXPECT_TRUE(c.button("Import")->isHidden());
}

TEST(ClientCardWindow, TheTabOrderAndTheEnterChain) {
    CardHarness c;
    const char* order[] = {
        "Jmeno",           "Prijmeni",  "JmenoFix",  "Datum_naroz_den", "Datum_naroz_mesic",
        "Datum_naroz_rok", "Bydliste1", "Bydliste2", "Poznamka1",       "Poznamka2",
        "Telefon",         "Email",     "Save",      "Konec",           "Import",
        "Zvire",           "Edit",      "Novy"};
    QWidget* w = c.edit("Jmeno");
    for (std::size_t k = 1; k < std::size(order); ++k) {
        w = w->nextInFocusChain();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(order[k])) << k;
    }

    // Enter goes along the fields; the checks of the date fields run on the way.
    const std::pair<const char*, QString> typed[] = {
        {"Jmeno", u"Radu"_s},        {"Prijmeni", u"Nováková"_s},    {"JmenoFix", QString()},
        {"Datum_naroz_den", u"5"_s}, {"Datum_naroz_mesic", u"02"_s}, {"Datum_naroz_rok", u"1970"_s},
        {"Bydliste1", QString()},    {"Bydliste2", QString()},       {"Poznamka1", QString()},
        {"Poznamka2", QString()},    {"Telefon", QString()}};
    for (std::size_t k = 0; k < std::size(typed); ++k) {
        const auto& [name, text] = typed[k];
        if (!text.isEmpty()) c.type(name, text);
        c.enter(name);
        EXPECT_EQ(QApplication::focusWidget(), c.edit(order[k + 1])) << name;
    }
    EXPECT_EQ(c.edit("Datum_naroz_den")->text(), u"05"_s);
    EXPECT_TRUE(c.h.dialogs.messages.isEmpty()) << show(c.h.dialogs.messages.join(u'\n'));

    // Enter in a refused e-mail keeps the focus there and saves nothing; a good one presses Save.
    c.type("Email", u"radu"_s);
    c.enter("Email");
    EXPECT_EQ(c.h.dialogs.messages, QStringList{FATisk(124, kLanguageEnglish)});
    EXPECT_EQ(c.edit("Email")->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), c.edit("Email"));
    EXPECT_EQ(c.editorOpened, 0);
    c.type("Email", u"radu@example.cz"_s);
    c.enter("Email");
    EXPECT_EQ(c.editorOpened, 1);
    EXPECT_FALSE(c.card().isVisible());
    EXPECT_TRUE(fileExists(kDatabase + u"Nováková Radu  05021970.txt"_s));
}

TEST(ClientCardWindow, ANewClientTypedAndSaved) {
    CardHarness c;
    c.typeClient();
    EXPECT_EQ(c.edit("Datum_naroz_den")->text(), u"01"_s);
    EXPECT_TRUE(c.button("Save")->isEnabled());
    EXPECT_TRUE(c.h.dialogs.messages.isEmpty()) << show(c.h.dialogs.messages.join(u'\n'));
    c.button("Save")->click();

    const QString path = kDatabase + u"Nováková Radu  01021970.txt"_s;
    ASSERT_TRUE(fileExists(path));
    const QStringList lines = CardHarness::linesOf(path);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], u"Nováková"_s);
    EXPECT_EQ(lines[1], u"Radu"_s);
    EXPECT_EQ(lines[2], u"01.02.1970"_s);
    EXPECT_EQ(lines[3], u"Dlouhá 5"_s);
    EXPECT_EQ(lines[7], QString());
    EXPECT_EQ(lines[8], u"14.3.2024"_s);
    EXPECT_EQ(lines[10], u"Nováková Radu  01021970"_s);
    EXPECT_EQ(lines[12], u"Nováková Radu  1970"_s);
    EXPECT_EQ(lines[13], u"FNovR"_s);
    EXPECT_EQ(lines[14], u"19700201ErrorSoubAdrdat"_s);
    EXPECT_EQ(lines[15], u"+420777123456"_s);
    EXPECT_EQ(lines[16], u"radu@example.cz"_s);

    // The editor is asked to open the file the hand-over names, and the card closes.
    EXPECT_EQ(CardHarness::linesOf(kHandOver), QStringList{path});
    EXPECT_EQ(c.editorOpened, 1);
    EXPECT_EQ(c.handedOver, path);
    EXPECT_FALSE(c.card().isVisible());
    EXPECT_TRUE(c.h.dialogs.errors.isEmpty());
}

TEST(ClientCardWindow, FieldChecksAreShownWhenTheFieldIsLeft) {
    struct Case {
        const char* field;
        QString typed;
        QString shown;  // the field's text afterwards
        int message;    // 0: accepted
    };
    const Case cases[] = {
        {"Datum_naroz_den", u"7"_s, u"07"_s, 0},          {"Datum_naroz_den", u"32"_s, u"88"_s, 118},
        {"Datum_naroz_den", u"00"_s, u"88"_s, 118},       {"Datum_naroz_mesic", u"13"_s, u"88"_s, 119},
        {"Datum_naroz_mesic", u"9"_s, u"09"_s, 0},        {"Datum_naroz_rok", u"1899"_s, u"8888"_s, 120},
        {"Datum_naroz_rok", u"2100"_s, u"8888"_s, 120},   {"Datum_naroz_rok", u"2001"_s, u"2001"_s, 0},
        {"Telefon", u"+123456789"_s, u"+123456789"_s, 0}, {"Telefon", u"12345678"_s, QString(), 123},
        {"Telefon", u"123 456 789"_s, QString(), 123},    {"Email", u"a@b"_s, QString(), 124},
        {"Email", u"a@b.cz"_s, u"a@b.cz"_s, 0},
    };
    CardHarness c;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.field) + " " + show(k.typed));
        c.prepare();
        c.h.dialogs.messages.clear();
        c.type(k.field, k.typed);
        c.leave(k.field);
        EXPECT_EQ(c.edit(k.field)->text(), k.shown);
        if (k.message) {
            EXPECT_EQ(c.h.dialogs.messages, QStringList{FATisk(k.message, kLanguageEnglish)});
            EXPECT_EQ(c.card().focusWidget(), c.edit(k.field));
            // What the user types next replaces the placeholder.
            QCoreApplication::processEvents();
            EXPECT_EQ(c.edit(k.field)->selectedText(), k.shown);
        } else {
            EXPECT_TRUE(c.h.dialogs.messages.isEmpty());
        }
    }

    // A date field whose focus went because a box or another window came up is not left by the user;
    // a date field left with its placeholder is refused; a field that never had the focus keeps it.
    c.prepare();
    c.h.dialogs.messages.clear();
    c.type("Datum_naroz_rok", u"19"_s);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(c.edit("Datum_naroz_rok"), &away);
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.h.dialogs.messages.isEmpty());
    EXPECT_EQ(c.edit("Datum_naroz_rok")->text(), u"19"_s);
    c.prepare();
    c.type("Datum_naroz_mesic", u"88"_s);
    c.leave("Datum_naroz_mesic");
    EXPECT_EQ(c.h.dialogs.messages, QStringList{FATisk(119, kLanguageEnglish)});
    EXPECT_EQ(c.edit("Datum_naroz_den")->text(), u"88"_s);
}

TEST(ClientCardWindow, OpeningAClientFillsTheFields) {
    CardHarness c;
    const QString path = kDatabase + u"Micka kočka  01042015.txt"_s;
    CardHarness::writeLines(
        path, {u"Micka"_s, u"kočka"_s, u"01.04.2015"_s, u"Dlouhá 5"_s, u"Praha"_s, u"mourek"_s, u"plachá"_s,
               u"A"_s, u"1.1.2020"_s, u"K"_s, u"Micka kočka K 01042015"_s, QString(), u"Micka kočka K 2015"_s,
               u"FMicK"_s, u"20150401ErrorSoubAdrdat"_s, u"777123456"_s, u"a@b.cz"_s});
    c.h.dialogs.files = {path};
    c.button("Edit")->click();
    EXPECT_EQ(c.edit("Prijmeni")->text(), u"Micka"_s);
    EXPECT_EQ(c.edit("Jmeno")->text(), u"kočka"_s);
    EXPECT_EQ(c.edit("JmenoFix")->text(), u"K"_s);
    EXPECT_EQ(c.edit("Datum_naroz_den")->text(), u"01"_s);
    EXPECT_EQ(c.edit("Datum_naroz_mesic")->text(), u"04"_s);
    EXPECT_EQ(c.edit("Datum_naroz_rok")->text(), u"2015"_s);
    EXPECT_EQ(c.edit("Bydliste2")->text(), u"Praha"_s);
    EXPECT_EQ(c.edit("Poznamka1")->text(), u"mourek"_s);
    EXPECT_EQ(c.edit("Poznamka2")->text(), u"plachá"_s);
    EXPECT_EQ(c.edit("Telefon")->text(), u"777123456"_s);
    EXPECT_EQ(c.edit("Email")->text(), u"a@b.cz"_s);
    // The names and the birth date of an existing client cannot change.
    EXPECT_FALSE(c.edit("Prijmeni")->isEnabled());
    EXPECT_FALSE(c.edit("Datum_naroz_rok")->isEnabled());
    EXPECT_TRUE(c.edit("Bydliste1")->isEnabled());
    EXPECT_EQ(c.label("PersonL"), FATisk(30, kLanguageEnglish));
    EXPECT_TRUE(St::exists(files::kAnimal));
    EXPECT_FALSE(c.button("Edit")->isHidden());
    // The focus left the disabled names for the address, and the fields show their start.
    EXPECT_EQ(QApplication::focusWidget(), c.edit("Bydliste1"));
    EXPECT_EQ(c.edit("Prijmeni")->cursorPosition(), 0);
    EXPECT_EQ(c.edit("Bydliste1")->cursorPosition(), 0);
    EXPECT_FALSE(c.edit("Bydliste1")->hasSelectedText());

    // A changed address is saved into the same file, the stem and the other lines as read.
    c.type("Bydliste1", u"Krátká 7"_s);
    c.button("Save")->click();
    const QStringList lines = CardHarness::linesOf(path);
    EXPECT_EQ(lines[3], u"Krátká 7"_s);
    EXPECT_EQ(lines[7], u"A"_s);
    EXPECT_EQ(lines[10], u"Micka kočka K 01042015"_s);
    EXPECT_EQ(c.handedOver, path);
    EXPECT_EQ(QDir(c.h.root.native(kDatabase)).entryList(QDir::Files),
              QStringList{path.mid(kDatabase.size())});

    // A client without a birth date opens without a word about the date fields it passes.
    const QString undated = kDatabase + u"Rex pes  88888888.txt"_s;
    CardHarness::writeLines(undated, {u"Rex"_s, u"pes"_s, u"88.88.8888"_s});
    c.prepare();
    c.edit("Datum_naroz_den")->setFocus(Qt::MouseFocusReason);
    c.h.dialogs.files = {undated};
    c.button("Edit")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.h.dialogs.messages.isEmpty()) << show(c.h.dialogs.messages.join(u'\n'));
    EXPECT_EQ(c.edit("Datum_naroz_den")->text(), u"88"_s);

    // New gives an empty card for a person again, its names open to typing.
    c.prepare();
    c.h.dialogs.files = {path};
    c.button("Edit")->click();
    c.button("Novy")->click();
    EXPECT_EQ(c.edit("Prijmeni")->text(), QString());
    EXPECT_TRUE(c.edit("Prijmeni")->isEnabled());
    EXPECT_EQ(c.label("PersonL"), FATisk(29, kLanguageEnglish));
    EXPECT_FALSE(c.button("Save")->isEnabled());
}

// The names the program's file-open dialog lists, and can be chosen, in a stored folder through a filter.
QStringList listedByTheOpenDialog(const QString& folder, const QString& filter) {
    const std::unique_ptr<QFileDialog> dialog = openFileDialog(folder, filter, nullptr);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* view = dialog->findChild<QListView*>(u"listView"_s);
    if (!model || !view) {
        ADD_FAILURE() << "the dialog has no listing";
        return {};
    }
    // The listing is read by a thread of its own: wait for its signal (the timer only ends a wait that
    // would never end).
    QEventLoop loaded;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &loaded, &QEventLoop::quit);
    QTimer::singleShot(10000, &loaded, &QEventLoop::quit);
    dialog->show();
    if (model->rowCount(view->rootIndex()) == 0) loaded.exec();
    QCoreApplication::processEvents();
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        if (view->model()->flags(index) & Qt::ItemIsEnabled) names.append(index.data().toString());
    }
    return names;
}

// A client whose name starts with dots is saved under a name the open dialog lists, and opens again.
TEST(ClientCardWindow, AClientNamedWithLeadingDotsCanBeOpenedAgain) {
    CardHarness c;
    c.typeClient();
    c.type("Prijmeni", u"../../../Evil"_s);
    c.button("Save")->click();
    const QStringList saved = QDir(c.h.root.native(kDatabase)).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(saved.size(), 1) << show(saved.join(u'|'));
    EXPECT_FALSE(saved[0].startsWith(u'.')) << show(saved[0]);
    // A file that does start with a dot is the one the listing leaves out.
    writeWholeFile(kDatabase + u".hidden client.txt"_s, QByteArray("x\r\n"));

    c.prepare();
    c.button("Edit")->click();  // cancelled: nothing scripted
    ASSERT_EQ(c.h.dialogs.fileDialogs.size(), 1);
    const auto& asked = c.h.dialogs.fileDialogs[0];
    EXPECT_EQ(listedByTheOpenDialog(asked.folder, asked.filter), saved);

    c.prepare();
    c.h.dialogs.files = {kDatabase + saved[0]};
    c.button("Edit")->click();
    EXPECT_EQ(c.edit("Prijmeni")->text(), u"../../../Evil"_s);
    EXPECT_TRUE(c.h.dialogs.errors.isEmpty()) << show(c.h.dialogs.errors.join(u'\n'));
}

TEST(ClientCardWindow, ThePersonAnimalSwitch) {
    CardHarness c;
    c.button("Zvire")->click();
    EXPECT_TRUE(St::exists(files::kAnimal));
    EXPECT_EQ(c.label("PersonL"), FATisk(30, kLanguageEnglish));
    EXPECT_FALSE(c.button("Save")->isEnabled());
    c.button("Zvire")->click();
    EXPECT_FALSE(St::exists(files::kAnimal));
    EXPECT_EQ(c.label("PersonL"), FATisk(29, kLanguageEnglish));
}

TEST(ClientCardWindow, TheImportWaitCanBeCancelledAndTheButtonsComeBack) {
    CardHarness c;
    createFolder(files::kSiblingDatabase);
    const char* buttons[] = {"Save", "Edit", "Novy", "Import", "Konec"};
    bool cancelShown = false;
    QStringList shownMeanwhile;
    auto user = actAfter(c.h.pump, 3000, [&] {
        cancelShown = !c.button("ZrusitImport")->isHidden();
        for (const char* b : buttons)
            if (!c.button(b)->isHidden()) shownMeanwhile << QString::fromLatin1(b);
        c.button("ZrusitImport")->click();
    });
    c.button("Import")->click();
    EXPECT_EQ(c.h.launcher.programs, QStringList{files::kConverter});
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(c.button("ZrusitImport")->text(), FATisk(ClientCard::kCancelImportMessage, kLanguageEnglish));
    EXPECT_TRUE(shownMeanwhile.isEmpty()) << show(shownMeanwhile.join(u' '));
    for (const char* b : buttons) EXPECT_FALSE(c.button(b)->isHidden()) << b;
    EXPECT_TRUE(c.button("ZrusitImport")->isHidden());
    EXPECT_EQ(c.edit("Prijmeni")->text(), QString());
    EXPECT_TRUE(c.card().isVisible());

    // Closing the card during the wait ends it too, long before the converter's time is up.
    const long long started = c.h.clock.elapsedMs();
    auto closer = actAfter(c.h.pump, 2000, [&] { c.card().close(); });
    c.button("Import")->click();
    EXPECT_LT(c.h.clock.elapsedMs() - started, 10000);
    EXPECT_FALSE(c.card().isVisible());
    EXPECT_TRUE(c.h.dialogs.messages.isEmpty());
}

TEST(ClientCardWindow, AnImportedClientFillsTheCard) {
    CardHarness c;
    createFolder(files::kSiblingDatabase);
    const QString handOver = files::privatePath(files::kDatQData);
    auto converter = actAfter(c.h.pump, 2000, [&] {
        QByteArray bytes = "\xEF\xBB\xBF";
        bytes += Windows1250::encode(
            u"Dvořák\r\nAntonín\r\n08.09.1941\r\nNelahozeves 12\r\n\r\n\r\n\r\n"
            u"\r\n\r\n)K\r\n"_s);
        writeWholeFile(handOver, bytes);
    });
    c.button("Import")->click();
    EXPECT_EQ(c.edit("Prijmeni")->text(), u"Dvořák"_s);
    EXPECT_EQ(c.edit("Jmeno")->text(), u"Antonín"_s);
    EXPECT_EQ(c.edit("JmenoFix")->text(), u"K"_s);
    EXPECT_EQ(c.edit("Datum_naroz_rok")->text(), u"1941"_s);
    EXPECT_EQ(c.edit("Bydliste1")->text(), u"Nelahozeves 12"_s);
    EXPECT_TRUE(c.edit("Prijmeni")->isEnabled());
    EXPECT_TRUE(c.button("Save")->isEnabled());
    EXPECT_FALSE(c.button("Konec")->isHidden());
}

TEST(ClientCardWindow, ASaveAbandonedByAFileErrorShowsSaveAgain) {
    CardHarness c;
    QDir(c.h.root.native(kDatabase)).removeRecursively();
    c.typeClient();
    c.button("Save")->click();
    ASSERT_EQ(c.h.dialogs.errors.size(), 1);
    EXPECT_FALSE(c.button("Save")->isHidden());
    EXPECT_TRUE(c.button("Save")->isEnabled());
    EXPECT_TRUE(c.card().isVisible());
    EXPECT_EQ(c.editorOpened, 0);
    EXPECT_EQ(c.edit("Prijmeni")->text(), u"Nováková"_s);

    // Once the folder is there the same card saves.
    createFolder(kDatabase);
    c.button("Save")->click();
    EXPECT_EQ(c.editorOpened, 1);
    EXPECT_TRUE(fileExists(kDatabase + u"Nováková Radu  01021970.txt"_s));
}

TEST(ClientCardWindow, EndClosesTheCardAndStoresNothing) {
    CardHarness c;
    c.typeClient();
    c.button("Konec")->click();
    EXPECT_FALSE(c.card().isVisible());
    EXPECT_TRUE(QDir(c.h.root.native(kDatabase)).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(St::exists(kHandOver));
    EXPECT_EQ(c.editorOpened, 0);
}

}  // namespace
}  // namespace orvana
