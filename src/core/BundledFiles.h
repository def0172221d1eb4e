#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace orvana::BundledFiles {

// The program brings its pictures and information documents with it; it reads them from the private
// folder's PicWovx, where the user or an older installation may also have put pictures of their own.

// The native folders the program's own copies are found in, nearest first: beside an installed program
// (<program folder>/../share/orvana-timing/PicWovx, the layout of a package and of `cmake --install`) and
// in a build folder (<program folder>/PicWovx). Whether they exist is not tested here.
QStringList sourceFolders(const QString& programFolder);

struct Failure {
    QString path;    // the stored path of the file (or folder) that could not be made
    QString reason;  // what stopped it
};

struct CopyReport {
    QStringList copied;         // names of the files put into the picture folder
    QVector<Failure> failures;  // files that could not be copied; the others were copied all the same
};

// Copies every file of the source folders that the picture folder (C:\ZivUrIzo9\PicWovx\) does not hold
// yet; a name found in several folders is taken from the first. Whatever stands in the picture folder
// under a name (a picture the user replaced, a file left by an older installation) is never
// overwritten. Each copy is written whole beside its place and then renamed into it, so a copy cut off
// midway is never mistaken for a finished one at the next start. The private folder and the picture
// folder are created when there is something to copy; when they cannot be, that is the one failure.
CopyReport copyMissing(const QStringList& sourceFolders);

}  // namespace orvana::BundledFiles
