#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "core/DayTime.h"
#include "core/Memo.h"
#include "core/RefreshGate.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "editor/ScheduleEditor.h"
#include "schedule/MaintenanceChain.h"
#include "support/Fixtures.h"
#include "support/ScriptedStation.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << "{ ";
    for (const QString& t : texts) *os << '"' << t.toStdString() << "\" ";
    *os << "}";
}

namespace orvana::test {

// The maintenance chain's window, quiet: its messages are kept apart from the editor's.
class QuietChainHost : public ChainHost {
public:
    void casovacSleep() override {}
    void showMessage(const QString& text) override { messages.append(text); }
    bool playRunning() const override { return false; }
    QStringList messages;
};

// The station as the editor sees it, its refresh running the real maintenance chain over the drive root
// (unless `runChain` is off).
class EditorStation : public ScriptedStation {
public:
    explicit EditorStation(const Clock& clock) : chain(clock, chainHost) {}

    QuietChainHost chainHost;
    MaintenanceChain chain;
    bool runChain = true;

protected:
    void refresh() override {
        if (!runChain) return;
        chain.settings.station = stationNumber;
        chain.settings.timingFolder = timingFolder;
        chain.settings.cloud = cloud;
        chain.settings.language = 1;
        chain.run();
    }
};

// The editor window as the editor sees it: its pauses and what it shows, counted.
class ScriptedEditorHost : public EditorHost {
public:
    void CasovacSleep() override {
        ++yields;
        if (onYield) onYield();
    }
    void TimerSouborAll() override { ++shortWaits; }
    void filePause() override {
        ++filePauses;
        if (onFilePause) onFilePause();
    }
    void runGuarded(const std::function<void()>& operation) override { operation(); }
    void showState() override { ++shown; }
    void closeEditor() override { ++closed; }

    int yields = 0;
    int shortWaits = 0;
    int filePauses = 0;
    int shown = 0;
    int closed = 0;
    std::function<void()> onYield;
    std::function<void()> onFilePause;
};

// Scripted boxes that also note where the file-open dialog starts and what it offers.
class EditorDialogs : public ScriptedDialogs {
public:
    QString openFile(const QString& folder, const QString& filter) override {
        openedIn.append(folder + QLatin1Char('|') + filter);
        return ScriptedDialogs::openFile(folder, filter);
    }
    QStringList openedIn;
};

inline double at(double day, int hour, int minute = 0, int second = 0) {
    return day + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

// 14 March 2024 at 10:05: the editor's clock unless a test moves it.
inline const double kToday = dayCount(2024, 3, 14);
inline const double kNow = at(kToday, 10, 5);

inline constexpr int kLanguage = 1;  // English texts in the messages
inline QString english(int number) { return FATisk(number, kLanguage); }

// A timing as the editor enters it, with a birth date and a run length.
inline KlientTiming timingOf(const QString& surname, const QString& firstName, const QString& birth,
                             double pozdat, int opak = 0, int delka = 0, int pom = 300) {
    return clientEntry(surname, firstName, birth, QString(), QString(), QString(), pozdat, opak, delka, pom);
}

inline QStringList surnames(const ScheduleTable& table) {
    QStringList names;
    for (int i = 1; i <= table.count(); ++i) names.append(table[i].pp.text());
    return names;
}

// A drive root with the private and data folders, a clock at 10:05 and an editor over the scripted host.
class EditorTest : public ::testing::Test {
protected:
    EditorTest() {
        for (const char* folder : {"C:\\ZivUrIzo9", "C:\\OrvanaTherapy", "C:\\OrvanaTherapy\\ODBZ5",
                                   "C:\\ZivUrIzo9\\ClientDatFull"})
            QDir().mkpath(root.native(QString::fromLatin1(folder)));
        editor.settings.language = kLanguage;
    }

    static QString entered() {
        return files::enteredTimings(QStringLiteral("C:\\ZivUrIzo9\\"), QStringLiteral("0"));
    }
    static QString merged() { return files::privatePath(files::kMergedTimings); }
    static QString schedule() { return files::stationSchedule(QStringLiteral("0")); }
    static QString workingCopy() { return files::privatePath(files::kWorkingCopy); }
    void switchCheckpointsOn() const { writeWholeFile(files::dataPath(files::kCKontrol), QByteArray()); }
    static void marker(const QString& name) { SettingsStore::createMarker(name); }

    // A client file of 17 lines in the client database folder.
    static QString clientFile(const QString& name, const QStringList& lines) {
        const QString path = QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\") + name + QStringLiteral(".txt");
        Memo memo;
        memo.lines() = lines;
        memo.save(path);
        return path;
    }
    static QStringList clientLines(const QString& surname, const QString& firstName, const QString& birth,
                                   const QString& results = QString(), const QString& letter = QString()) {
        QStringList lines(17);
        lines[0] = surname;
        lines[1] = firstName;
        lines[2] = birth;
        lines[9] = letter;
        lines[10] = surname + QStringLiteral("_stem");
        lines[12] = surname + QStringLiteral(" 1985");
        lines[13] = surname + QStringLiteral("_export");
        lines[14] = results;
        lines[15] = QStringLiteral("777 123 456");
        lines[16] = surname.toLower() + QStringLiteral("@example.org");
        return lines;
    }
    // Opens a client through the file-open dialog.
    void openClient(const QString& surname, const QString& firstName = QStringLiteral("Radu"),
                    const QString& birth = QStringLiteral("12.04.1985")) {
        dialogs.files.push_back(clientFile(surname, clientLines(surname, firstName, birth)));
        editor.Otevrit();
    }
    // The slot line of the visible day list.
    void chooseSlot(int slot) { editor.SeznamprehledClick(slot - editor.state().PcUmazlych); }
    // The timing list's line showing `surname` first.
    int lineOf(const QString& surname) const {
        const QStringList lines = editor.SeznamprehlKrLines();
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(surname + QStringLiteral("     "))) return i;
        return -1;
    }

    QByteArray bytesOf(const QString& path) const { return readWholeFile(path); }

    TempDriveRoot root;
    FakeClock clock{kNow};
    EditorDialogs dialogs;
    SeededRandom random;
    ScriptedEditorHost host;
    EditorStation station{clock};
    ScheduleEditor editor{clock, dialogs, random, host, station, DateTimeFormat::czech()};
};

}  // namespace orvana::test
