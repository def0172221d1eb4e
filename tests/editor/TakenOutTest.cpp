// A timing taken out for a change is never lost: it is held until it is saved again, and before the user
// would lose it the editor asks whether to put it back unchanged.

#include "EditorTestSupport.h"

namespace orvana::test {
namespace {

const KlientTiming kTaken = clientEntry("Cerny", "Cyril", "1974", "cerny@example.org", "Cerny_stem",
                                        "Cerny 1974", at(kToday + 2, 9), 10, 8, 333);

struct LosingAction {
    const char* name;
    std::function<void(EditorTest&, ScheduleEditor&)> act;
};

class TakenOutTest : public EditorTest {
public:
    void openAnotherClient() { openClient("Another"); }
    void takeOutAnother() {
        editor.SeznamprehlKrClick(lineOf("Adam"));
        editor.Upravit();
    }

protected:
    void SetUp() override {
        writeTable(entered(), {timingOf("Adam", "Ada", "1972", at(kToday + 4, 9)), kTaken});
        editor.Nastav();
        openClient("Somebody");
        editor.SeznamprehlKrClick(lineOf("Cerny"));
        editor.Upravit();
        ASSERT_TRUE(editor.state().holdsTakenOutTiming);
        ASSERT_EQ(surnames(readTable(entered())), QStringList{"Adam"});
        dialogs.confirmations.clear();
    }
    // The taken-out timing is in the file again, byte for byte as it was.
    bool isBack() const {
        const ScheduleTable now = readTable(entered());
        for (int i = 1; i <= now.count(); ++i)
            if (std::memcmp(&now[i], &kTaken, sizeof(KlientTiming)) == 0) return true;
        return false;
    }
};

const LosingAction kLosingActions[] = {
    {"ClosingTheEditor", [](EditorTest&, ScheduleEditor& e) { e.Konec(); }},
    {"OpeningAnotherClient",
     [](EditorTest& t, ScheduleEditor&) { static_cast<TakenOutTest&>(t).openAnotherClient(); }},
    {"TakingOutAnotherTiming",
     [](EditorTest& t, ScheduleEditor&) { static_cast<TakenOutTest&>(t).takeOutAnother(); }},
    {"ClearingTheClient", [](EditorTest&, ScheduleEditor& e) { e.ClearKlient(); }},
};

struct Case {
    LosingAction action;
    bool putBack;
};

class LosingCases : public TakenOutTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LosingCases, TheUserIsAskedAndTheAnswerIsFollowed) {
    dialogs.answers = {GetParam().putBack};
    GetParam().action.act(*this, editor);

    ASSERT_GE(dialogs.confirmations.size(), 1);
    EXPECT_EQ(dialogs.confirmations[0],
              english(ScheduleEditor::kPutBackMessage).arg(QStringLiteral("Cerny Cyril, 16.3.2024 9:00")));
    // Enter puts it back: dropping it takes a deliberate No.
    EXPECT_EQ(dialogs.confirmDefaults[0], DefaultAnswer::Yes);
    EXPECT_EQ(isBack(), GetParam().putBack);
    // The action goes on either way.
    const std::string name = GetParam().action.name;
    EXPECT_EQ(editor.state().holdsTakenOutTiming, name == "TakingOutAnotherTiming");
    if (name == "ClosingTheEditor") {
        EXPECT_EQ(host.closed, 1);
    }
    if (name == "OpeningAnotherClient") {
        EXPECT_EQ(editor.state().Prijmeni, QStringLiteral("Another"));
    }
    if (name == "ClearingTheClient") {
        EXPECT_TRUE(editor.state().Prijmeni.isEmpty());
    }
    if (name == "TakingOutAnotherTiming") {
        EXPECT_EQ(editor.state().Prijmeni, QStringLiteral("Adam"));
        EXPECT_EQ(editor.takenOutTiming()->pp.text(), QStringLiteral("Adam"));
    }
    // And a second time nobody asks: the first timing is settled.
    dialogs.confirmations.clear();
    editor.Konec();
    EXPECT_EQ(dialogs.confirmations.size(), name == "TakingOutAnotherTiming" ? 1 : 0);
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const LosingAction& action : kLosingActions)
        for (const bool putBack : {true, false}) cases.push_back({action, putBack});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TakenOut, LosingCases, ::testing::ValuesIn(allCases()), [](const auto& info) {
    return std::string(info.param.action.name) + (info.param.putBack ? "Yes" : "No");
});

// Saved again, the timing is no longer held: nothing is asked afterwards.
TEST_F(TakenOutTest, SavingItAgainEndsTheHold) {
    editor.DnyPozaddClick(3);
    chooseSlot(60);
    editor.Zapsat();
    EXPECT_FALSE(editor.state().holdsTakenOutTiming);
    editor.Konec();
    EXPECT_TRUE(dialogs.confirmations.isEmpty());
    EXPECT_EQ(host.closed, 1);
    EXPECT_FALSE(isBack());  // it lies at its new slot
    EXPECT_EQ(readTable(entered()).count(), 2);
}

// Deleting everything deletes the taken-out timing too: nothing is offered back afterwards.
TEST_F(TakenOutTest, DeletingAllEndsTheHoldWithoutAnOffer) {
    dialogs.answers = {true};
    editor.DeleteAll();
    ASSERT_EQ(dialogs.confirmations, QStringList{english(2040)});
    EXPECT_EQ(readTable(entered()).count(), 0);
    EXPECT_FALSE(editor.state().holdsTakenOutTiming);

    editor.Konec();
    EXPECT_EQ(dialogs.confirmations.size(), 1);
    EXPECT_EQ(readTable(entered()).count(), 0);
    EXPECT_EQ(host.closed, 1);
}

// Not deleting after all keeps the hold, and the offer.
TEST_F(TakenOutTest, ACancelledDeleteAllKeepsTheHold) {
    dialogs.answers = {false, true};
    editor.DeleteAll();
    EXPECT_TRUE(editor.state().holdsTakenOutTiming);
    editor.Konec();
    ASSERT_EQ(dialogs.confirmations.size(), 2);
    EXPECT_EQ(dialogs.confirmDefaults[1], DefaultAnswer::Yes);
    EXPECT_TRUE(isBack());
}

// A timing that cannot go back (the table is full) stays held, and the editor stays open.
TEST_F(TakenOutTest, ATimingThatCannotGoBackKeepsTheEditorOpen) {
    station.runChain = false;
    writeTable(entered(), std::vector<KlientTiming>(30000, timingOf("Full", "Jan", "1980", kToday + 5)));
    dialogs.answers = {true};
    editor.Konec();
    EXPECT_EQ(dialogs.messages.back(), english(2045));
    EXPECT_EQ(host.closed, 0);
    EXPECT_TRUE(editor.state().holdsTakenOutTiming);
}

}  // namespace
}  // namespace orvana::test
