// Taking a timing out for re-entry and deleting timings: which entry of the entered-timings file a line
// of the timing list stands for, what is blanked, the confirmations and the refusals.

#include "EditorTestSupport.h"
#include "editor/TimingList.h"

namespace orvana::test {
namespace {

// Five timings of five clients, in the file's order (latest first, as the refresh leaves it); the list
// shows them by surname: Adam, Bilek, Cerny, Dvorak, Eliska.
std::vector<KlientTiming> fiveTimings() {
    return {timingOf("Dvorak", "Dan", "1971", at(kToday + 5, 9), 7, 5),
            timingOf("Adam", "Ada", "1972", at(kToday + 4, 9)),
            timingOf("Eliska", "Eva", "1973", at(kToday + 3, 9), 1, 1),
            timingOf("Cerny", "Cyril", "1974", at(kToday + 2, 9), 10, 8),
            timingOf("Bilek", "Bob", "1975", at(kToday + 1, 9))};
}

class ChangeAndDeleteTest : public EditorTest {
protected:
    void SetUp() override {
        writeTable(entered(), fiveTimings());
        editor.Nastav();
    }
    const EditorState& s() const { return editor.state(); }
    // The line of the timing list is chosen (a click while a client is shown only records it).
    void chooseLine(int line) {
        openClient("Somebody");
        editor.SeznamprehlKrClick(line);
    }
};

TEST_F(ChangeAndDeleteTest, TheListShowsTheTimingsBySurname) {
    ASSERT_EQ(s().SeznamprehlKr.count, 5);
    EXPECT_EQ(editor.SeznamprehlKrLine(2),
              QStringLiteral("Cerny     Cyril     1974     16.3.2024 9:00     7     28"));
    EXPECT_EQ(lineOf("Adam"), 0);
    EXPECT_EQ(lineOf("Eliska"), 4);
    EXPECT_EQ(s().Pocetzazn, QStringLiteral("5"));
}

// Line 2 of five stands for entry 3 of the station table sorted by surname: that entry is blanked in the
// written table, every other entry as it was; the refresh then drops it.
TEST_F(ChangeAndDeleteTest, UpravitAndDeleteKr1OnLineTwoBlankEntryThreeOfTheSortedTable) {
    for (const bool change : {true, false}) {
        writeTable(entered(), fiveTimings());
        editor.NastiData();
        station.runChain = false;
        chooseLine(2);
        if (change) {
            editor.Upravit();
            EXPECT_EQ(s().focus, EditorState::Focus::Seznamprehled);
        } else {
            editor.DeleteKr1();
        }

        const ScheduleTable written = readTable(entered());
        ASSERT_EQ(written.count(), 5) << change;
        EXPECT_EQ(surnames(written), (QStringList{"Eliska", "Dvorak", "", "Bilek", "Adam"})) << change;
        EXPECT_EQ(written[3].POZDAT, 0) << change;
        EXPECT_EQ(written[3].opak, 0) << change;
        EXPECT_EQ(written[3].pom, 0) << change;
        EXPECT_EQ(written[2].POZDAT, at(kToday + 5, 9)) << change;
        EXPECT_EQ(written[2].delka, 5) << change;

        station.runChain = true;
        editor.NastiData();
        EXPECT_EQ(readTable(entered()).count(), 4) << change;
        EXPECT_EQ(s().SeznamprehlKr.count, 4) << change;
        EXPECT_EQ(s().Pocetzazn, QStringLiteral("4")) << change;
        EXPECT_EQ(lineOf("Cerny"), -1) << change;
        if (change) {
            // The timing is in the fields for re-entry, with its repetition and duration.
            EXPECT_EQ(s().Prijmeni, QStringLiteral("Cerny"));
            EXPECT_EQ(s().Jmeno, QStringLiteral("Cyril"));
            EXPECT_EQ(s().TKazdyden.itemIndex, 10);
            EXPECT_EQ(s().timedelka, 8);
            EXPECT_EQ(dialogs.messages.back(), english(2089));
        } else {
            EXPECT_EQ(dialogs.confirmations, QStringList{english(2040)});
            EXPECT_EQ(s().Prijmeni, QStringLiteral("Somebody"));  // the client fields stay
        }
        dialogs.answers = {false};  // the taken-out timing is not put back
        editor.ClearKlient();
        dialogs.messages.clear();
        dialogs.confirmations.clear();
    }
}

// A taken-out timing is saved again at a new slot with the current run length.
TEST_F(ChangeAndDeleteTest, ATakenOutTimingIsSavedAgainAtANewSlot) {
    random.scripted = {0};
    chooseLine(lineOf("Cerny"));
    const int timecaktt = s().timecaktt;
    editor.Upravit();
    editor.DnyPozaddClick(6);
    chooseSlot(90);
    editor.Zapsat();
    const ScheduleTable written = readTable(entered());
    ASSERT_EQ(written.count(), 5);
    EXPECT_EQ(written[1].pp.text(), QStringLiteral("Cerny"));
    EXPECT_DOUBLE_EQ(written[1].POZDAT, kToday + 6 + 90.0 / 144);
    EXPECT_EQ(written[1].opak, 10);
    EXPECT_EQ(written[1].delka, 8);
    EXPECT_EQ(written[1].pom, timecaktt);
    EXPECT_FALSE(s().holdsTakenOutTiming);
}

struct Refusal {
    const char* name;
    bool jeTiming;
    bool lineChosen;
    int upravit, deleteKr1, deleteKomplKl;  // the message each shows
};

const Refusal kRefusals[] = {
    {"RunStarting", true, true, 2085, 2085, 2085},
    {"NoLine", false, false, 2088, 2087, 2087},
};

class RefusalCases : public ChangeAndDeleteTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalCases, NothingIsReadOrWritten) {
    station.jeTiming = GetParam().jeTiming;
    if (GetParam().lineChosen) chooseLine(1);
    const QByteArray entered0 = bytesOf(entered());
    const QByteArray schedule0 = bytesOf(schedule());
    const int refreshes = station.refreshes;
    editor.Upravit();
    editor.DeleteKr1();
    editor.DeleteKomplKl();
    EXPECT_EQ(dialogs.messages, (QStringList{english(GetParam().upravit), english(GetParam().deleteKr1),
                                             english(GetParam().deleteKomplKl)}));
    EXPECT_TRUE(dialogs.confirmations.isEmpty());
    EXPECT_EQ(bytesOf(entered()), entered0);
    EXPECT_EQ(bytesOf(schedule()), schedule0);
    EXPECT_EQ(station.refreshes, refreshes);
}

INSTANTIATE_TEST_SUITE_P(ChangeAndDelete, RefusalCases, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Answering No to "Are you sure you want to delete?" leaves both files as they were.
TEST_F(ChangeAndDeleteTest, NoToTheQuestionChangesNothing) {
    chooseLine(1);
    const QByteArray entered0 = bytesOf(entered());
    const QByteArray schedule0 = bytesOf(schedule());
    dialogs.answers = {false, false, false};
    editor.DeleteKr1();
    editor.DeleteKomplKl();
    editor.DeleteAll();
    EXPECT_EQ(dialogs.confirmations, (QStringList{english(2040), english(2040), english(2040)}));
    EXPECT_EQ(bytesOf(entered()), entered0);
    EXPECT_EQ(bytesOf(schedule()), schedule0);
}

struct ClientCase {
    const char* name;
    std::vector<KlientTiming> timings;
    QString chosen;    // first name and birth date of the chosen line (the surnames are all "Novak")
    QStringList kept;  // first names left
};

// Two entries belong to one client when surname, first name and birth date are the same bytes.
const ClientCase kClientCases[] = {
    {"ThreeTimingsOfOneClientGo",
     {timingOf("Novak", "Jan", "1.2.1960", at(kToday + 3, 9)),
      timingOf("Novak", "Jan", "1.2.1960", at(kToday + 2, 9)),
      timingOf("Novak", "Jan", "1.2.1960", at(kToday + 1, 9)),
      timingOf("Novak", "Ida", "1.2.1960", at(kToday + 1, 10))},
     "Jan     1.2.1960",
     {"Ida"}},
    {"SameNamesOtherBirthDateStays",
     {timingOf("Novak", "Jana", "1.2.1960", at(kToday + 3, 9)),
      timingOf("Novak", "Jana", "2.2.1960", at(kToday + 2, 9))},
     "Jana     1.2.1960",
     {"Jana"}},
    {"TrailingSpaceIsAnotherClient",
     {timingOf("Novak", "Petr", "1.2.1960", at(kToday + 3, 9)),
      timingOf("Novak", "Petr ", "1.2.1960", at(kToday + 2, 9))},
     "Petr     1.2.1960",
     {"Petr "}},
    {"OnlyTimingOfAClientAsDeleteKr1",
     {timingOf("Novak", "Ota", "1.2.1960", at(kToday + 3, 9)),
      timingOf("Novak", "Eva", "1.2.1960", at(kToday + 2, 9))},
     "Ota     1.2.1960",
     {"Eva"}},
};

class ClientCases : public EditorTest, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(ClientCases, DeleteKomplKlRemovesEveryTimingOfTheChosenLinesClient) {
    writeTable(entered(), GetParam().timings);
    editor.Nastav();
    const QStringList lines = editor.SeznamprehlKrLines();
    int chosen = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral("Novak     ") + GetParam().chosen)) chosen = i;
    ASSERT_GE(chosen, 0);
    openClient("Somebody");
    editor.SeznamprehlKrClick(chosen);
    editor.DeleteKomplKl();

