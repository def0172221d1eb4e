#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <functional>

#include "clients/ClientCard.h"
#include "core/DayTime.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "core/Windows1250.h"
#include "support/Fixtures.h"
#include "support/ScriptedStation.h"

namespace orvana::test {

// The card's window as the tests script it: short waits and the import's pauses pass in virtual time,
// and what the card asked of its window is counted.
class ScriptedCardHost : public ClientCardHost {
public:
    static constexpr int kShortWaitMs = 20;

    explicit ScriptedCardHost(FakeClock& clock) : clock_(clock) {}

    void timerSouborAll() override {
        ++shortWaits;
        clock_.advanceMs(kShortWaitMs);
    }
    void processEvents() override { ++pumped; }
    void showState() override { ++shown; }
    bool importPause() override {
        ++importPauses;
        clock_.advanceMs(kShortWaitMs);
        return converter ? converter(importPauses) : true;
    }
    // Records the client file the hand-over names when the editor is asked to open it.
    void openInEditor() override {
        ++editorOpened;
        const QString handOver = files::privatePath(files::kAdresaAktTim);
        handedOver = SettingsStore::exists(handOver) ? SettingsStore::readLine(handOver) : QString();
    }
    void closeCard() override { ++closed; }

    // Runs in each pause of the import's wait (the converter working, the user cancelling): its answer
    // is the pause's. Without it the user waits.
    std::function<bool(int pause)> converter;

    int shortWaits = 0;
    int pumped = 0;
    int shown = 0;
    int importPauses = 0;
    int editorOpened = 0;
    int closed = 0;
    QString handedOver;

private:
    FakeClock& clock_;
};

// A prepared card in a temporary drive root with the default client database folder.
class ClientCardTest : public ::testing::Test {
protected:
    static inline const QString kDatabase = files::kDefaultClientDatabase;

    void SetUp() override {
        createFolder(files::kPrivateFolderNoSlash);
        createFolder(files::kDataFolderNoSlash);
        createFolder(kDatabase);
        station.clientDatabase = kDatabase;
        card.Language();
    }

    // The user types into the fields.
    void type(CardField field, const QString& text) { card.fieldEdited(field, text); }
    void typeClient(const QString& surname, const QString& firstName, const QString& day = QString(),
                    const QString& month = QString(), const QString& year = QString()) {
        type(CardField::Prijmeni, surname);
        type(CardField::Jmeno, firstName);
        if (!day.isEmpty()) type(CardField::Datum_naroz_den, day);
        if (!month.isEmpty()) type(CardField::Datum_naroz_mesic, month);
        if (!year.isEmpty()) type(CardField::Datum_naroz_rok, year);
    }

    // The lines of a text file written in the workstation's code page with CR LF line ends.
    static QStringList linesOf(const QString& path) {
        const QString text = Windows1250::decode(readWholeFile(path));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << path.toStdString();
        QStringList lines = text.split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
    // The names of the files in the client database folder.
    QStringList databaseFiles() const {
        return QDir(root.native(kDatabase))
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    static void writeText(const QString& path, const QStringList& lines) {
        QString text;
        for (const QString& line : lines) text += line + QStringLiteral("\r\n");
        writeWholeFile(path, Windows1250::encode(text));
    }

    TempDriveRoot root;
    FakeClock clock{dayCount(2024, 3, 15, 10, 30)};
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    ScriptedCardHost host{clock};
    ScriptedStation station;
    ClientCard card{clock, dialogs, launcher, host, station, DateTimeFormat::czech()};
};

}  // namespace orvana::test
