#pragma once

#include <QString>
#include <functional>

namespace orvana {

class AppLifetime;

// The choice of a secondary station's number in the station chooser. Until a number is chosen the
// station works as "100" on files of its own; once it is stored in TTNrPC.dat those files go and the
// program starts again as the chosen station.
class StationNumberChoice {
public:
    explicit StationNumberChoice(AppLifetime& lifetime) : lifetime_(lifetime) {}

    // The chooser's Save: `chosen` (1..9) is written to TTNrPC.dat unless the station has that number
    // already (`PCStanice`); then `closeChooser` runs, the mailer's hand-over files and station 100's
    // files (its entered timings in the timing folder `AdrSmerP`) go, and the program ends to start again.
    // A number that cannot be written is passed on with nothing else done, so the chooser stays open to
    // try again.
    void Save(int chosen, const QString& PCStanice, const QString& AdrSmerP,
              const std::function<void()>& closeChooser);

    // Deletes station 100's entered timings in the timing folder and its station schedule.
    static void removePlaceholderStation(const QString& AdrSmerP);

private:
    AppLifetime& lifetime_;
};

}  // namespace orvana
