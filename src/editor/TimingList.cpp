#include "editor/TimingList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Codes.h"
#include "editor/TextTable.h"

namespace orvana::editor {

namespace {

// The first sixteen bytes of a surname as two numbers that order as the bytes do; a shorter text is
// padded with zeros, so equal keys still need the whole comparison when the texts are that long.
struct SurnameKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    bool operator==(const SurnameKey&) const = default;
    bool operator>(const SurnameKey& o) const { return high != o.high ? high > o.high : low > o.low; }
};

std::uint64_t bigEndian(const unsigned char* bytes) {
    std::uint64_t value = 0;
    for (int b = 0; b < 8; ++b) value = value << 8 | bytes[b];
    return value;
}

SurnameKey surnameKey(const KlientTiming& entry) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, entry.pp.bytes, static_cast<size_t>(std::min(entry.pp.size(), 16)));
    return {bigEndian(bytes), bigEndian(bytes + 8)};
}

// <0, 0, >0 as the surname of a is smaller than, equal to or greater than that of b.
int compareSurnames(const KlientTiming& a, const KlientTiming& b) {
    const int sa = a.pp.size();
    const int sb = b.pp.size();
    const int common = std::min(sa, sb);
    // memcmp compares as unsigned bytes.
    const int c = common > 0 ? std::memcmp(a.pp.bytes, b.pp.bytes, static_cast<size_t>(common)) : 0;
    return c != 0 ? c : sa - sb;
}

struct Keyed {
    SurnameKey key;
    int slot;
    int size;
};

// The same split of a day count as the desktop's date-time text makes: whole days and milliseconds.
qint64 secondKey(double dayCount) {
    if (!std::isfinite(dayCount)) dayCount = 0;
    dayCount = std::clamp(dayCount, -693593.0, 2958465.0);
    qint64 days = static_cast<qint64>(std::floor(dayCount));
    qint64 ms = std::llround((dayCount - static_cast<double>(days)) * 86400000.0);
    if (ms >= 86400000) {
        ++days;
        ms -= 86400000;
    }
    // The text shows whole seconds; a time under one second is midnight, shown without the time.
    return days * 86400 + ms / 1000;
}

}  // namespace

bool sameEntries(const ScheduleTable& a, const ScheduleTable& b) {
    const int count = a.count();
    if (count != b.count() || count < 0 || count > ScheduleTable::kSlots) return false;
    return std::memcmp(a.data(), b.data(), static_cast<size_t>(count) * sizeof(KlientTiming)) == 0;
}

std::vector<int> surnameOrder(const ScheduleTable& table) {
    const int count = std::clamp(table.count(), 0, ScheduleTable::kSlots);
    std::vector<Keyed> keyed(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        keyed[static_cast<size_t>(i - 1)] = {surnameKey(table[i]), i, table[i].pp.size()};
    // Equal surnames keep their slot order: the slot decides last, so the result is that of a stable
    // sort whichever way the entries are moved.
    std::sort(keyed.begin(), keyed.end(), [&table](const Keyed& a, const Keyed& b) {
        if (!(a.key == b.key)) return a.key > b.key;
        // Equal keys of texts no longer than the key: equal texts, or one a prefix (zeros) of the other.
        const int c =
            a.size <= 16 && b.size <= 16 ? a.size - b.size : compareSurnames(table[a.slot], table[b.slot]);
        return c != 0 ? c > 0 : a.slot < b.slot;
    });
    std::vector<int> order(static_cast<size_t>(count));
    for (size_t k = 0; k < keyed.size(); ++k) order[k] = keyed[k].slot;
    return order;
}

void SeradABC(ScheduleTable& table) {
    const std::vector<int> order = surnameOrder(table);
    std::vector<KlientTiming> sorted;
    sorted.reserve(order.size());
    for (const int slot : order) sorted.push_back(table[slot]);
    for (size_t k = 0; k < sorted.size(); ++k) table[static_cast<int>(k) + 1] = sorted[k];
}

TimingListText::TimingListText(DateTimeFormat format) : format_(std::move(format)), decode_(codePageTable()) {
    for (int code = 0; code < kOpakCodes; ++code) opakTexts_.append(OpakStr(code));
    for (int code = 0; code < kDelkaCodes; ++code) delkaTexts_.append(DelkaStr(code));
}

QChar* TimingListText::putBytes(QChar* out, const char* bytes, int size) const {
    for (int b = 0; b < size; ++b) *out++ = decode_[static_cast<unsigned char>(bytes[b])];
    return out;
}

const QString& TimingListText::dateTimeText(double pozdat) {
    const qint64 key = secondKey(pozdat);
    auto found = dateTimes_.constFind(key);
    if (found == dateTimes_.constEnd()) found = dateTimes_.insert(key, BezSec(format_.dateTimeText(pozdat)));
    return *found;
}

QString TimingListText::line(const KlientTiming& entry) {
    const QString& when = dateTimeText(entry.POZDAT);
    const QString opak =
        entry.opak >= 0 && entry.opak < kOpakCodes ? opakTexts_[entry.opak] : OpakStr(entry.opak);
    const QString delka =
        entry.delka >= 0 && entry.delka < kDelkaCodes ? delkaTexts_[entry.delka] : DelkaStr(entry.delka);
    constexpr int kGap = 5;
    const auto gap = [](QChar* out) {
        for (int i = 0; i < kGap; ++i) *out++ = QLatin1Char(' ');
        return out;
    };
    // One allocation per line, filled in place.
    QString out(entry.pp.size() + entry.jj.size() + entry.dnr.size() + when.size() + opak.size() +
                    delka.size() + 5 * kGap,
                Qt::Uninitialized);
    QChar* p = out.data();
    p = gap(putBytes(p, entry.pp.bytes, entry.pp.size()));
    p = gap(putBytes(p, entry.jj.bytes, entry.jj.size()));
    p = gap(putBytes(p, entry.dnr.bytes, entry.dnr.size()));
    p = gap(std::copy(when.cbegin(), when.cend(), p));
    p = gap(std::copy(opak.cbegin(), opak.cend(), p));
    std::copy(delka.cbegin(), delka.cend(), p);
    return out;
}

QStringList TimingListText::lines(const ScheduleTable& table, const std::vector<int>& order) {
    QStringList result;
    result.reserve(static_cast<qsizetype>(order.size()));
    for (auto slot = order.rbegin(); slot != order.rend(); ++slot) result.append(line(table[*slot]));
    return result;
}

}  // namespace orvana::editor
