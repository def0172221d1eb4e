// The client card's logic: preparing, saving a new client, opening a client file, the field checks and
// the import through the converter, with real files in a temporary drive root.

#include <QDir>
#include <QFileInfo>

#include "ClientCardTestSupport.h"
#include "core/Files.h"
#include "l10n/Messages.h"

namespace orvana::test {
namespace {

using namespace Qt::StringLiterals;
namespace St = SettingsStore;

// Converts a QString to a std::string so SCOPED_TRACE can print which case failed.
std::string show(const QString& text) { return text.toStdString(); }

// The hand-over file and the converter's output file both live in the private folder; the tests
// create, write, remove or list them directly.
const QString kHandOver = files::privatePath(files::kAdresaAktTim);
const QString kDatQData = files::privatePath(files::kDatQData);

// Language() prepares the card: the name typed before it and the animal marker are gone, and the
// fields equal a default-constructed ClientCardFields, whose year holds the 8888 placeholder. The
// import button follows the kTTimingSec marker, which is checked anew at each preparation, as
// removing it and preparing again shows.
TEST_F(ClientCardTest, PrepareGivesAnEmptyCardForAPerson) {
    St::createMarker(files::kAnimal);
    St::createMarker(files::kTTimingSec);
    card.fieldEdited(CardField::Jmeno, u"Radu"_s);
    card.Language();
    const ClientCardState& s = card.state();
    EXPECT_EQ(s.fields, ClientCardFields());
    EXPECT_EQ(s.fields.Datum_naroz_rok, u"8888");
    EXPECT_TRUE(s.namesEnabled);
    EXPECT_FALSE(s.Editedit);
    EXPECT_FALSE(s.saveEnabled);
    EXPECT_EQ(s.AdrSmer, kDatabase);
    EXPECT_FALSE(St::exists(files::kAnimal));
    EXPECT_EQ(s.personLabel, 29);
    // A secondary station takes no clients over from the sibling program.
    EXPECT_FALSE(s.importVisible);
    St::remove(files::kTTimingSec);
    card.Language();
    EXPECT_TRUE(card.state().importVisible);
}

// Only the two names, the letter and the three date fields turn Save on. Each is tried alone after
// Novy() resets the card, so one field's edit cannot carry over into the next check, and switching
// to animal with Zvire() does not enable Save either.
TEST_F(ClientCardTest, NamesAndDateEnableSaveTheOtherFieldsDoNot) {
    for (CardField field : {CardField::Bydliste1, CardField::Bydliste2, CardField::Poznamka1,
                            CardField::Poznamka2, CardField::Telefon, CardField::Email}) {
        card.fieldEdited(field, u"x"_s);
        EXPECT_FALSE(card.state().saveEnabled);
    }
    card.Zvire();
    EXPECT_FALSE(card.state().saveEnabled);
    for (CardField field :
         {CardField::Jmeno, CardField::Prijmeni, CardField::JmenoFix, CardField::Datum_naroz_den,
          CardField::Datum_naroz_mesic, CardField::Datum_naroz_rok}) {
        card.Novy();
        EXPECT_FALSE(card.state().saveEnabled);
        card.fieldEdited(field, u"1"_s);
        EXPECT_TRUE(card.state().saveEnabled);
    }
}

// Zvire() toggles: each call flips both the kAnimal marker file and the person label between 30
// and 29, while Novy() always returns to the person.
TEST_F(ClientCardTest, ThePersonAnimalSwitchIsTheMarker) {
    card.Zvire();
    EXPECT_TRUE(St::exists(files::kAnimal));
    EXPECT_EQ(card.state().personLabel, 30);
    card.Zvire();
    EXPECT_FALSE(St::exists(files::kAnimal));
    EXPECT_EQ(card.state().personLabel, 29);
    card.Zvire();
    card.Novy();
    EXPECT_FALSE(St::exists(files::kAnimal));
    EXPECT_EQ(card.state().personLabel, 29);
}

TEST_F(ClientCardTest, LeavingAFieldChecksItShowsTheMessageAndKeepsTheFocus) {
    card.settings.language = kLanguageEnglish;
    type(CardField::Datum_naroz_den, u"7"_s);
    // A valid single-digit day is padded to two digits, and no message is shown.
    EXPECT_TRUE(card.leaveField(CardField::Datum_naroz_den));
    EXPECT_EQ(card.state().fields.Datum_naroz_den, u"07");
    EXPECT_TRUE(dialogs.messages.isEmpty());

    struct Case {
        CardField field;
        QString typed, shown;
        int message;
    };
    // Each bad value is refused. The date fields fall back to their placeholders (88 for day and
    // month, 8888 for the year), telephone and e-mail are emptied, and exactly one message with
    // the case's number appears in English.
    const Case cases[] = {
        {CardField::Datum_naroz_den, u"32"_s, u"88"_s, 118},
        {CardField::Datum_naroz_mesic, u"13"_s, u"88"_s, 119},
        {CardField::Datum_naroz_rok, u"2100"_s, u"8888"_s, 120},
        {CardField::Telefon, u"12345678"_s, QString(), 123},
        {CardField::Email, u"nobody"_s, QString(), 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The message list is cleared for each case, so each case sees only its own message.
        dialogs.messages.clear();
        type(c.field, c.typed);
        EXPECT_FALSE(card.leaveField(c.field));
        EXPECT_EQ(fieldText(card.state().fields, c.field), c.shown);
        EXPECT_EQ(dialogs.messages, QStringList{FATisk(c.message, kLanguageEnglish)});
    }
    // A date field left without typing still holds its placeholder, which is no date.
    dialogs.messages.clear();
    card.Novy();
    // After Novy() the year still holds 8888, which the check refuses; this gives the single
    // message counted here and again below.
    EXPECT_FALSE(card.leaveField(CardField::Datum_naroz_rok));
    EXPECT_EQ(dialogs.messages.size(), 1);
    // The other fields are not checked.
    type(CardField::Bydliste1, u"??"_s);
    EXPECT_TRUE(card.leaveField(CardField::Bydliste1));
    EXPECT_TRUE(card.leaveField(CardField::Jmeno));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// The file name and lines 11, 13, 14 and 15 of a client with Czech names, with the names as typed and
// with datBezDiakrit.dat folding them.
TEST_F(ClientCardTest, SavingANewClientWritesTheClientFileAndHandsItToTheEditor) {
    struct Case {
        bool marker;
        QString file, nameWithYear;
    };
    const Case cases[] = {
        {false, u"Nováková Radu  01021970.txt"_s, u"Nováková Radu  1970"_s},
        {true, u"Novakova Radu  01021970.txt"_s, u"Novakova Radu  1970"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker ? "with the marker" : "without the marker");
        // Each pass starts from an empty database folder, so databaseFiles() can list only the one
        // file this pass wrote.
        QDir(root.native(kDatabase)).removeRecursively();
        createFolder(kDatabase);
        if (c.marker)
            St::createMarker(files::kBezDiakrit);
        else
            St::remove(files::kBezDiakrit);
        // The host's counters are reset, so each pass counts only its own editor opening and
        // close.
        host.editorOpened = host.closed = 0;
        card.Language();
        typeClient(u"Nováková"_s, u"Radu"_s, u"01"_s, u"02"_s, u"1970"_s);
        type(CardField::Bydliste1, u"Москва"_s);
        type(CardField::Bydliste2, u"Dlouhá 5"_s);
        type(CardField::Poznamka1, u"Øre"_s);
        type(CardField::Poznamka2, u"Müller"_s);
        type(CardField::Telefon, u"+420777123456"_s);
        type(CardField::Email, u"radu@example.cz"_s);

        ASSERT_TRUE(card.Save());
        const QString path = kDatabase + c.file;
        EXPECT_EQ(databaseFiles(), QStringList{c.file});  // nothing else is left beside it
        const QStringList lines = linesOf(path);
        // lines[i] is line i+1 of the file. Every client file has kClientFileLines lines, and the
        // ones the card has no value for are written empty.
        ASSERT_EQ(lines.size(), kClientFileLines);
        // The names and texts are transliterated; the Czech letters stay in the file's lines.
        EXPECT_EQ(lines[0], u"Nováková");
        EXPECT_EQ(lines[1], u"Radu");
        // The three date fields are joined as day.month.year.
        EXPECT_EQ(lines[2], u"01.02.1970");
        EXPECT_EQ(lines[3], u"Moskva");
        EXPECT_EQ(lines[4], u"Dlouhá 5");
        EXPECT_EQ(lines[5], u"OEre");
        // Only this line depends on the marker: ü is written as ue when datBezDiakrit.dat exists
        // and kept otherwise, while the Cyrillic address and Ø above are transliterated in both
        // passes.
        EXPECT_EQ(lines[6], c.marker ? u"Mueller"_s : u"Müller"_s);
        EXPECT_EQ(lines[7], QString());
        // The save date comes from the fixture's clock, so it is the same in every run.
        EXPECT_EQ(lines[8], u"15.3.2024");
        EXPECT_EQ(lines[9], QString());
        EXPECT_EQ(lines[10], c.file.chopped(4));
        EXPECT_EQ(lines[11], QString());
        EXPECT_EQ(lines[12], c.nameWithYear);
        EXPECT_EQ(lines[13], u"FNovR");
        EXPECT_EQ(lines[14], u"19700201ErrorSoubAdrdat");
        EXPECT_EQ(lines[15], u"+420777123456");
        EXPECT_EQ(lines[16], u"radu@example.cz");
        for (int i = 17; i < kClientFileLines; ++i) EXPECT_EQ(lines[i], QString()) << i;

        // The editor opens the client just saved, and the card closes.
        EXPECT_EQ(host.editorOpened, 1);
        // handedOver is the path the card gave the editor; AdrSmer and AdresaAkt then name the new
        // file and its stem.
        EXPECT_EQ(host.handedOver, path);
        EXPECT_EQ(host.closed, 1);
        EXPECT_EQ(card.state().AdrSmer, path);
        EXPECT_EQ(card.state().AdresaAkt, c.file.chopped(4));
        EXPECT_TRUE(card.state().saveVisible);
        EXPECT_TRUE(dialogs.errors.isEmpty());
    }
}

TEST_F(ClientCardTest, AClientWithoutADateAndWithoutNames) {
    ASSERT_TRUE(card.Save());
    // The file name is surname, first name, letter and date joined by single spaces; an empty
    // letter leaves the two spaces seen here, and the missing names and date become X and the 8888
    // placeholders.
    const QString path = kDatabase + u"X X  88888888.txt"_s;
    ASSERT_EQ(host.handedOver, path);
    const QStringList lines = linesOf(path);
    EXPECT_EQ(lines[0], u"X");
    EXPECT_EQ(lines[1], u"X");
    EXPECT_EQ(lines[2], u"88.88.8888");
    EXPECT_EQ(lines[10], u"X X  88888888");
    EXPECT_EQ(lines[12], u"X X  8888");
    EXPECT_EQ(lines[14], u"88888888ErrorSoubAdrdat");
}

TEST_F(ClientCardTest, NamesAndTheLetterAreTidiedBeforeSaving) {
    struct Case {
        QString surname, firstName, letter;
        QString savedSurname, savedFirstName, savedLetter;
    };
    // Trailing spaces are cut from the names, and a name of spaces alone counts as empty and
    // becomes X. The letter keeps only its first character, and a letter of a space becomes empty.
    // Leading spaces stay, as the last case shows.
    const Case cases[] = {
        {QString(), QString(), QString(), u"X"_s, u"X"_s, QString()},
        {u" "_s, u"   "_s, u" "_s, u"X"_s, u"X"_s, QString()},
        {u"Novák   "_s, u"Jan "_s, u"Kx"_s, u"Novák"_s, u"Jan"_s, u"K"_s},
        {u" Novák"_s, u"J"_s, u"2"_s, u" Novák"_s, u"J"_s, u"2"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.surname) + "|" + show(c.firstName) + "|" + show(c.letter));
        card.Language();
        typeClient(c.surname, c.firstName);
        type(CardField::JmenoFix, c.letter);
        ASSERT_TRUE(card.Save());
        // The fields show what was saved.
        EXPECT_EQ(card.state().fields.Prijmeni, c.savedSurname);
        EXPECT_EQ(card.state().fields.Jmeno, c.savedFirstName);
        EXPECT_EQ(card.state().fields.JmenoFix, c.savedLetter);
        const QStringList lines = linesOf(host.handedOver);
        EXPECT_EQ(lines[0], c.savedSurname);
        EXPECT_EQ(lines[1], c.savedFirstName);
        EXPECT_EQ(lines[9], c.savedLetter);
    }
}

TEST_F(ClientCardTest, AClientSavedWithFoldedNamesKeepsItsFile) {
    // Saved once while datBezDiakrit.dat existed; the setting is off now.
    const QString folded = kDatabase + u"Sustr Radek  05061961.txt"_s;
    writeText(folded, {u"Šustr"_s});
    typeClient(u"Šustr"_s, u"Radek"_s, u"05"_s, u"06"_s, u"1961"_s);
    ASSERT_TRUE(card.Save());
    EXPECT_EQ(host.handedOver, folded);
    EXPECT_EQ(databaseFiles(), QStringList{u"Sustr Radek  05061961.txt"_s});
    const QStringList lines = linesOf(folded);
    EXPECT_EQ(lines[0], u"Šustr");
    EXPECT_EQ(lines[10], u"Sustr Radek  05061961");
    EXPECT_EQ(lines[12], u"Šustr Radek  1961");  // the name with the year keeps the letters
}

TEST_F(ClientCardTest, AnAnimalIsSavedWithItsMarkerLine) {
    card.Zvire();
    typeClient(u"Micka"_s, u"kočka"_s);
    ASSERT_TRUE(card.Save());
    EXPECT_EQ(linesOf(host.handedOver)[7], u"A");
}

// Whatever the user types into the names, the letter and the date, the client file is written inside
// the client database folder.
TEST_F(ClientCardTest, HostileNamesStayInsideTheClientDatabaseFolder) {
    struct Case {
        QString surname, firstName, letter, day;
        QString file;
    };
    // The expected names show slashes, backslashes, colons, the characters <>"|?*, the tab and
    // control characters turned into underscores, and the leading dots of the first and sixth
    // cases as well. The day field goes through the same treatment, while CON is kept as it is.
    const Case cases[] = {
        {u"../../ZivUrIzo9/TTimingK0"_s, u"x"_s, {}, u"01"_s, u"___.._ZivUrIzo9_TTimingK0 x  01888888.txt"_s},
        {u"..\\..\\Windows"_s, u"a\\b"_s, {}, u"01"_s, u"___.._Windows a_b  01888888.txt"_s},
        {u"C:"_s, u"D:\\x"_s, u":"_s, u"01"_s, u"C_ D__x _ 01888888.txt"_s},
        {u"<>\"|?*"_s, u"Jan"_s, u"/"_s, u"01"_s, u"______ Jan _ 01888888.txt"_s},
        {u"Novák\tnew"_s, u"Jan\u0001"_s, {}, u"01"_s, u"Novák_new Jan_  01888888.txt"_s},
        {u".."_s, u"."_s, {}, u"01"_s, u"__ .  01888888.txt"_s},
        {u"Ana"_s, u"Bea"_s, {}, u"/."_s, u"Ana Bea  _.888888.txt"_s},
        {u"CON"_s, u"x"_s, {}, u"01"_s, u"CON x  01888888.txt"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.surname) + "|" + show(c.firstName));
        QDir(root.native(kDatabase)).removeRecursively();
        createFolder(kDatabase);
        // The hand-over is removed first, so the private folder's listings before and after can
        // differ only by that one file.
        St::remove(kHandOver);
        const QStringList privateBefore = QDir(root.native(files::kPrivateFolder)).entryList(QDir::Files);
        card.Language();
        typeClient(c.surname, c.firstName);
        type(CardField::JmenoFix, c.letter);
        type(CardField::Datum_naroz_den, c.day);
        ASSERT_TRUE(card.Save());
        EXPECT_EQ(databaseFiles(), QStringList{c.file});
        EXPECT_EQ(host.handedOver, kDatabase + c.file);
        EXPECT_EQ(linesOf(host.handedOver)[10], c.file.chopped(4));
        // Nothing was written anywhere else (the hand-over is in the private folder).
        QStringList privateAfter = QDir(root.native(files::kPrivateFolder)).entryList(QDir::Files);
        privateAfter.removeAll(files::kAdresaAktTim);
        EXPECT_EQ(privateAfter, privateBefore);
        EXPECT_EQ(QDir(root.native(files::kDataFolder)).entryList(QDir::Files), QStringList());
    }
}

TEST_F(ClientCardTest, ASaveAbandonedByAFileErrorShowsSaveAgainAndCanBeRepeated) {
    // The client database folder is missing.
    QDir(root.native(kDatabase)).removeRecursively();
    St::createMarker(kHandOver);  // left from an earlier save
    typeClient(u"Novák"_s, u"Jan "_s, u"05"_s, u"06"_s, u"1961"_s);
    // The save fails on the missing folder. One error names the intended file, Save stays visible,
    // the editor is not opened and the old hand-over is removed. The first name already shows as
    // trimmed, so tidying comes before the write.
    EXPECT_FALSE(card.Save());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(u"Novák Jan  05061961.txt"_s)) << show(dialogs.errors[0]);
    EXPECT_TRUE(card.state().saveVisible);
    EXPECT_EQ(host.editorOpened, 0);
    EXPECT_EQ(host.closed, 0);
    // No hand-over names a file that was not written.
    EXPECT_FALSE(St::exists(kHandOver));
    EXPECT_EQ(card.state().fields.Jmeno, u"Jan");

