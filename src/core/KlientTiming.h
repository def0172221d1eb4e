#pragma once

#include <QString>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace orvana {

#pragma pack(push, 1)

// A length byte followed by `Capacity` bytes of Windows-1250 text; bytes after the length are leftovers.
template <int Capacity>
struct ShortString {
    std::uint8_t length;
    char bytes[Capacity];

    static constexpr int capacity = Capacity;

    // The stored length, never past the capacity (a damaged length byte reads as the capacity).
    int size() const { return length > Capacity ? Capacity : length; }
    bool empty() const { return length == 0; }
    QString text() const;
    // Converts to Windows-1250 and cuts to the capacity in bytes.
    void setText(const QString& text);
    void setBytes(const char* data, int size);
    bool sameAs(const ShortString& other) const;
};

// One schedule entry: a timing as entered, or a single run expanded from it. 352 bytes on disk.
struct KlientTiming {
    ShortString<40> pp;   // surname
    ShortString<40> jj;   // first name
    ShortString<40> dnr;  // date of birth, free text
    ShortString<40> phone;
    ShortString<40> email;
    ShortString<60> adresaAkt;  // the client's file-name stem: names the protocol summary
    ShortString<60> pozn;       // the client's name with birth year: names the protocol folder
    std::uint8_t padding;       // not significant; kept as found
    double POZDAT;              // day-count date-time; 0 marks an empty entry
    std::int32_t opak;          // repetition code 0..13
    std::int32_t delka;         // duration code 0..11, 11 = without end
    std::int32_t pom;           // run-length base in seconds; in the header slot the count
    std::int32_t zal;           // reserved, copied along

    // Clearing sets only the lengths and numbers to zero; old text bytes stay behind the lengths.
    void clear();
};

// The entry of the schedule files written by earlier versions: 232 bytes, no client file fields.
struct KlientTimingOld {
    ShortString<40> pp;
    ShortString<40> jj;
    ShortString<40> dnr;
    ShortString<40> phone;
    ShortString<40> email;
    std::uint8_t padding[3];
    double POZDAT;
    std::int32_t opak;
    std::int32_t delka;
    std::int32_t pom;
    std::int32_t zal;
};

#pragma pack(pop)

static_assert(sizeof(ShortString<40>) == 41);
static_assert(sizeof(ShortString<60>) == 61);
static_assert(sizeof(KlientTiming) == 352);
static_assert(offsetof(KlientTiming, pp) == 0);
static_assert(offsetof(KlientTiming, jj) == 41);
static_assert(offsetof(KlientTiming, dnr) == 82);
static_assert(offsetof(KlientTiming, phone) == 123);
static_assert(offsetof(KlientTiming, email) == 164);
static_assert(offsetof(KlientTiming, adresaAkt) == 205);
static_assert(offsetof(KlientTiming, pozn) == 266);
static_assert(offsetof(KlientTiming, padding) == 327);
static_assert(offsetof(KlientTiming, POZDAT) == 328);
static_assert(offsetof(KlientTiming, opak) == 336);
static_assert(offsetof(KlientTiming, delka) == 340);
static_assert(offsetof(KlientTiming, pom) == 344);
static_assert(offsetof(KlientTiming, zal) == 348);

static_assert(sizeof(KlientTimingOld) == 232);
static_assert(offsetof(KlientTimingOld, email) == 164);
static_assert(offsetof(KlientTimingOld, POZDAT) == 208);
static_assert(offsetof(KlientTimingOld, opak) == 216);
static_assert(offsetof(KlientTimingOld, delka) == 220);
static_assert(offsetof(KlientTimingOld, pom) == 224);
static_assert(offsetof(KlientTimingOld, zal) == 228);

static_assert(sizeof(double) == 8, "POZDAT is an IEEE 754 double");
// The files are written and read as raw memory, so the numbers must already be little-endian.
static_assert(std::endian::native == std::endian::little, "schedule files are little-endian");

// The five client fields of the older entry, cut to 40 bytes; the client file fields stay empty.
KlientTiming convertOldEntry(const KlientTimingOld& old);

}  // namespace orvana
