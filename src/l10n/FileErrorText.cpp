/*
 * Turns a FileError into text for the user. A ReadRefused error gets its reason from the message
 * catalogue in the chosen language, with the byte limit or the quoted path filled into %1. Any
 * other error keeps the reason() it already carries. fileErrorText and fileNotUsedText both wrap
 * fileErrorReason with the file's path.
 */
#include "l10n/FileErrorText.h"

#include "core/Reading.h"
#include "l10n/Messages.h"

namespace orvana {

QString fileErrorReason(const FileError& error, int language) {
    const auto* refused = dynamic_cast<const ReadRefused*>(&error);
    if (!refused) return error.reason();
    switch (refused->why()) {
        case ReadRefusal::NotPlainFile:
            return FATisk(kNotPlainFileReason, language);
        case ReadRefusal::TooLarge:
            return FATisk(kTooLargeReason, language).arg(refused->limit());
        case ReadRefusal::NotText:
            return FATisk(kNotTextReason, language);
        case ReadRefusal::ForeignPath:
            return FATisk(kForeignPathReason, language).arg(refused->quoted());
    }
    return error.reason();
}

QString fileErrorText(const FileError& error, int language) {
    return error.path() + QLatin1Char('\n') + fileErrorReason(error, language);
}

QString fileNotUsedText(const FileError& error, int language) {
    return FATisk(kFileNotUsedMessage, language).arg(error.path(), fileErrorReason(error, language));
}

}  // namespace orvana
