#include "core/Windows1250.h"

#include <unicode/ucnv.h>

#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orvana::Windows1250 {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// One converter per thread, reset before each use: opening one per call would dominate list building.
UConverter* converter() {
    thread_local Converter conv = [] {
        UErrorCode status = U_ZERO_ERROR;
        Converter c(ucnv_open("windows-1250", &status));
        if (U_FAILURE(status)) throw std::runtime_error("ICU has no windows-1250 converter");
        ucnv_setSubstChars(c.get(), "?", 1, &status);
        return c;
    }();
    ucnv_reset(conv.get());
    return conv.get();
}

}  // namespace

QByteArray encode(const QString& text) {
    if (text.isEmpty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    // A single-byte code page needs at most one byte per UTF-16 unit.
    QByteArray out(text.size() + 1, '\0');
    int32_t n = ucnv_fromUChars(converter(), out.data(), out.size(),
                                reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    if (U_FAILURE(status)) throw std::runtime_error("windows-1250 encoding failed");
    out.resize(n);
    return out;
}

QString decode(const char* bytes, int length) {
    if (length <= 0) return {};
    UErrorCode status = U_ZERO_ERROR;
    std::vector<UChar> out(static_cast<size_t>(length) * 2 + 1);
    int32_t n =
        ucnv_toUChars(converter(), out.data(), static_cast<int32_t>(out.size()), bytes, length, &status);
    if (U_FAILURE(status)) throw std::runtime_error("windows-1250 decoding failed");
    return QString(reinterpret_cast<const QChar*>(out.data()), n);
}

QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

QString missingCharacters(const QString& text) {
    // The whole text first: nearly every text goes back as it came, and one conversion tells.
    if (decode(encode(text)) == text) return {};
    QStringList missing;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length;
        if (!missing.contains(character) && decode(encode(character)) != character) missing.append(character);
    }
    return missing.join(QLatin1Char(' '));
}

}  // namespace orvana::Windows1250
