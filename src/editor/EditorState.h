#pragma once

#include <QString>
#include <QStringList>

namespace orvana {

// A radio group or a list box: its items and the selected index (-1: none).
struct ChoiceState {
    QStringList items;
    int itemIndex = -1;
    bool operator==(const ChoiceState&) const = default;
};

// A list whose lines the window takes from the editor as it shows them, through a model: their number,
// the chosen line, and a revision that changes whenever the lines do (the model is reset only then).
struct ListModelState {
    int count = 0;
    int itemIndex = -1;
    int revision = 0;
    bool operator==(const ListModelState&) const = default;
};

// What the editor window shows, one member per control property that the operations change, named as the
// controls and the window's values are named, so a window maps its controls to it one to one. Members
// that are no control (PozDnyzobr, PcUmazlych, timecaktt...) are the window's values of the same name.
struct EditorState {
    // --- day choice and day overview ---
    // DnyPozadd: 31 items, the date of today + d days (short date format), a blank and the weekday.
    ChoiceState DnyPozadd;
    // DnyzobrazPopis: eight blanks and the chosen day's date.
    QString DnyzobrazPopis;
    // SeznamprehledNONE (never shown): the 144 day lines, line j for slot j.
    QStringList SeznamprehledNONE;
    // Seznamprehled: the visible day lines, today's past slots left out: visible index + PcUmazlych is
    // the slot.
    ChoiceState Seznamprehled;
    // Counts the fills of the day list: after each the list shows its first line, unless the editor
    // chooses a line to show.
    int SeznamprehledFills = 0;
    bool SeznamprehledVisible = true;
    bool SeznamprehledEnabled = true;

    // --- repetition and duration ---
    // TKazdyden: "---" and the 13 repetitions; the selected index is the repetition code opak.
    ChoiceState TKazdyden;
    // DelkaDokud: the offered durations; the selected index + DelkaDokudPlus is the duration code.
    ChoiceState DelkaDokud;

    // --- timing list ---
    // SeznamprehlKr: the merged timing file's timings sorted by surname; line i is entry count - i of the
    // sorted table. Its lines come from ScheduleEditor::SeznamprehlKrLine.
    ListModelState SeznamprehlKr;
    // Pocetzazn: the merged timing file's count; kept when the file is missing.
    QString Pocetzazn;

    // --- client fields (adresaAktTE and poznTE are never shown) ---
    QString Prijmeni;  // empty: no client chosen
    QString Jmeno;
    QString Datum_Naroz;
    QString Telefon;  // editable
    QString Email;    // editable
    QString adresaAktTE;
    QString poznTE;

    // What opening a client file leaves for the client card window: lines 11, 13, 14 and 15.
    QString AdresaAkt;
    QString PodadrJm;
    QString ExportFr;
    QString SoubAdrdat;

    // --- the window's values ---
    int PozDnyzobr = 0;         // chosen day, 0..30 from today
    int PozDatHod = -1;         // chosen slot 0..143; negative: none
    int PozDatHodPmat = -1;     // the chosen line of Seznamprehled
    int PcUmazlych = 0;         // today's past slots left out of Seznamprehled
    int DelkaDokudPlus = 0;     // duration codes left out before the first offered one
    int timedelka = 0;          // duration code of the next saved timing
    bool PreplPamet = false;    // the last save found the table full
    int PozDatHodKr = -1;       // the chosen line of SeznamprehlKr
    int PozDatHodminulKr = -2;  // the line of SeznamprehlKr clicked last; -2: none
    int timecaktt = 0;          // run-length base of the next saved timing (its pom)

    // --- buttons ---
    QString PrepnoutCloudCaption = QStringLiteral("PC");  // "PC" or "Cloud"
    bool PrepnoutCloudVisible = false;                    // only while CloudPC.dat exists
    bool UpravitEnabled = true;  // Upravit, DeleteKr1, DeleteKomplKl: not in cloud mode
    bool DeleteKr1Enabled = true;
    bool DeleteKomplKlEnabled = true;
    bool ZkouskaEMailVisible = false;  // "@": only while datEmaTim.dat exists
    bool NovyVisible = false;          // only while TTimingSec.dat exists
    bool OtevritVisible = true;        // hidden while Otevrit runs
    bool ZapsatVisible = true;         // hidden while a save runs
    // The window's colour: navy while DarkColor.dat exists, else the system highlight colour.
    bool darkColor = false;

    // Where the window puts the focus after the operation: where the work goes on, never on a control
    // that a second key press would turn against the work just done (X after opening a client, the day
    // choice after a save). DnyPozadd is the chosen day's item.
    enum class Focus { Unchanged, Otevrit, DnyPozadd, Seznamprehled, Window };
    Focus focus = Focus::Unchanged;

    // A timing taken out by Upravit is held until it is saved again (or put back, or given up by the user).
    bool holdsTakenOutTiming = false;
};

}  // namespace orvana
