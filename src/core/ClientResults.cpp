/*
 * Finds and loads a client's results record by laying its raw bytes directly over Vysledkyklient,
 * and picks the client's total out of it.
 */
#include "core/ClientResults.h"

#include <cstring>

#include "core/FileError.h"
#include "core/Reading.h"
#include "core/SettingsFiles.h"

namespace orvana {

QString clientResultsPath(const QString& resultsName) {
    return files::kClientResultsFolder + resultsName + QStringLiteral(".dat");
}

std::unique_ptr<Vysledkyklient> readClientResults(const QString& storedPath) {
    constexpr qsizetype kSize = sizeof(Vysledkyklient);
    const QByteArray bytes = readFileStart(storedPath, kSize);
    // Only the first kSize bytes are read, so a longer file is accepted while a shorter one
    // throws.
    if (bytes.size() < kSize)
        throw FileError(
            storedPath,
            QStringLiteral("damaged results file: %1 bytes instead of %2").arg(bytes.size()).arg(kSize));
    auto results = std::make_unique<Vysledkyklient>();
    std::memcpy(results.get(), bytes.constData(), sizeof(Vysledkyklient));
    return results;
}

double clientTotal(const Vysledkyklient& results) { return results.VHL[0][0][72][0]; }

}  // namespace orvana
