#pragma once

#include <QChar>
#include <QString>
#include <array>

#include "core/KlientTiming.h"

namespace orvana::editor {

// The workstation's code page as a table of 256 characters, made once: the overview and the timing list
// turn thousands of names into text at every click.
const std::array<QChar, 256>& codePageTable();

// The text of a short string, as ShortString::text gives it.
template <int Capacity>
QString decoded(const ShortString<Capacity>& field) {
    const std::array<QChar, 256>& table = codePageTable();
    QString text(field.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (int b = 0; b < field.size(); ++b) out[b] = table[static_cast<unsigned char>(field.bytes[b])];
    return text;
}

}  // namespace orvana::editor
