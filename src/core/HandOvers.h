#pragma once

#include <QString>

namespace orvana {

// Deletes the mailer's hand-over files in the private folder, TimingEmailAdr.dat and WischesMeTim.txt,
// which must not outlive the station's number, its folders or the program: both are tried. Returns the
// stored path of the first one that stays, empty when both are gone.
QString deleteMailHandOvers();

}  // namespace orvana
