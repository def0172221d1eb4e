#include "core/HandOvers.h"

#include "core/Files.h"
#include "core/SettingsFiles.h"

namespace orvana {

QString deleteMailHandOvers() {
    QString stays;
    for (const QString& name : {files::kTimingEmailAdr, files::kWischesMeTim}) {
        const QString path = files::privatePath(name);
        if (!deleteFile(path) && stays.isEmpty()) stays = path;
    }
    return stays;
}

}  // namespace orvana
