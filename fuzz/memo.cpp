// The memo reader and writer that every log and protocol goes through, over any bytes a file may hold.
//
// Input: the file's bytes.
//
// Promises: loading never fails on what a file holds, but refuses a file that holds no text (a NUL
// character) and leaves the memo as it was; a memo saved and loaded again has the same lines and the same
// encoding; from the first save on, loading and saving gives back the same bytes.

#include "core/Memo.h"

#include <QFile>

#include "FuzzSupport.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/Reading.h"

using namespace orvana;

namespace {
const QString kRead = QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt");
const QString kFirst = QStringLiteral("C:\\OrvanaTherapy\\First.txt");
const QString kSecond = QStringLiteral("C:\\OrvanaTherapy\\Second.txt");
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useDriveRootInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeWholeFile(kRead, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    Memo memo;
    memo.add(QStringLiteral("before"));
    try {
        memo.load(kRead);
    } catch (const ReadRefused& refused) {
        fuzz::promise(refused.why() == ReadRefusal::NotText && refused.path() == kRead,
                      "only a file holding no text is refused", refused.reason());
        fuzz::promise(memo.lines() == QStringList{QStringLiteral("before")},
                      "a refused file changes no memo");
        return 0;
    }
    for (const QString& line : memo.lines())
        fuzz::promise(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                      "a line holds no line end");
    memo.save(kFirst);

    Memo again;
    again.load(kFirst);
    fuzz::promise(again.encoding() == memo.encoding(), "a saved memo keeps its encoding");
    fuzz::promise(
        again.lines() == memo.lines(), "a saved memo keeps its lines",
        QStringLiteral("%1 lines, %2 read back").arg(memo.lines().size()).arg(again.lines().size()));
    again.save(kSecond);
    fuzz::promise(readWholeFile(kSecond) == readWholeFile(kFirst), "loading and saving is stable");
    return 0;
}
