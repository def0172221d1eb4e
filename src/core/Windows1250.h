#pragma once

#include <QByteArray>
#include <QString>

namespace orvana::Windows1250 {

// The workstation's 8-bit code page. Characters it lacks become '?'.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
QString decode(const char* bytes, int length);

}  // namespace orvana::Windows1250
