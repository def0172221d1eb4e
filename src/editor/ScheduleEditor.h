#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "core/DayTime.h"
#include "core/ScheduleTable.h"
#include "core/Seams.h"
#include "core/Station.h"
#include "editor/EditorHost.h"
#include "editor/EditorState.h"
#include "editor/TimingList.h"
#include "schedule/StationFile.h"

namespace orvana {

// The schedule editor's logic (TForm22 without its controls): the day overview of the next 31 days, the
// repetition and duration choices, the timing list, the client choice, and entering, changing and
// deleting this station's timings. Each operation is named after the control that starts it and works on
// EditorState, which the window shows; messages, questions and the file-open dialog go through Dialogs.
//
// Files: the station schedule TTimingK<n>.dat (day overview) and the merged timing file TTimingSUM.dat
// (timing list) are read; this station's entered-timings file TTimingN<n>.dat in the timing folder is
// changed only through ReadStationFile and ReplaceStationFile, with each operation's error texts.
//
// The editor and the main window's refresh never work on the entered-timings file or the working copy
// at the same time: while the editor reads, changes and replaces the file it holds the refreshes (one that
// falls due runs right after), and an operation asked for while a refresh runs (a click inside one of the
// refresh's pauses) is handed back to the main window, which runs it when the refresh has ended. An
// operation asked for while another editor operation waits runs after that one.
//
// A timing taken out by Upravit is held until it is saved again. Before the user would lose it (closing
// the editor, opening or taking over another client, clearing the client, taking out another timing) the
// editor asks whether to put it back unchanged (message kPutBackMessage).
//
// Failed file operations throw FileError from the public operations; the window's guard shows them. The
// state is left consistent: hidden buttons are shown again and held refreshes released.
class ScheduleEditor {
public:
    // Messages of the editor's own.
    static constexpr int kPutBackMessage = 9220;         // %1 the taken-out timing
    static constexpr int kTimingGoneMessage = 9221;      // the chosen timing is no longer in the file
    static constexpr int kClientFileUnreadable = 9222;   // %1 file, %2 reason
    static constexpr int kResultsFileUnreadable = 9223;  // %1 file, %2 reason
    // Asked before a save when a client field holds characters the code page cannot store (%1 the text,
    // %2 the characters); No, the default, saves nothing.
    static constexpr int kCodePageQuestion = 9421;
    // The 30,000th timing is the last one a table holds.
    static constexpr int kFullTable = ScheduleTable::kSlots;

    struct Settings {
        int language = 0;        // from dLangv.dat, read when the window is created
        bool darkColor = false;  // DarkColor.dat, as the window is opened
    };

    ScheduleEditor(const Clock& clock, Dialogs& dialogs, RandomSource& random, EditorHost& host,
                   Station& station, DateTimeFormat format);

    Settings settings;
    const EditorState& state() const { return state_; }

    // --- opening, refreshing, closing (the window's buttons and creation) ---

    // Opening: colour, PC/Cloud switch, "@", the 31 days (today chosen), the repetitions ("---" chosen),
    // an empty duration list, the overview and the timing list; the focus on Otevrit. The client fields
    // and timecaktt keep their values between openings.
    void Nastav();
    // Reloads everything: the main window's refresh, the 144 day lines of the chosen day and the timing
    // list.
    void NastiData();
    // The PC/Cloud switch: cloud mode on or off while the editor is open.
    void PrepnoutCloud();
    // Closing: CloudPC is set back from CloudPC.dat and the window closes (host.closeEditor), after the
    // question about a taken-out timing; the editor stays open when the timing could not be put back.
    void Konec();

    // --- the user's choices (the window reports the new index; the logic runs the reaction when the
    // selection changes to an item, as the radio groups do) ---

    void DnyPozaddClick(int index);      // a day: the overview of that day
    void TKazdydenClick(int index);      // a repetition: the offered durations
    void DelkaDokudClick(int index);     // a duration: timedelka
    void SeznamprehledClick(int index);  // a line of the day list: PozDatHod
    void SeznamprehlKrClick(int index);  // a line of the timing list: the click rules
    // The editable client fields.
    void setTelefon(const QString& text) { state_.Telefon = text; }
    void setEmail(const QString& text) { state_.Email = text; }

    // --- operations ---

