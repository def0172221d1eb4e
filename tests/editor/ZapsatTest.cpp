// Saving a timing: what is stored, the checks that refuse a save, a full table, the checkpoints, and how a
// save and the main window's refresh keep out of each other's way.

#include "EditorTestSupport.h"
#include "core/FileError.h"

namespace orvana::test {
namespace {

class ZapsatTest : public EditorTest {
protected:
    void SetUp() override { editor.Nastav(); }
    const EditorState& s() const { return editor.state(); }
};

TEST_F(ZapsatTest, ASaveTomorrowAtSlot54StoresTheTimingAndItsRunsAppear) {
    random.scripted = {12};
    dialogs.files.push_back(
        clientFile("Novakova", clientLines("Novakova", "Radu", "12.04.1985", "", "Marie")));
    editor.Otevrit();
    EXPECT_EQ(s().timecaktt, 345 + 12);
    editor.DnyPozaddClick(1);
    chooseSlot(54);
    editor.TKazdydenClick(7);   // 1 day
    editor.DelkaDokudClick(2);  // for 1 week
    editor.Zapsat();

    const ScheduleTable stored = readTable(entered());
    ASSERT_EQ(stored.count(), 1);
    const KlientTiming& t = stored[1];
    EXPECT_DOUBLE_EQ(t.POZDAT, std::trunc(kNow) + 1 + 54.0 / 144);
    EXPECT_EQ(t.pp.text(), QStringLiteral("Novakova"));
    EXPECT_EQ(t.jj.text(), QStringLiteral("Radu Marie"));
    EXPECT_EQ(t.dnr.text(), QStringLiteral("12.04.1985"));
    EXPECT_EQ(t.phone.text(), QStringLiteral("777 123 456"));
    EXPECT_EQ(t.email.text(), QStringLiteral("novakova@example.org"));
    EXPECT_EQ(t.adresaAkt.text(), QStringLiteral("Novakova_stem"));
    EXPECT_EQ(t.pozn.text(), QStringLiteral("Novakova 1985"));
    EXPECT_EQ(t.opak, 7);
    EXPECT_EQ(t.delka, 5);
    EXPECT_EQ(t.pom, 357);
    EXPECT_EQ(t.zal, 0);

    // The refresh expanded it: eight daily runs, the first tomorrow at 9:00 in the overview.
    EXPECT_EQ(readTable(schedule()).count(), 8);
    EXPECT_EQ(s().SeznamprehledNONE[54], QStringLiteral("9:00\tNovakova.Radu Marie.85/"));
    EXPECT_EQ(s().Seznamprehled.itemIndex, 54);  // the slot chosen again
    EXPECT_TRUE(s().ZapsatVisible);
    EXPECT_EQ(s().SeznamprehlKr.count, 1);
    EXPECT_EQ(s().Pocetzazn, QStringLiteral("1"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ZapsatTest, TextsAreCutToTheirFields) {
    openClient(QString(45, QLatin1Char('S')), QString(50, QLatin1Char('J')));
    chooseSlot(70);
    editor.Zapsat();
    const ScheduleTable stored = readTable(entered());
    EXPECT_EQ(stored[1].pp.text(), QString(40, QLatin1Char('S')));
    EXPECT_EQ(stored[1].jj.text(), QString(40, QLatin1Char('J')));
}

// A client file in another encoding can hold a note the timing file cannot: the user is told which
// characters before anything is stored, No (the default) stores nothing, and Yes stores what it can.
TEST_F(ZapsatTest, TextTheCodePageCannotHoldIsAskedAboutFirst) {
    QStringList lines = clientLines("Ivanov", "Ivan", "12.04.1985");
    lines[12] = QStringLiteral("Иванов 1985");
    Memo memo;
    memo.lines() = lines;
    memo.setEncoding(Memo::Encoding::Utf8);
    memo.save(QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\Ivanov.txt"));
    dialogs.files.push_back(QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\Ivanov.txt"));
    editor.Otevrit();
    ASSERT_EQ(s().poznTE, QStringLiteral("Иванов 1985"));
    writeTable(entered(), {});
    const QByteArray before = bytesOf(entered());
    chooseSlot(70);

    dialogs.answers = {false};
    editor.Zapsat();
    const QString question = english(ScheduleEditor::kCodePageQuestion)
                                 .arg(QStringLiteral("Иванов 1985"), QStringLiteral("И в а н о"));
    ASSERT_EQ(dialogs.confirmations, QStringList{question});
    EXPECT_EQ(dialogs.confirmDefaults, QList<DefaultAnswer>{DefaultAnswer::No});
    EXPECT_EQ(bytesOf(entered()), before);
    EXPECT_EQ(s().poznTE, QStringLiteral("Иванов 1985"));  // the field keeps it
    EXPECT_TRUE(s().ZapsatVisible);

    dialogs.answers = {true};
    editor.Zapsat();
    const ScheduleTable stored = readTable(entered());
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored[1].pozn.text(), QStringLiteral("?????? 1985"));
    EXPECT_EQ(stored[1].pp.text(), QStringLiteral("Ivanov"));
}

// What refuses a save writes nothing: not even the working copy is taken.
TEST_F(ZapsatTest, ARefusedSaveWritesNothing) {
    struct Case {
        const char* name;
        bool client;
        bool jeTiming;
        int slot;  // -1: no line chosen
        int laterMinutes;
        QStringList shown;
    };
    const Case cases[] = {
        {"NoClient", false, false, 70, 0, {english(2044)}},
        {"RunStarting", true, true, 70, 0, {english(2085)}},
        // 10:30 chosen at 10:05, saved at 10:31: the slot has begun meanwhile.
        {"SlotBegunMeanwhile", true, false, 63, 26, {english(2086)}},
        // Today with past slots, no line chosen: the last past slot, refused.
        {"NoLineToday", true, false, -1, 0, {english(2086)}},
    };
    writeTable(entered(), {timingOf("Kept", "Jan", "1980", kToday + 3)});
    for (const Case& c : cases) {
        clock.set(kNow);
        editor.NastiData();
        station.jeTiming = c.jeTiming;
        editor.ClearKlient();
        if (c.client) openClient("Client");
        if (c.slot >= 0) chooseSlot(c.slot);
        clock.advanceMs(c.laterMinutes * 60000LL);
        const QByteArray before = bytesOf(entered());
        const int refreshes = station.refreshes;
        dialogs.messages.clear();

        editor.Zapsat();

        EXPECT_EQ(dialogs.messages, c.shown) << c.name;
        EXPECT_EQ(bytesOf(entered()), before) << c.name;
        EXPECT_EQ(station.refreshes, refreshes) << c.name;
        EXPECT_TRUE(s().ZapsatVisible) << c.name;
    }
}

TEST_F(ZapsatTest, NoLineChosenOnAnotherDayDoesNothing) {
    openClient("Client");
    editor.DnyPozaddClick(2);
    const int refreshes = station.refreshes;
    editor.Zapsat();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(station.refreshes, refreshes);
    EXPECT_EQ(readTable(entered()).count(), 0);
}

// The 30,000th timing is saved; the next save finds the table full, writes nothing and says so.
TEST_F(ZapsatTest, The30000thTimingIsSavedAndTheNextRefused) {
    station.runChain = false;  // a chain over 30,000 timings is the benchmark's, not this test's
    std::vector<KlientTiming> timings(29999, timingOf("Full", "Jan", "1980", kToday + 5));
    writeTable(entered(), timings);
    openClient("Last");
    editor.DnyPozaddClick(1);
    chooseSlot(60);
    editor.Zapsat();
    const ScheduleTable full = readTable(entered());
    ASSERT_EQ(full.count(), 30000);
    EXPECT_EQ(full[30000].pp.text(), QStringLiteral("Last"));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    const QByteArray before = bytesOf(entered());
    chooseSlot(61);
    editor.Zapsat();
    EXPECT_EQ(dialogs.messages, QStringList{english(2045)});
    EXPECT_TRUE(s().PreplPamet);
    EXPECT_TRUE(s().ZapsatVisible);
    EXPECT_EQ(bytesOf(entered()), before);
    EXPECT_FALSE(fileExists(workingCopy()));
}

// Without the entered-timings file there is nothing to copy: the first error text, nothing written.
TEST_F(ZapsatTest, AMissingEnteredTimingsFileCountsAsAFailedCopy) {
    openClient("Client");
    chooseSlot(70);
    deleteFile(entered());
    editor.Zapsat();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Error Zadat1")});
    EXPECT_FALSE(fileExists(entered()));
    EXPECT_TRUE(s().ZapsatVisible);
}

TEST_F(ZapsatTest, CheckpointsMarkTheSavesSteps) {
    openClient("Client");
    chooseSlot(70);
    switchCheckpointsOn();
    editor.Zapsat();
    EXPECT_EQ(dialogs.messages, (QStringList{"Kon1 Uloz Copy do X", "Kon2 Uloz Delte N", "Kon3 Uloz Vytvor N",
                                             "Kon4 Vytvor K"}));
}

// A refresh that falls due while a save has the file (here inside a checkpoint box) runs after the file
// is replaced, once, and before the save's own refresh.
TEST_F(ZapsatTest, ARefreshDueDuringASaveRunsAfterIt) {
    openClient("Client");
    chooseSlot(70);
    switchCheckpointsOn();
    std::vector<int> timingsSeenByRefreshes;
    station.onRefresh = [&] { timingsSeenByRefreshes.push_back(readTable(entered()).count()); };
    dialogs.onMessage = [&](const QString& text) {
        if (text == QStringLiteral("Kon2 Uloz Delte N")) station.clockRefresh();
    };
    editor.Zapsat();
    EXPECT_EQ(timingsSeenByRefreshes, (std::vector<int>{1, 1}));
    EXPECT_FALSE(station.gate.held());
    EXPECT_FALSE(station.gate.pending());
}

// A save asked for while the main window's refresh runs (a click inside one of its pauses) waits for it.
TEST_F(ZapsatTest, ASaveAskedForDuringARefreshRunsAfterIt) {
    openClient("Client");
    chooseSlot(70);
    station.refreshRunning([&] {
        editor.Zapsat();
        EXPECT_EQ(readTable(entered()).count(), 0);
        EXPECT_EQ(station.deferred.size(), 1u);
    });
    EXPECT_EQ(readTable(entered()).count(), 1);
    EXPECT_TRUE(station.deferred.empty());
}

// One editor operation asked for while another waits (inside its pause) runs after it.
TEST_F(ZapsatTest, AnOperationAskedForDuringASaveRunsAfterIt) {
    openClient("Client");
    chooseSlot(70);
    switchCheckpointsOn();
    bool asked = false;
    dialogs.onMessage = [&](const QString& text) {
        if (text == QStringLiteral("Kon2 Uloz Delte N") && !asked) {
            asked = true;
            editor.DnyPozaddClick(3);
            EXPECT_EQ(s().DnyPozadd.itemIndex, 0);
        }
    };
    editor.Zapsat();
    EXPECT_EQ(s().DnyPozadd.itemIndex, 3);
    EXPECT_DOUBLE_EQ(readTable(entered())[1].POZDAT, std::trunc(kNow) + 70.0 / 144);
}

// A file that can be neither replaced nor deleted (here a folder has taken its name after the copy) keeps
// the save out: the second error text, and the overview is rebuilt from what is there.
TEST_F(ZapsatTest, AFileThatCannotBeReplacedKeepsTheSaveOut) {
    openClient("Client");
    chooseSlot(70);
    switchCheckpointsOn();
    dialogs.onMessage = [&](const QString& text) {
        if (text == QStringLiteral("Kon2 Uloz Delte N")) {
            deleteFile(entered());
            QDir().mkpath(root.native(entered()));
            writeWholeFile(entered() + QStringLiteral("\\held.txt"), QByteArray("x"));
        }
    };
    editor.Zapsat();
    // The fixed text is followed by the file and the platform's reason on lines of their own.
    QStringList fixed;
    for (const QString& message : dialogs.messages) fixed.append(message.section(QLatin1Char('\n'), 0, 0));
    EXPECT_EQ(fixed, (QStringList{"Kon1 Uloz Copy do X", "Kon2 Uloz Delte N", "Error Zadat2",
                                  "Kon3 Uloz Vytvor N", "Kon4 Vytvor K"}));
    EXPECT_EQ(dialogs.messages.value(2).section(QLatin1Char('\n'), 1, 1), entered());
    EXPECT_EQ(host.filePauses, StationFile::kDeleteAttempts - 1);
    EXPECT_TRUE(s().ZapsatVisible);
    EXPECT_FALSE(station.gate.held());
}

// A failed file operation (a damaged entered-timings file) stops the save with a file error, and leaves
// the button shown and the refreshes released.
TEST_F(ZapsatTest, ADamagedFileStopsTheSaveAndLeavesTheWindowUsable) {
    openClient("Client");
    chooseSlot(70);
    writeWholeFile(entered(), QByteArray(5000, '\0'));
    EXPECT_THROW(editor.Zapsat(), FileError);
    EXPECT_TRUE(s().ZapsatVisible);
    EXPECT_FALSE(station.gate.held());
    EXPECT_EQ(bytesOf(entered()).size(), 5000);
    EXPECT_FALSE(fileExists(workingCopy()));
}

TEST_F(ZapsatTest, TheEmailButtonHandsOnlyAnAddressOn) {
    openClient("Client");
    const struct {
        const char* email;
        bool handedOn;
    } cases[] = {
        {"client@example", false}, {"client@example.org", true}, {"", false}, {"client.example", false}};
    for (const auto& c : cases) {
        station.mailed.clear();
        editor.setEmail(QString::fromUtf8(c.email));
        editor.ZkouskaEMail();
        EXPECT_EQ(station.mailed, c.handedOn ? QStringList{QString::fromUtf8(c.email)} : QStringList{})
            << c.email;
        EXPECT_FALSE(s().ZkouskaEMailVisible);  // hidden without datEmaTim.dat, and left so
    }
}

}  // namespace
}  // namespace orvana::test
