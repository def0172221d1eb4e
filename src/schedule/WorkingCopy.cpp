#include "schedule/WorkingCopy.h"

#include <QFile>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/ScheduleFile.h"

namespace orvana {

void copyToWorkingCopy(const QString& from, const QString& workingCopy) {
    const QByteArray bytes = readWholeFile(from);
    DriveMap::ensureDrive(workingCopy);
    QFile file(DriveMap::toNative(workingCopy));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError(workingCopy, file.errorString());
    if (file.write(bytes) != bytes.size()) throw FileError(workingCopy, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError) throw FileError(workingCopy, file.errorString());
}

}  // namespace orvana
