#pragma once

#include <QString>

namespace orvana {

// Rules for values that more than one part of the program takes in, so that each reads them alike.

// The station number of a secondary station from the first line of TTNrPC.dat: "1" to "9", blanks
// around it ignored. Anything else gives an empty text: such a line names no station, and taken as it
// stands it would put this station's files under another station's name ("0" is the primary station's)
// or outside its folders. The station then works as "100" and asks for its number again.
QString stationNumberFromLine(const QString& line);

// An address is handed to the mailer when it is not empty and holds an "@" and a "." anywhere.
bool mailAddressQualifies(const QString& address);

}  // namespace orvana