    void Zapsat();         // save a new timing at the chosen day and slot
    void Upravit();        // take the chosen timing out for re-entry
    void DeleteKr1();      // delete the chosen timing
    void DeleteKomplKl();  // delete every timing of the chosen timing's client
    void DeleteAll();      // delete all of this station's timings and runs
    void ZkouskaEMail();   // "@": hand the e-mail address to the mailer
    void Otevrit();        // open a client file (AdresaAktTim.txt, or the file-open dialog)
    void ClearKlient();    // "X": clear the client fields

    // Before the program ends with the editor open: the question about a taken-out timing. False when it
    // could not be put back (the caller may then keep the program running).
    bool settleTakenOutTiming();
    // The program ends with nobody to ask (the session ends): a taken-out timing goes back unchanged,
    // without a question and without the refresh, which the next start runs. False when it could not be
    // put back.
    bool putBackUnasked();
    // Line `line` of the timing list (SeznamprehlKr), for the window's model; all of them, for a small list.
    QString SeznamprehlKrLine(int line) const;
    QStringList SeznamprehlKrLines() const;

    // The taken-out timing, while one is held.
    const std::optional<KlientTiming>& takenOutTiming() const { return takenOut_; }

private:
    class FileHost : public StationFileHost {
    public:
        FileHost(EditorHost& host, Dialogs& dialogs) : host_(host), dialogs_(dialogs) {}
        void casovacSleep() override { host_.filePause(); }
        void showMessage(const QString& text) override {
            if (quiet)
                dialogs_.notice(text);
            else
                dialogs_.message(text);
        }
        // Nobody is there to click a box away (the session ends): messages do not wait.
        bool quiet = false;

    private:
        EditorHost& host_;
        Dialogs& dialogs_;
    };

    // Runs an operation now, or after the running refresh or editor operation.
    void perform(std::function<void()> operation);

    // The operations' work.
    void nastav();
    void nastiData();
    void prepnoutCloud();
    void konec();
    void zapsat();
    void upravit();
    void deleteOne(bool wholeClient);
    void deleteAll();
    void otevrit();
    void timingListClick(int index);
    void NactiDataPrehl();
    void NaplnKlientKr(const KlientTiming& listed);

    // The radio groups: a reaction runs when the selection changes to an item.
    void selectDay(int index);
    void selectRepetition(int index);
    void selectDuration(int index);
    void dayReaction();
    void repetitionReaction();
    void durationReaction();
    void setChoicesFrom(int opak, int delka);

    void clearClient();
    void fillClientFrom(const KlientTiming& entry);
    KlientTiming newTiming(double now) const;
    // The client fields a timing stores fit the code page, or the user chose to save them anyway.
    bool clientFitsCodePage();
    // The timing-list entry of line `line`, as the list shows it.
    std::optional<KlientTiming> listedTiming(int line) const;
    // The slot of the sorted station table that holds the timing the user chose: entry count - line as
    // the list maps it, or, when the file no longer matches the list, the same timing elsewhere; 0 when
    // the timing is not in the file.
    int locate(const ScheduleTable& sorted, int line, const std::optional<KlientTiming>& listed) const;
    bool putBack(const KlientTiming& timing);
    QString describe(const KlientTiming& timing) const;

    QString enteredTimings() const;
    void message(int number);
    QString text(int number) const;
    void checkpoint(const QString& text);

    const Clock& clock_;
    Dialogs& dialogs_;
    RandomSource& random_;
    EditorHost& host_;
    Station& station_;
    DateTimeFormat format_;
    FileHost fileHost_;
    StationFile stationFile_;
    EditorState state_;
    // The list's lines are made as the window shows them, and their texts kept.
    mutable editor::TimingListText listText_;
    QStringList slotTimes_;

    // The working table of the station file and of the overview; the merged timings the list shows and
    // their order (element k: the slot in sorted position k + 1); the merged file as read next, kept apart
    // until it is seen to differ.
    ScheduleTable work_;
    ScheduleTable list_;
    ScheduleTable listNext_;
    std::vector<int> listOrder_;

    std::optional<KlientTiming> takenOut_;
    bool busy_ = false;
    bool preparing_ = false;
    std::deque<std::function<void()>> queued_;
};

}  // namespace orvana
