/*
 * Turns one schedule entry into the text line shown by the list and the logs: listTimeText makes
 * the stored day-number date-time readable, blankControls blanks any character in the client's
 * texts that could break a line, and listLine joins the six fields.
 */
#include "mainwindow/ListLine.h"

#include <QStringList>
#include <cmath>

#include "core/Codes.h"

namespace orvana {

namespace {
constexpr double kLastListedDay = 2958465.0;  // 31.12.9999
}

QString listTimeText(double pozdat, const DateTimeFormat& format, ListTime time) {
    // A damaged entry may hold any eight bytes here: no date-time outside the years 1899..9999.
    if (!std::isfinite(pozdat) || pozdat < 0 || pozdat > kLastListedDay) return QString();
    if (time == ListTime::AsStored) return BezSec(format.dateTimeText(pozdat));
    // std::nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint((pozdat + 0.0001) * 10000.0) / 10000.0;
    // Example: a run stored a hair before 14:30, day fraction 0.60416, becomes 0.60426 × 10000 =
    // 6042.6, rounded to 6043, so 0.6043 day (about 14:30:11), and is listed as 14:30.
    return BezSec(format.dateTimeText(rounded));
}

QString blankControls(QString text) {
    // Surrogate halves report Other_Surrogate, so characters outside the basic plane pass
    // unchanged.
    for (QChar& c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}

QString listLine(const KlientTiming& entry, const DateTimeFormat& format, ListTime time) {
    const QStringList fields{listTimeText(entry.POZDAT, format, time),
                             blankControls(entry.pp.text()),
                             blankControls(entry.jj.text()),
                             blankControls(entry.dnr.text()),
                             OpakStr(entry.opak),
                             DelkaStr(entry.delka)};
    return fields.join(kListSeparator);
}

}  // namespace orvana
