#include "mainwindow/StationNumberChoice.h"

#include "core/AppLifetime.h"
#include "core/Files.h"
#include "core/HandOvers.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"

namespace orvana {

void StationNumberChoice::Save(int chosen, const QString& PCStanice, const QString& AdrSmerP,
                               const std::function<void()>& closeChooser) {
    bool ok = false;
    const int current = PCStanice.toInt(&ok);
    if (!ok || chosen != current) Settings::write(Settings::kTTNrPC, QString::number(chosen));
    closeChooser();
    deleteMailHandOvers();
    removePlaceholderStation(AdrSmerP);
    // The station works under its number from the next start on: the program starts again as it.
    endAndRestart(lifetime_);
}

void StationNumberChoice::removePlaceholderStation(const QString& AdrSmerP) {
    deleteFile(files::enteredTimings(AdrSmerP, files::kPlaceholderStation));
    deleteFile(files::stationSchedule(files::kPlaceholderStation));
}

}  // namespace orvana
