#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/DayTime.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "schedule/MaintenanceChain.h"
#include "support/Fixtures.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << "{ ";
    for (const QString& t : texts) *os << '"' << t.toStdString() << "\" ";
    *os << "}";
}

namespace orvana::test {

// The main window as the chain sees it: pauses are counted, messages recorded, and a test may act
// inside either, as a user or another program would meanwhile.
class ScriptedChainHost : public ChainHost {
public:
    void casovacSleep() override {
        ++pauses;
        if (onPause) onPause();
    }
    void showMessage(const QString& text) override {
        messages.append(text);
        if (onMessage) onMessage(text);
    }
    bool playRunning() const override { return play; }

    int pauses = 0;
    QStringList messages;
    bool play = false;
    std::function<void()> onPause;
    std::function<void(const QString&)> onMessage;
};

// Noon of 10 March 2024: the clock of every chain test unless a test moves it.
inline const double kToday = dayCount(2024, 3, 10);
inline const double kNoon = kToday + 0.5;

inline double at(double day, int hour, int minute = 0, int second = 0) {
    return day + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

// A timing of client `surname` with a run-length base, as the editor enters it.
inline KlientTiming timing(const QString& surname, double pozdat, int opak = 0, int delka = 0) {
    return entry(surname, QStringLiteral("Jan"), pozdat, opak, delka, 300);
}

// Damages a file in place: `value` written at byte `offset`.
template <typename T>
void patchBytes(const QString& path, qsizetype offset, const T& value) {
    QByteArray bytes = readWholeFile(path);
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    writeWholeFile(path, bytes);
}
inline constexpr qsizetype kCountOffset = 30000 * 352 + 344;  // the header slot's pom

inline QStringList surnames(const ScheduleTable& table) {
    QStringList names;
    for (int i = 1; i <= table.count(); ++i) names.append(table[i].pp.text());
    return names;
}

// Messages cut to their fixed texts: a text shown for a failed file operation is followed by the file
// and the platform's reason on lines of their own.
inline QStringList fixedTexts(const QStringList& messages) {
    QStringList texts;
    for (const QString& message : messages) texts.append(message.section(QLatin1Char('\n'), 0, 0));
    return texts;
}

// The message names the file and a reason after its fixed text.
inline void expectFileAndReason(const QString& message, const QString& path) {
    const QStringList lines = message.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << message.toStdString();
    EXPECT_EQ(lines[1], path);
    EXPECT_FALSE(lines[2].trimmed().isEmpty()) << message.toStdString();
}

inline std::vector<double> offsetsToday(std::vector<double> days) {
    for (double& d : days) d += kToday;
    return days;
}

// A drive root with the private, data and shared timing folders, a clock at noon and a chain on it.
class ChainTest : public ::testing::Test {
protected:
    ChainTest() {
        for (const char* folder : {"C:\\ZivUrIzo9", "C:\\OrvanaTherapy", "C:\\Shared"})
            QDir().mkpath(root.native(QString::fromLatin1(folder)));
        chain.settings.language = 1;  // English, for message 2045
    }

    static QString entered(const QString& station,
                           const QString& folder = QStringLiteral("C:\\ZivUrIzo9\\")) {
        return files::enteredTimings(folder, station);
    }
    static QString merged() { return files::privatePath(files::kMergedTimings); }
    static QString schedule(const QString& station = QStringLiteral("0")) {
        return files::stationSchedule(station);
    }
    static QString workingCopy() { return files::privatePath(files::kWorkingCopy); }

    void switchCheckpointsOn() const { writeWholeFile(files::dataPath(files::kCKontrol), QByteArray()); }

    // A folder with a file inside stands where a file should be: it can be neither copied nor deleted.
    void blockWithFolder(const QString& storedPath) const {
        QFile::remove(root.native(storedPath));
        QDir().mkpath(root.native(storedPath));
        writeWholeFile(storedPath + QStringLiteral("\\held.txt"), QByteArray("held"));
    }

    QByteArray bytesOf(const QString& storedPath) const { return readWholeFile(storedPath); }

    TempDriveRoot root;
    FakeClock clock{kNoon};
    ScriptedChainHost host;
    MaintenanceChain chain{clock, host};
};

}  // namespace orvana::test
