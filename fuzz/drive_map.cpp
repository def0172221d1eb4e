// The drive mapping over any stored path: a drive path, a network path, or anything else a setting or
// a damaged file may hold.
//
// Input: a form (u8: as it stands, after "C:", after "\\", after "\\server\share\", after "c:\"), then
// the path's text in UTF-8.
//
// Promises: a drive path maps below its drive's folder and a network path below its share's folder,
// whatever "." and ".." it holds; the mapped path holds no "." or ".." of its own; a rooted folder is
// a drive path or a network path.

#include <QDir>

#include "FuzzSupport.h"
#include "core/DriveMap.h"

using namespace orvana;

namespace {

bool below(const QString& native, const QString& folder) {
    return native == folder || native.startsWith(folder + QLatin1Char('/'));
}

bool hasDotParts(const QString& native) {
    const QStringList parts = native.split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral(".."));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useDriveRootInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    static const QString prefixes[] = {QString(), QStringLiteral("C:"), QStringLiteral("\\\\"),
                                       QStringLiteral("\\\\server\\share\\"), QStringLiteral("c:\\")};
    const QString prefix = prefixes[in.byte() % 5];
    const QString path = prefix + QString::fromUtf8(in.rest());
    const QString native = DriveMap::toNative(path);
    const QString root = DriveMap::driveRoot();

    if (DriveMap::isNetworkPath(path)) {
        const QStringList parts = path.mid(2).split(QLatin1Char('\\'));
        const QString share = root + QStringLiteral("/UNC/") + parts[0] + QLatin1Char('/') + parts[1];
        fuzz::promise(below(native, share), "a network path stays below its share's folder",
                      path + QStringLiteral(" -> ") + native);
        fuzz::promise(!hasDotParts(native.mid(root.size())), "a mapped path holds no dot parts", native);
    } else if (DriveMap::hasDrive(path)) {
        const QString drive = root + QLatin1Char('/') + path[0].toUpper();
        fuzz::promise(below(native, drive), "a drive path stays below its drive's folder",
                      path + QStringLiteral(" -> ") + native);
        fuzz::promise(!hasDotParts(native.mid(root.size())), "a mapped path holds no dot parts", native);
    } else {
        fuzz::promise(native == path, "any other path is a native path", native);
    }
    if (DriveMap::isRootedFolder(path))
        fuzz::promise(DriveMap::hasDrive(path) || DriveMap::isNetworkPath(path),
                      "a rooted folder has a root");
    return 0;
}
