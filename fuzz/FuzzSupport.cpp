/*
 * Gives fuzz targets their own drive root, a way to reset one drive folder, and the abort that
 * turns a broken promise into a fuzzer finding.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "core/DriveMap.h"

namespace orvana::fuzz {

void useDriveRootInMemory() {
    const QString memory = QStringLiteral("/dev/shm");
    // Falls back to the system temp folder where /dev/shm is missing or not writable.
    const QString base = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    // Lives as long as the target runs; removed when it ends normally.
    static QTemporaryDir dir(base + QStringLiteral("/orvana-fuzz-XXXXXX"));
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    for (const char* folder : {"C:\\ZivUrIzo9", "C:\\OrvanaTherapy", "C:\\Shared"})
        QDir().mkpath(DriveMap::toNative(QString::fromLatin1(folder)));
}

void emptyFolder(const QString& storedFolder) {
    QDir folder(DriveMap::toNative(storedFolder));
    // This deletes the folder itself too, so mkpath makes it again, empty.
    folder.removeRecursively();
    QDir().mkpath(folder.path());
}

void broken(const char* promise, const QString& detail) {
    std::fprintf(stderr, "Broken promise: %s\n%s\n", promise, detail.toLocal8Bit().constData());
    std::fflush(stderr);
    // abort skips stdio cleanup, hence the flush just before.
    std::abort();
}

}  // namespace orvana::fuzz
