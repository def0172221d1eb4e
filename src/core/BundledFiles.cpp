/*
 * Copies the program's bundled files into the picture folder without replacing anything already
 * there. sourceFolders gives the two candidate folders. copyMissing takes each name once, from the
 * first folder that lists it, and creates the private and picture folders. It then writes each
 * name that is not yet taken, gathering the copied names and any per-file failures in a report
 * instead of stopping.
 */
#include "core/BundledFiles.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"

namespace orvana::BundledFiles {

namespace {

// Something stands at the name: a file, a folder, or a link, even one whose target is gone.
bool taken(const QString& storedPath) {
    // A dangling link fails fileExists yet still occupies the name, so isSymLink is checked as
    // well and that name is skipped.
    return fileExists(storedPath) || QFileInfo(DriveMap::toNative(storedPath)).isSymLink();
}

// Each name once, from the first folder that has it: (name, native source path).
QVector<std::pair<QString, QString>> offered(const QStringList& sourceFolders) {
    QVector<std::pair<QString, QString>> files;
    QStringList seen;
    for (const QString& folder : sourceFolders) {
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& source : entries) {
            // Folders are scanned in order, so a name present in both the installed and the build
            // folder is copied from the installed one.
            if (seen.contains(source.fileName())) continue;
            seen.append(source.fileName());
            files.append({source.fileName(), QDir::toNativeSeparators(source.filePath())});
        }
    }
    return files;
}

}  // namespace

QStringList sourceFolders(const QString& programFolder) {
    const QDir program(programFolder);
    return {QDir::cleanPath(program.filePath(QStringLiteral("../share/orvana-timing/PicWovx"))),
            QDir::cleanPath(program.filePath(QStringLiteral("PicWovx")))};
}

CopyReport copyMissing(const QStringList& sourceFolders) {
    CopyReport report;
    const auto offers = offered(sourceFolders);
    // With nothing to offer, no folder is created.
    if (offers.isEmpty()) return report;
    try {
        createFolder(files::kPrivateFolderNoSlash);
        createFolder(files::kPictureFolder);
    } catch (const FileError& error) {
        // A folder that cannot be made ends the run with that single failure, since no file could
        // be written below it.
        report.failures.append({error.path(), error.reason()});
        return report;
    }
    for (const auto& [name, source] : offers) {
        const QString target = files::kPictureFolder + name;
        if (taken(target)) continue;
        try {
            writeWholeFile(target, readWholeFile(source));
            report.copied.append(name);
        } catch (const FileError& error) {
            report.failures.append({error.path(), error.reason()});
        }
    }
    return report;
}

}  // namespace orvana::BundledFiles
