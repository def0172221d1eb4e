#pragma once

#include <QString>
#include <QStringList>
#include <random>

#include "core/Codes.h"
#include "core/ScheduleFile.h"

namespace orvana {

// A timing of a made-up client as an editor leaves it: a surname of the list with a number, a first
// name, a birth date, the client's file stem and note, the start `start()` gives (drawn from the same
// source), half of them single and the rest every hour to every four weeks, any duration, 261 to 410
// pictures' worth of run.
template <typename Start>
void fillRandomTiming(KlientTiming& t, std::mt19937& random, Start start) {
    static const QStringList surnames{"Novák",     "Svoboda",  "Novotný", "Dvořák", "Černý",
                                      "Procházka", "Kučera",   "Veselý",  "Horák",  "Němec",
                                      "Marek",     "Pospíšil", "Hájek",   "Jelínek"};
    static const QStringList firstNames{"Jan",   "Petr",  "Jana",  "Eva", "Tomáš",
                                        "Marie", "Lucie", "Pavel", "Anna"};
    t.pp.setText(surnames[static_cast<int>(random() % surnames.size())] + QString::number(random() % 500));
    t.jj.setText(firstNames[static_cast<int>(random() % firstNames.size())]);
    t.dnr.setText(
        QStringLiteral("%1.%2.%3").arg(1 + random() % 28).arg(1 + random() % 12).arg(1930 + random() % 80));
    t.adresaAkt.setText(t.pp.text() + t.jj.text());
    t.pozn.setText(t.pp.text() + QLatin1Char(' ') + t.jj.text());
    t.POZDAT = start();
    t.opak = random() % 2 ? 0 : 1 + static_cast<int>(random() % 13);
    t.delka = static_cast<int>(random() % kDelkaCodes);
    t.pom = 261 + static_cast<int>(random() % 150);
}

}  // namespace orvana
