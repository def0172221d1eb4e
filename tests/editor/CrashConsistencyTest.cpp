// An editor change (a new timing, a deleted one, all deleted) that fails or is stopped at any step that
// changes the disk: the station keeps its entered-timings file whole, with every timing the change did
// not touch, and the next refresh brings every file to what a refresh on an untroubled station gives.

#include "EditorTestSupport.h"
#include "support/FileSteps.h"

namespace orvana::test {
namespace {

// The editor tests' client files, for the changes below.
struct Clients : EditorTest {
    static QString fileOf(const QString& surname) {
        return clientFile(surname,
                          clientLines(surname, QStringLiteral("Radu"), QStringLiteral("12.04.1985")));
    }
};

std::vector<KlientTiming> threeTimings() {
    return {timingOf("Dvorak", "Dan", "1971", at(kToday + 5, 9), 7, 5),
            timingOf("Cerny", "Cyril", "1974", at(kToday + 2, 9), 10, 8),
            timingOf("Bilek", "Bob", "1975", at(kToday + 1, 9))};
}

struct EditorChange {
    const char* name;
    // Brings the editor to the moment before the change, on the files of threeTimings().
    std::function<void(ScheduleEditor&, EditorDialogs&, SeededRandom&)> prepare;
    std::function<void(ScheduleEditor&)> change;
    QStringList untouched;  // the timings the change leaves in the file, whenever it stops
};

const EditorChange kChanges[] = {
    {"Zapsat",
     [](ScheduleEditor& e, EditorDialogs& d, SeededRandom& r) {
         r.scripted = {12};
         d.files.push_back(Clients::fileOf("Novakova"));
         e.Otevrit();
         e.DnyPozaddClick(1);
         e.SeznamprehledClick(54 - e.state().PcUmazlych);
         e.TKazdydenClick(7);
         e.DelkaDokudClick(2);
     },
     [](ScheduleEditor& e) { e.Zapsat(); },
     {"Dvorak", "Cerny", "Bilek"}},
    {"DeleteKr1",
     [](ScheduleEditor& e, EditorDialogs& d, SeededRandom&) {
         d.files.push_back(Clients::fileOf("Somebody"));
         e.Otevrit();
         e.SeznamprehlKrClick(1);  // Cerny, by surname
     },
     [](ScheduleEditor& e) { e.DeleteKr1(); },
     {"Dvorak", "Bilek"}},
    {"DeleteAll",
     [](ScheduleEditor&, EditorDialogs&, SeededRandom&) {},
     [](ScheduleEditor& e) { e.DeleteAll(); },
     {}},
};

class EditorCrash : public ::testing::TestWithParam<EditorChange> {};

TEST_P(EditorCrash, EveryStepFailingOrStoppedLosesNothingAndTheNextRefreshMendsIt) {
    const EditorChange& c = GetParam();
    const FakeClock clock{kNow};
    ChainSettings settings;
    settings.language = kLanguage;
    const QString entered = files::enteredTimings(settings.timingFolder, settings.station);
    for (const auto kind : {FileStepFault::Kind::Fail, FileStepFault::Kind::Stop}) {
        for (int n = 1;; ++n) {
            TempDriveRoot root;
            for (const char* folder : {"C:\\ZivUrIzo9", "C:\\OrvanaTherapy", "C:\\OrvanaTherapy\\ODBZ5",
                                       "C:\\ZivUrIzo9\\ClientDatFull"})
                QDir().mkpath(root.native(QString::fromLatin1(folder)));
            writeTable(entered, threeTimings());
            EditorDialogs dialogs;
            SeededRandom random;
            ScriptedEditorHost host;
            EditorStation station{clock};
            ScheduleEditor editor{clock, dialogs, random, host, station, DateTimeFormat::czech()};
            editor.settings.language = kLanguage;
            editor.Nastav();
            c.prepare(editor, dialogs, random);
            QString where;
            {
                FileStepFault fault(n, kind);
                try {
                    c.change(editor);
                } catch (const ProgramStopped&) {
                } catch (const FileError&) {
                }
                if (!fault.struck()) break;
                where = fault.where();
            }
            SCOPED_TRACE(where.toStdString() + (kind == FileStepFault::Kind::Stop ? " stopped" : " failed"));

            ASSERT_TRUE(plainFileExists(entered));
            const QStringList stored = surnamesIn(entered);
            for (const QString& name : c.untouched) EXPECT_TRUE(stored.contains(name)) << name.toStdString();
            EXPECT_EQ(halfWrittenScheduleFiles(files::kPrivateFolder), QStringList());

            const RefreshResult next = refresh(clock, settings);
            EXPECT_EQ(next, refreshOnAFreshStation(clock, settings, next));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, EditorCrash, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvana::test
