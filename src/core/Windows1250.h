#pragma once

#include <QByteArray>
#include <QString>

namespace orvana::Windows1250 {

// The workstation's 8-bit code page. Characters it lacks become '?'.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
QString decode(const char* bytes, int length);

// The characters of `text` the code page cannot hold (each once, in the order they first appear, a pair
// of surrogates as one character), separated by blanks; empty when the whole text can be stored.
QString missingCharacters(const QString& text);

}  // namespace orvana::Windows1250