    // Once the folder exists, the same card saves without being prepared again.
    createFolder(kDatabase);
    EXPECT_TRUE(card.Save());
    EXPECT_EQ(host.handedOver, kDatabase + u"Novák Jan  05061961.txt"_s);
}

TEST_F(ClientCardTest, AHandOverThatCannotBeWrittenLeavesTheClientFileWhole) {
    // A folder where the hand-over belongs: it cannot be replaced.
    createFolder(kHandOver);
    // A file inside the folder keeps it from being empty, so the hand-over path stays taken by a
    // folder.
    QFile blocker(root.native(kHandOver) + u"/x"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = kDatabase + u"Novák Jan  05061961.txt"_s;
    writeText(path, {u"Novák"_s, u"Jan"_s, u"05.06.1961"_s, u"old address"_s});
    // The bytes are kept, so the check below shows that the existing client file is unchanged
    // after the hand-over failed.
    const QByteArray before = readWholeFile(path);
    typeClient(u"Novák"_s, u"Jan"_s, u"05"_s, u"06"_s, u"1961"_s);
    EXPECT_FALSE(card.Save());
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(card.state().saveVisible);
    EXPECT_EQ(host.editorOpened, 0);
    EXPECT_EQ(readWholeFile(path), before);
    EXPECT_EQ(databaseFiles(), QStringList{u"Novák Jan  05061961.txt"_s});
}

TEST_F(ClientCardTest, OpeningAClientFileWithAnAnimalLine) {
    const QString path = kDatabase + u"Micka kočka  88888888.txt"_s;
    QStringList lines = {u"Micka"_s,  u"kočka"_s, u"01.04.2015"_s, u"Dlouhá 5"_s,  u"Praha"_s,  u"mourek"_s,
                         u"plachá"_s, u"pes?"_s,  u"1.1.2020"_s,   u"K"_s,         u"stem11"_s, u"line12"_s,
                         u"name13"_s, u"FMicK"_s, u"file15"_s,     u"777123456"_s, u"a@b.cz"_s};
    while (lines.size() < kClientFileLines) lines.append(QString());
    // A value past every line the card shows proves that a save keeps lines the card does not
    // display.
    lines[20] = u"kept"_s;
    writeText(path, lines);
    dialogs.files.push_back(path);

    card.Edit();
    const ClientCardState& s = card.state();
    EXPECT_TRUE(s.Editedit);
    EXPECT_FALSE(s.namesEnabled);
    EXPECT_TRUE(s.editVisible);
    EXPECT_EQ(s.AdrSmer, path);
    EXPECT_EQ(s.personLabel, 30);
    EXPECT_TRUE(St::exists(files::kAnimal));
    EXPECT_EQ(s.fields.Prijmeni, u"Micka");
    EXPECT_EQ(s.fields.Jmeno, u"kočka");
    EXPECT_EQ(s.fields.Datum_naroz_den, u"01");
    EXPECT_EQ(s.fields.Datum_naroz_mesic, u"04");
    EXPECT_EQ(s.fields.Datum_naroz_rok, u"2015");
    EXPECT_EQ(s.fields.Bydliste1, u"Dlouhá 5");
    EXPECT_EQ(s.fields.Poznamka2, u"plachá");
    EXPECT_EQ(s.fields.JmenoFix, u"K");
    EXPECT_EQ(s.fields.Telefon, u"777123456");
    EXPECT_EQ(s.fields.Email, u"a@b.cz");
    EXPECT_EQ(s.AdresaAkt, u"stem11");
    EXPECT_EQ(s.PodadrJm, u"name13");
    EXPECT_EQ(s.ExportFr, u"FMicK");
    EXPECT_EQ(s.SoubAdrdat, u"file15");
    EXPECT_TRUE(s.saveEnabled);

    // Saving in the editing mode replaces the opened file; the derived lines stay as read, and so does
    // what the card does not show.
    type(CardField::Email, u"micka@example.cz"_s);
    ASSERT_TRUE(card.Save());
    EXPECT_EQ(host.handedOver, path);
    QStringList expected = lines;
    expected[7] = u"A"_s;
    expected[8] = u"15.3.2024"_s;
    expected[16] = u"micka@example.cz"_s;
    EXPECT_EQ(linesOf(path), expected);
    EXPECT_EQ(databaseFiles(), QStringList{u"Micka kočka  88888888.txt"_s});
}

TEST_F(ClientCardTest, OpeningAPersonOrCancellingOrAnUnreadableFile) {
    const QString path = kDatabase + u"Novák Jan  05061961.txt"_s;
    writeText(path, {u"Novák"_s, u"Jan"_s, u"05.06.1961"_s});
    // Opening a person's file while the card is in animal mode switches back to the person and
    // removes the marker; lines missing from the short file come in empty.
    card.Zvire();
    dialogs.files.push_back(path);
    card.Edit();
    EXPECT_EQ(card.state().personLabel, 29);
    EXPECT_FALSE(St::exists(files::kAnimal));
    EXPECT_EQ(card.state().fields.Jmeno, u"Jan");
    EXPECT_EQ(card.state().fields.Email, QString());

    // Cancelling the dialog changes nothing.
    const ClientCardState opened = card.state();
    // No path is left in the dialog queue, which is this test's cancelled dialog.
    card.Edit();
    EXPECT_EQ(card.state().fields, opened.fields);
    EXPECT_EQ(card.state().AdrSmer, path);
    EXPECT_TRUE(card.state().editVisible);

    // A file that cannot be read is reported and changes nothing either.
    createFolder(kDatabase + u"folder.txt"_s);
    dialogs.files.push_back(kDatabase + u"folder.txt"_s);
    card.Edit();
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(card.state().fields, opened.fields);
    EXPECT_EQ(card.state().AdrSmer, path);
    EXPECT_TRUE(card.state().Editedit);
    EXPECT_TRUE(card.state().editVisible);
}

class ClientCardImportTest : public ClientCardTest {
protected:
    void SetUp() override {
        ClientCardTest::SetUp();
        // Each import test starts with the sibling program's database folder present, because
        // Import() runs the converter only when it exists.
        createFolder(files::kSiblingDatabase);
    }
    // The converter writes its file after a few pauses of the card's wait.
    void converterWrites(const QByteArray& bytes, int afterPauses = 3) {
        // The card calls host.converter once per pause of its wait, with the pause's count. This
        // one writes the file at the chosen pause and checks that, during the wait, importWaiting
        // is set and every button is hidden. Returning true lets the wait go on.
        host.converter = [this, bytes, afterPauses](int pause) {
            if (pause == afterPauses) writeWholeFile(kDatQData, bytes);
            EXPECT_TRUE(card.state().importWaiting);
            EXPECT_FALSE(card.state().saveVisible || card.state().editVisible || card.state().novyVisible ||
                         card.state().importVisible || card.state().konecVisible);
            return true;
        };
    }
    static void expectButtonsBack(const ClientCardState& s) {
        EXPECT_TRUE(s.saveVisible && s.editVisible && s.novyVisible && s.importVisible && s.konecVisible);
        EXPECT_FALSE(s.importWaiting);
    }
};

TEST_F(ClientCardImportTest, AClientWithAByteOrderMarkAndALetter) {
    // A stale converter file is present before the import. The card does not take it as the
    // answer: the count of three pauses shows it waited until the new file was written.
    writeWholeFile(kDatQData, "left from the last import");
    QString text;
    for (const QString& line : {u"Nováková"_s, u"Radu"_s, u"01.02.1970"_s, u"Dlouhá 5"_s, u"Praha"_s, u"n1"_s,
                                u"n2"_s, u"Animal"_s, u"x"_s, u")K"_s})
        text += line + u"\r\n"_s;
    // The text is UTF-8 with a byte order mark and CRLF line ends. The eighth line Animal switches
    // to animal mode, and the letter line )K gives K once the bracket is dropped.
    converterWrites("\xEF\xBB\xBF" + text.toUtf8());

    EXPECT_EQ(card.Import(), ClientCard::ImportResult::Imported);
    EXPECT_EQ(launcher.programs, QStringList{files::kConverter});
    EXPECT_EQ(host.importPauses, 3);
    const ClientCardState& s = card.state();
    EXPECT_EQ(s.fields.Prijmeni, u"Nováková");
    EXPECT_EQ(s.fields.Jmeno, u"Radu");
    EXPECT_EQ(birthDateLine(s.fields), u"01.02.1970");
    EXPECT_EQ(s.fields.Bydliste1, u"Dlouhá 5");
    EXPECT_EQ(s.fields.JmenoFix, u"K");
    EXPECT_EQ(s.personLabel, 30);
    EXPECT_TRUE(St::exists(files::kAnimal));
    EXPECT_FALSE(s.Editedit);
    expectButtonsBack(s);

    // The imported client becomes a new client file.
    ASSERT_TRUE(card.Save());
    // The imported letter K stands between the names and the date in the new file's name.
    EXPECT_EQ(host.handedOver, kDatabase + u"Nováková Radu K 01021970.txt"_s);
    EXPECT_EQ(linesOf(host.handedOver)[7], u"A");
}

TEST_F(ClientCardImportTest, ALetterLineOfABracketAloneGivesNoLetter) {
    converterWrites("Novak\r\nJan\r\n05.06.1961\r\n\r\n\r\n\r\n\r\nP\r\n\r\n)\r\n");
    EXPECT_EQ(card.Import(), ClientCard::ImportResult::Imported);
    EXPECT_EQ(card.state().fields.JmenoFix, QString());
    EXPECT_EQ(card.state().personLabel, 29);
}

TEST_F(ClientCardImportTest, AnImportAfterOpeningAClientMakesANewClient) {
    const QString path = kDatabase + u"Novák Jan  05061961.txt"_s;
    writeText(path, {u"Novák"_s, u"Jan"_s, u"05.06.1961"_s});
    dialogs.files.push_back(path);
    card.Edit();
    ASSERT_TRUE(card.state().Editedit);
    converterWrites("Dvorak\r\nPetr\r\n07.08.1977\r\n");
    // The import leaves the editing mode, so the save makes a new file, and the opened client's
    // file keeps its first line.
    EXPECT_EQ(card.Import(), ClientCard::ImportResult::Imported);
    EXPECT_FALSE(card.state().Editedit);
    ASSERT_TRUE(card.Save());
    EXPECT_EQ(host.handedOver, kDatabase + u"Dvorak Petr  07081977.txt"_s);
    EXPECT_EQ(linesOf(path)[0], u"Novák");
}

TEST_F(ClientCardImportTest, TheWaitCanBeCancelledAndTheCardComesBackEmpty) {
    const QString path = kDatabase + u"Novák Jan  05061961.txt"_s;
    writeText(path, {u"Novák"_s, u"Jan"_s, u"05.06.1961"_s});
    dialogs.files.push_back(path);
    card.Edit();
    // Returning false is the user's cancel, here in the fifth pause.
    host.converter = [](int pause) { return pause < 5; };  // the user cancels in the fifth pause

    EXPECT_EQ(card.Import(), ClientCard::ImportResult::Cancelled);
    EXPECT_EQ(host.importPauses, 5);
    const ClientCardState& s = card.state();
    expectButtonsBack(s);
    // No client came: the card is a new one, which cannot overwrite the client opened before.
    EXPECT_FALSE(s.Editedit);
    EXPECT_TRUE(s.namesEnabled);
    EXPECT_FALSE(s.saveEnabled);
    EXPECT_EQ(s.fields, ClientCardFields());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(linesOf(path)[0], u"Novák");
}

TEST_F(ClientCardImportTest, TheWaitEndsWhenTheConverterNeverAnswers) {
    card.settings.language = kLanguageEnglish;
    // No converter is set, so no file ever comes. The fake clock must pass kImportWaitMs and stop
    // within a second after it, and the timeout message gets 5 for its %1.
    EXPECT_EQ(card.Import(), ClientCard::ImportResult::TimedOut);
    EXPECT_GE(clock.elapsedMs(), ClientCard::kImportWaitMs);
    EXPECT_LT(clock.elapsedMs(), ClientCard::kImportWaitMs + 1000);
    EXPECT_EQ(dialogs.messages,
              QStringList{FATisk(ClientCard::kImportTimedOutMessage, kLanguageEnglish).arg(5)});
    expectButtonsBack(card.state());
}

TEST_F(ClientCardImportTest, ButtonsHiddenBeforeTheImportStayHidden) {
    // The kTTimingSec marker hides the import button before the import. The restore after the wait
    // keeps it hidden while Save comes back; the converter returns false at once.
    St::createMarker(files::kTTimingSec);
    card.Language();
    converterWrites("Dvorak\r\nPetr\r\n");
    host.converter = [](int) { return false; };
    card.Import();
    EXPECT_FALSE(card.state().importVisible);
    EXPECT_TRUE(card.state().saveVisible);
}

TEST_F(ClientCardImportTest, NothingHappensWithoutTheSiblingProgramsDatabase) {
    QDir(root.native(files::kSiblingDatabase)).removeRecursively();
    type(CardField::Jmeno, u"Radu"_s);
    // Without that folder, Import() returns NoDatabase without launching anything and leaves the
    // typed fields as they are.
    EXPECT_EQ(card.Import(), ClientCard::ImportResult::NoDatabase);
    EXPECT_TRUE(launcher.programs.isEmpty());
    EXPECT_EQ(card.state().fields.Jmeno, u"Radu");
}

TEST(ClientCardMessages, TheCardsOwnMessagesExistInEveryLanguage) {
    // Every message number the card uses must resolve in each language, and the timeout text must
    // have the %1 slot that its arg() call fills.
    for (int number : {ClientCard::kImportTimedOutMessage, ClientCard::kCancelImportMessage,
                       ClientCard::kHandOverMissingMessage})
        for (int language = 0; language < kLanguageCount; ++language)
            EXPECT_NE(FATisk(number, language), kUnknownMessage) << number << " " << language;
    for (int language = 0; language < kLanguageCount; ++language)
        EXPECT_TRUE(FATisk(ClientCard::kImportTimedOutMessage, language).contains(u"%1")) << language;
}

}  // namespace
}  // namespace orvana::test
