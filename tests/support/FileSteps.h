#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "schedule/MaintenanceChain.h"
#include "support/Fixtures.h"

namespace orvana::test {

// The program stopped at a step that changes the disk, as a power cut stops it.
struct ProgramStopped {};

// What a full disk does to a step: a file written in place (an overwrite, a scratch copy) keeps what fit,
// part of what was to be written, and the step fails with the platform's reason. A new file beside
// another, a rename and a deletion fail before they change anything.
inline void failAsOnAFullDisk(FileStep step, const QString& path) {
    if (step == FileStep::Overwrite || step == FileStep::ScratchCopy) {
        QFile file(DriveMap::toNative(path));
        if (file.exists())
            file.resize(file.size() / 2);
        else if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(4096, '\0'));
    }
    throw FileError(path, QStringLiteral("No space left on device"));
}

// The disk is full while it lives: every step that writes (a new file, an overwrite, a scratch copy) on
// a path `on` accepts (every path when none is given) fails as failAsOnAFullDisk makes it fail; renames
// and deletions free nothing and need nothing, and go through.
class FullDisk {
public:
    explicit FullDisk(std::function<bool(const QString&)> on = {}) : on_(std::move(on)) {
        setFileStepProbeForTests([this](FileStep step, const QString& path) {
            if (step == FileStep::Rename || step == FileStep::Delete) return;
            if (on_ && !on_(path)) return;
            ++failures;
            failAsOnAFullDisk(step, path);
        });
    }
    ~FullDisk() { setFileStepProbeForTests({}); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    int failures = 0;

private:
    std::function<bool(const QString&)> on_;
};

// Makes the n-th step that changes the disk (counted from 1) fail with a FileError, fail as on a full
// disk (failAsOnAFullDisk), or stop the program there (ProgramStopped). A file overwritten in place when
// the program stops is left half written, as it would be. While it lives it counts every step.
class FileStepFault {
public:
    enum class Kind { Fail, Full, Stop };

    FileStepFault(int n, Kind kind) : n_(n), kind_(kind) {
        setFileStepProbeForTests([this](FileStep step, const QString& path) { onStep(step, path); });
    }
    ~FileStepFault() { setFileStepProbeForTests({}); }
    FileStepFault(const FileStepFault&) = delete;
    FileStepFault& operator=(const FileStepFault&) = delete;

    // The fault happened: the operation had at least n steps.
    bool struck() const { return struck_; }
    int steps() const { return steps_; }
    QString where() const { return where_; }
    FileStep step() const { return step_; }
    QString path() const { return path_; }

private:
    void onStep(FileStep step, const QString& path) {
        if (++steps_ != n_) return;
        struck_ = true;
        step_ = step;
        path_ = path;
        where_ = QStringLiteral("step %1 (%2) on %3").arg(n_).arg(static_cast<int>(step)).arg(path);
        if (kind_ == Kind::Fail) throw FileError(path, QStringLiteral("No space left on device"));
        if (kind_ == Kind::Full) failAsOnAFullDisk(step, path);
        if (step == FileStep::Overwrite || step == FileStep::ScratchCopy) {
            QFile file(DriveMap::toNative(path));
            if (file.exists()) file.resize(file.size() / 2);
        }
        throw ProgramStopped{};
    }

    int n_;
    Kind kind_;
    int steps_ = 0;
    bool struck_ = false;
    QString where_;
    FileStep step_ = FileStep::WriteNew;
    QString path_;
};

// The schedule files (*.dat of a schedule file's size or named like one) of a folder that are not whole:
// a reader refuses them. The working copy is a scratch file and is not counted.
inline QStringList halfWrittenScheduleFiles(const QString& storedFolder) {
    QStringList broken;
    const QDir dir(DriveMap::toNative(storedFolder));
    for (const QString& name : dir.entryList({QStringLiteral("TTiming*.dat")}, QDir::Files)) {
        if (name == QStringLiteral("TTimingX.dat")) continue;
        ScheduleTable table;
        try {
            readScheduleFile(storedFolder + name, table);
        } catch (const FileError&) {
            broken.append(name);
        }
    }
    return broken;
}

// Files of a folder left beside another by a replacement that was stopped before its rename.
inline QStringList newFilesLeft(const QString& storedFolder) {
    return QDir(DriveMap::toNative(storedFolder)).entryList({QStringLiteral("*.new")}, QDir::Files);
}

// What a refresh leaves: the station's entered timings, the merged file and the station schedule.
struct RefreshResult {
    QByteArray entered;
    QByteArray merged;
    QByteArray schedule;
    bool operator==(const RefreshResult&) const = default;
};

// Runs a whole refresh of `settings` with nothing failing and returns what it left. Throws what the
// chain throws.
inline RefreshResult refresh(const Clock& clock, const ChainSettings& settings) {
    class QuietHost : public ChainHost {
    public:
        void casovacSleep() override {}
        void showMessage(const QString&) override {}
        bool playRunning() const override { return false; }
    } host;
    MaintenanceChain chain(clock, host);
    chain.settings = settings;
    chain.run();
    const auto bytes = [](const QString& path) {
        return fileExists(path) ? readWholeFile(path) : QByteArray();
    };
    return {bytes(files::enteredTimings(settings.timingFolder, settings.station)),
            bytes(files::privatePath(files::kMergedTimings)),
            bytes(files::stationSchedule(settings.station))};
}

// The next refresh brings the station to the state a refresh of its entered timings alone gives on a
// fresh workstation: the same entered timings, merged file and station schedule. `peers` are the other
// stations' files of the timing folder as they stand, copied along.
inline RefreshResult refreshOnAFreshStation(const Clock& clock, const ChainSettings& settings,
                                            const RefreshResult& now, const QStringList& peers = {}) {
    QList<QByteArray> peerBytes;
    for (const QString& peer : peers) peerBytes.append(fileExists(peer) ? readWholeFile(peer) : QByteArray());
    TempDriveRoot fresh;
    for (const QString& folder : {files::kPrivateFolder, files::kDataFolder, settings.timingFolder}) {
        DriveMap::ensureDrive(folder);
        QDir().mkpath(DriveMap::toNative(folder));
    }
    writeWholeFile(files::enteredTimings(settings.timingFolder, settings.station), now.entered);
    for (qsizetype i = 0; i < peers.size(); ++i)
        if (!peerBytes[i].isEmpty()) writeWholeFile(peers[i], peerBytes[i]);
    return refresh(clock, settings);
}

// The surnames of a schedule file's timings.
inline QStringList surnamesIn(const QString& path) {
    QStringList names;
    const ScheduleTable table = readTable(path);
    for (int i = 1; i <= table.count(); ++i) names.append(table[i].pp.text());
    return names;
}

}  // namespace orvana::test
