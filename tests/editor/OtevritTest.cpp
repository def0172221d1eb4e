// Opening a client file: the file-open dialog or the client card's hand-over, the lines taken, the run
// length drawn from the client's results, and files that cannot be read.

#include "EditorTestSupport.h"
#include "core/ClientResults.h"
#include "core/Reading.h"
#include "l10n/FileErrorText.h"
#include "support/HostileFiles.h"

namespace orvana::test {
namespace {

class OtevritTest : public EditorTest {
protected:
    void SetUp() override { editor.Nastav(); }
    const EditorState& s() const { return editor.state(); }
};

TEST_F(OtevritTest, TheClientFilesLinesFillTheFields) {
    const QString path =
        clientFile("Dolezal", clientLines("Dolezal", "Radu", "3.7.1985", "DolezalRes", "Marie"));
    dialogs.files.push_back(path);
    editor.Otevrit();
    EXPECT_EQ(dialogs.openedIn, QStringList{QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\|*.txt")});
    EXPECT_EQ(s().Prijmeni, QStringLiteral("Dolezal"));
    EXPECT_EQ(s().Jmeno, QStringLiteral("Radu Marie"));
    EXPECT_EQ(s().Datum_Naroz, QStringLiteral("3.7.1985"));
    EXPECT_EQ(s().adresaAktTE, QStringLiteral("Dolezal_stem"));
    EXPECT_EQ(s().poznTE, QStringLiteral("Dolezal 1985"));
    EXPECT_EQ(s().Telefon, QStringLiteral("777 123 456"));
    EXPECT_EQ(s().Email, QStringLiteral("dolezal@example.org"));
    // What the client card window takes over.
    EXPECT_EQ(s().AdresaAkt, QStringLiteral("Dolezal_stem"));
    EXPECT_EQ(s().PodadrJm, QStringLiteral("Dolezal 1985"));
    EXPECT_EQ(s().ExportFr, QStringLiteral("Dolezal_export"));
    EXPECT_EQ(s().SoubAdrdat, QStringLiteral("DolezalRes"));
    EXPECT_TRUE(s().OtevritVisible);
    EXPECT_EQ(s().PozDatHodminulKr, -2);
}

TEST_F(OtevritTest, AnEmptyLineTenAddsNothingAndMissingLinesReadEmpty) {
    dialogs.files.push_back(clientFile("Kratky", {"Kratky", "Radu", "1.1.1990"}));
    editor.Otevrit();
    EXPECT_EQ(s().Jmeno, QStringLiteral("Radu"));
    EXPECT_TRUE(s().Email.isEmpty());
    EXPECT_TRUE(s().SoubAdrdat.isEmpty());
}

// The client card has just saved a client: its file is opened without the dialog, and the hand-over goes.
TEST_F(OtevritTest, TheHandOverOpensTheSavedClientWithoutTheDialog) {
    const QString path = clientFile("Saved", clientLines("Saved", "Ida", "1.1.1990"));
    SettingsStore::writeLine(files::kAdresaAktTim, path);
    dialogs.files.push_back(clientFile("Other", clientLines("Other", "Eva", "1.1.1990")));
    editor.Otevrit();
    EXPECT_EQ(s().Prijmeni, QStringLiteral("Saved"));
    EXPECT_TRUE(dialogs.openedIn.isEmpty());
    EXPECT_EQ(host.shortWaits, 1);
    EXPECT_FALSE(SettingsStore::exists(files::kAdresaAktTim));
}

TEST_F(OtevritTest, CancellingChangesNothing) {
    openClient("First");
    editor.TKazdydenClick(7);
    const EditorState before = s();
    editor.Otevrit();  // no file chosen
    EXPECT_EQ(s().Prijmeni, before.Prijmeni);
    EXPECT_EQ(s().timecaktt, before.timecaktt);
    EXPECT_EQ(s().TKazdyden.itemIndex, 7);
    EXPECT_TRUE(s().OtevritVisible);
}

// Unless PocNulOpak.dat exists, opening a client sets the choices back to "---".
TEST_F(OtevritTest, OpeningResetsTheChoicesUnlessTheyAreKept) {
    editor.TKazdydenClick(7);
    editor.DelkaDokudClick(2);
    openClient("First");
    EXPECT_EQ(s().TKazdyden.itemIndex, 0);
    EXPECT_EQ(s().DelkaDokud.itemIndex, -1);
    EXPECT_EQ(s().timedelka, 0);

    marker(files::kPocNulOpak);
    editor.TKazdydenClick(7);
    editor.DelkaDokudClick(2);
    openClient("Second");
    EXPECT_EQ(s().TKazdyden.itemIndex, 7);
    EXPECT_EQ(s().DelkaDokud.itemIndex, 2);
    EXPECT_EQ(s().timedelka, 5);
}

struct RunLength {
    const char* name;
    std::optional<double> total;  // none: no results file
    int first, last;
};

// The client's total rounded half to even: below 60, 60 to 100, above 100; no results file as above 100.
const RunLength kRunLengths[] = {
    {"Total59_4", 59.4, 261, 297},
    {"Total59_6CountsAs60", 59.6, 309, 361},
    {"Total100_4", 100.4, 309, 361},
    {"Total100_5RoundsToEven100", 100.5, 309, 361},
    {"Total101", 101.0, 345, 417},
    {"Total101_5RoundsTo102", 101.5, 345, 417},
    {"NoResultsFile", std::nullopt, 345, 417},
};

class RunLengthCases : public OtevritTest, public ::testing::WithParamInterface<RunLength> {};

TEST_P(RunLengthCases, TheRunLengthIsDrawnFromTheClientsRange) {
    const RunLength& c = GetParam();
    if (c.total) writeClientResults(clientResultsPath(QStringLiteral("Res")), *c.total);
    // The lowest and the highest draw, then seeded ones.
    random.scripted = {0, c.last - c.first};
    for (int draw = 0; draw < 12; ++draw) {
        dialogs.files.push_back(clientFile("Client", clientLines("Client", "Jan", "1980", "Res")));
        editor.Otevrit();
        if (draw == 0) {
            EXPECT_EQ(s().timecaktt, c.first);
        }
        if (draw == 1) {
            EXPECT_EQ(s().timecaktt, c.last);
        }
        EXPECT_GE(s().timecaktt, c.first);
        EXPECT_LE(s().timecaktt, c.last);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Otevrit, RunLengthCases, ::testing::ValuesIn(kRunLengths),
                         [](const auto& info) { return std::string(info.param.name); });

// A results file shorter than a record, or a client file that cannot be read, is reported; the editor
// stays as it was and Otevrit is shown again.
TEST_F(OtevritTest, UnreadableFilesAreReportedAndChangeNothing) {
    openClient("Before");
    const EditorState before = s();

    writeClientResults(clientResultsPath(QStringLiteral("Short")), 80, 1000);
    dialogs.files.push_back(clientFile("Short", clientLines("Short", "Jan", "1980", "Short")));
    editor.Otevrit();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("The client's results file C:\\ZivUrIzo9\\ClientDatFull\\Short.dat")))
        << dialogs.messages[0].toStdString();

    SettingsStore::writeLine(files::kAdresaAktTim, QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\Gone.txt"));
    editor.Otevrit();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(
        dialogs.messages[1].startsWith(QStringLiteral("The client file C:\\OrvanaTherapy\\ODBZ5\\Gone.txt")))
        << dialogs.messages[1].toStdString();
    EXPECT_FALSE(SettingsStore::exists(files::kAdresaAktTim));

    EXPECT_EQ(s().Prijmeni, before.Prijmeni);
    EXPECT_EQ(s().SoubAdrdat, before.SoubAdrdat);
    EXPECT_EQ(s().timecaktt, before.timecaktt);
    EXPECT_TRUE(s().OtevritVisible);
}

// The hand-over names a client file on a drive or a share; anything else did not come from the client
// card and is never opened: a path of this machine, a relative one, or a hand-over that is no text.
TEST_F(OtevritTest, AHandOverNamingNoStoredPathOpensNothing) {
    openClient("Before");
    const EditorState before = s();
    const QString handOver = files::privatePath(files::kAdresaAktTim);
    for (const char* line : {"/etc/passwd", "/dev/zero", "ODBZ5\\Novak.txt", "..\\..\\Novak.txt"}) {
        SCOPED_TRACE(line);
        dialogs.messages.clear();
        SettingsStore::writeLine(handOver, QString::fromLatin1(line));
        editor.Otevrit();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0], fileNotUsedText(ReadRefused(handOver, ReadRefusal::ForeignPath, 0,
                                                                   QString::fromLatin1(line)),
                                                       kLanguageEnglish));
        EXPECT_FALSE(SettingsStore::exists(handOver));
        EXPECT_EQ(s().Prijmeni, before.Prijmeni);
        EXPECT_TRUE(s().OtevritVisible);
    }
    for (test::Hostile kind : test::kAllHostile) {
        dialogs.messages.clear();
        SCOPED_TRACE(test::hostileName(kind));
        test::HostileFile file(handOver, kind);
        EXPECT_TRUE(test::finishesWithoutWaiting(file, [&] { editor.Otevrit(); }));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("The file ") + handOver))
            << dialogs.messages[0].toStdString();
        EXPECT_EQ(s().Prijmeni, before.Prijmeni);
    }
    EXPECT_TRUE(dialogs.files.empty());
}

TEST(EditorMessages, TheEditorsOwnMessagesHaveEveryLanguageAndTheirValues) {
    struct Own {
        int number;
        int values;
    };
    for (const Own own :
         {Own{ScheduleEditor::kPutBackMessage, 1}, Own{ScheduleEditor::kTimingGoneMessage, 0},
          Own{ScheduleEditor::kClientFileUnreadable, 2}, Own{ScheduleEditor::kResultsFileUnreadable, 2}}) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const QString text = FATisk(own.number, language);
            EXPECT_NE(text, kUnknownMessage) << own.number << ", language " << language;
            for (int v = 1; v <= 3; ++v)
                EXPECT_EQ(text.count(QStringLiteral("%%1").arg(v)), v <= own.values ? 1 : 0)
                    << own.number << ", language " << language;
        }
    }
}

}  // namespace
}  // namespace orvana::test
