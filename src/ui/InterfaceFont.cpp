/*
 * Registers the Tahoma regular and bold files from a compiled-in folder with Qt's font database
 * once per process, reporting whether both loaded; without that folder it reports success.
 */
#include "InterfaceFont.h"

#include <QDir>
#include <QFontDatabase>
#include <QtGlobal>

namespace orvana {

bool installInterfaceFont() {
#ifndef ORVANA_INTERFACE_FONT_DIR
    // Tahoma is one of Windows' own fonts.
    return true;
#else
    // The static initializer runs on the first call only, so later calls return that first result.
    static const bool installed = [] {
        const QDir folder(QStringLiteral(ORVANA_INTERFACE_FONT_DIR));
        bool all = true;
        for (const QString& file : {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")}) {
            // A negative id means the file failed to load; the other file is still tried.
            if (QFontDatabase::addApplicationFont(folder.filePath(file)) < 0) {
                qWarning("The interface font %s is missing; captions may be cut off.",
                         qPrintable(folder.filePath(file)));
                all = false;
            }
        }
        return all;
    }();
    return installed;
#endif
}

}  // namespace orvana
