#pragma once

#include <QString>

namespace orvana {

// The family every form names for its captions.
inline const QString kInterfaceFontFamily = QStringLiteral("Tahoma");

// Makes the interface font known to the application (after the QApplication exists, before the first
// window). The forms were laid out for Tahoma's widths; the wider fonts a desktop substitutes for it cut
// captions off. A Tahoma of the same metrics comes with the system's Wine fonts, outside the folders the
// font configuration searches, so it is registered here from its file. Returns whether it was found; the
// program runs on with the desktop's substitute when it was not. Calling it again does nothing.
bool installInterfaceFont();

}  // namespace orvana