    QStringList kept;
    const ScheduleTable left = readTable(entered());
    for (int i = 1; i <= left.count(); ++i) kept.append(left[i].jj.text());
    EXPECT_EQ(kept, GetParam().kept);
    EXPECT_EQ(editor.state().SeznamprehlKr.count, GetParam().kept.size());
}

INSTANTIATE_TEST_SUITE_P(DeleteKomplKl, ClientCases, ::testing::ValuesIn(kClientCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeAndDeleteTest, DeleteAllEmptiesBothFilesEvenWhileARunIsDue) {
    station.jeTiming = true;
    ASSERT_GT(readTable(schedule()).count(), 0);
    station.runChain = false;
    editor.DeleteAll();
    EXPECT_EQ(readTable(entered()).count(), 0);
    EXPECT_EQ(readTable(schedule()).count(), 0);
    EXPECT_EQ(dialogs.confirmations, QStringList{english(2040)});

    // And on an empty file writes both empty again; the refresh keeps them so.
    station.runChain = true;
    editor.DeleteAll();
    EXPECT_EQ(readTable(entered()).count(), 0);
    EXPECT_EQ(readTable(schedule()).count(), 0);
    EXPECT_TRUE((editor.state().SeznamprehlKr.count == 0));
}

// The list and the file differ when a refresh dropped a timing that the list still shows (the merged
// file keeps a timing that ended while Play runs a little longer): the line's own timing is changed or
// deleted, never the entry that happens to stand at its place, and one that is gone is reported.
TEST_F(ChangeAndDeleteTest, TheChosenLinesTimingIsTheOneChangedEvenWhenTheFileHasMoved) {
    station.runChain = false;
    // Behind the list: Adam's timing has left the file.
    std::vector<KlientTiming> withoutAdam = fiveTimings();
    withoutAdam.erase(withoutAdam.begin() + 1);
    writeTable(entered(), withoutAdam);
    chooseLine(lineOf("Bilek"));  // line 1; entry count - 1 of the file's sorted table is Cerny
    editor.DeleteKr1();
    EXPECT_EQ(surnames(readTable(entered())), (QStringList{
                                                  "Eliska",
                                                  "Dvorak",
                                                  "Cerny",
                                                  "",
                                              }));

    chooseLine(lineOf("Adam"));
    const QByteArray before = bytesOf(entered());
    editor.Upravit();
    EXPECT_EQ(dialogs.messages.back(), english(ScheduleEditor::kTimingGoneMessage));
    EXPECT_EQ(bytesOf(entered()), before);
    EXPECT_FALSE(editor.state().holdsTakenOutTiming);
}

}  // namespace
}  // namespace orvana::test
