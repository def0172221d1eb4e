/*
 * Fixed-size, length-prefixed fields are converted between Windows-1250 bytes and QString here,
 * and entries of the older layout are copied into the current one.
 */
#include "core/KlientTiming.h"

#include <algorithm>
#include <cstring>

#include "core/Windows1250.h"

namespace orvana {

template <int Capacity>
QString ShortString<Capacity>::text() const {
    return Windows1250::decode(bytes, size());
}

template <int Capacity>
void ShortString<Capacity>::setText(const QString& text) {
    const QByteArray encoded = Windows1250::encode(text);
    setBytes(encoded.constData(), encoded.size());
}

template <int Capacity>
void ShortString<Capacity>::setBytes(const char* data, int size) {
    // Sizes are clamped to 0..Capacity, so 45 encoded bytes given to ShortString<40> store the
    // first 40 with length 40, and a negative size stores nothing.
    const int n = std::clamp(size, 0, Capacity);
    // The source may be this field's own bytes (a text cut or moved in place).
    if (n > 0) std::memmove(bytes, data, static_cast<size_t>(n));
    length = static_cast<std::uint8_t>(n);
}

template <int Capacity>
bool ShortString<Capacity>::sameAs(const ShortString& other) const {
    // Only the bytes within size() are compared, so leftover bytes past the length never make two
    // equal texts differ.
    return size() == other.size() && std::memcmp(bytes, other.bytes, static_cast<size_t>(size())) == 0;
}

// The members are defined in this file, so the two capacities the entry structs use are
// instantiated here for other files to link against.
template struct ShortString<40>;
template struct ShortString<60>;

void KlientTiming::clear() {
    pp.length = jj.length = dnr.length = phone.length = email.length = 0;
    adresaAkt.length = pozn.length = 0;
    POZDAT = 0;
    opak = delka = pom = zal = 0;
}

KlientTiming convertOldEntry(const KlientTimingOld& old) {
    KlientTiming entry;
    // Zeroing the whole entry first leaves adresaAkt, pozn, padding and every byte past a copied
    // length as zero; the old entry's padding is not carried over.
    std::memset(&entry, 0, sizeof entry);
    entry.pp.setBytes(old.pp.bytes, old.pp.size());
    entry.jj.setBytes(old.jj.bytes, old.jj.size());
    entry.dnr.setBytes(old.dnr.bytes, old.dnr.size());
    entry.phone.setBytes(old.phone.bytes, old.phone.size());
    entry.email.setBytes(old.email.bytes, old.email.size());
    entry.POZDAT = old.POZDAT;
    entry.opak = old.opak;
    entry.delka = old.delka;
    entry.pom = old.pom;
    entry.zal = old.zal;
    return entry;
}

}  // namespace orvana
