// Transliteration and the ASCII folding over any text.
//
// Input: a form (u8: bit 0 the text in UTF-16 instead of UTF-8; bit 1 the umlaut marker on at the
// start; bit 2 the marker switched at every character), then the text.
//
// Promises: the folding gives one character 0..127 for every character of the composed text, also
// after the transliteration; the transliteration never fails, whatever the marker does meanwhile.

#include "clients/Transliteration.h"

#include <QList>

#include "FuzzSupport.h"

using namespace orvana;

namespace {

void checkAscii(const QString& folded, const QString& from) {
    for (const QChar c : folded)
        fuzz::promise(c.unicode() < 128, "the folding gives characters 0..127", folded);
    const qsizetype characters = from.normalized(QString::NormalizationForm_C).toUcs4().size();
    fuzz::promise(folded.size() == characters, "one character for every character",
                  QStringLiteral("%1 for %2").arg(folded.size()).arg(characters));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t form = in.byte();
    const QByteArray bytes = in.rest();
    const QString text = (form & 1)
                             ? QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2)
                             : QString::fromUtf8(bytes);
    checkAscii(bezdiakr(text), text);

    bool marker = form & 2;
    const bool switching = form & 4;
    const QString transliterated = bezdiakrPrepis(text, [&] {
        const bool now = marker;
        if (switching) marker = !marker;
        return now;
    });
    checkAscii(bezdiakr(transliterated), transliterated);
    return 0;
}
