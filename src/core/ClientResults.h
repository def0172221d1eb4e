#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvana {

// A client's results record, written by another program of the suite into
// C:\ZivUrIzo9\ClientDatFull\<client file name>.dat; this program only reads it. 908,120 bytes,
// little-endian, arrays with the last index varying fastest. The record counts its indices from 1;
// here they count from 0, so VHL[1,1,73,1] is VHL[0][0][72][0].
struct Vysledkyklient {
    std::uint8_t AKTt[2][3];
    std::uint8_t padding1[2];
    double VHL[70][5][73][2];
    std::uint8_t VZAT[70][5][53][3];
    std::uint16_t Vprep[70][1000][3];
    std::uint8_t VBach[70][33][10];
    std::uint8_t padding2[2];
    double Vdatum[70];  // day-count date-times
};

static_assert(sizeof(Vysledkyklient) == 908120);
static_assert(offsetof(Vysledkyklient, VHL) == 8);
static_assert(offsetof(Vysledkyklient, VZAT) == 408808);
static_assert(offsetof(Vysledkyklient, Vprep) == 464458);
static_assert(offsetof(Vysledkyklient, VBach) == 884458);
static_assert(offsetof(Vysledkyklient, Vdatum) == 907560);

// Where the client's total, VHL[1,1,73,1], lies in the file.
inline constexpr std::size_t kClientTotalOffset = offsetof(Vysledkyklient, VHL) + 72 * 2 * sizeof(double);
static_assert(kClientTotalOffset == 1160);

// The stored path of a client's results file: the results folder, the name from the client file, ".dat".
QString clientResultsPath(const QString& resultsName);

// Reads the whole record. A file shorter than one record is damaged and throws FileError naming it.
std::unique_ptr<Vysledkyklient> readClientResults(const QString& storedPath);

// The one value the editor uses: the client's total, VHL[1,1,73,1], as stored.
double clientTotal(const Vysledkyklient& results);

}  // namespace orvana
