#include "editor/ScheduleEditor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "clients/ClientFile.h"
#include "core/ClientResults.h"
#include "core/Codes.h"
#include "core/FileError.h"
#include "core/HandOvers.h"
#include "core/Reading.h"
#include "core/ScheduleFile.h"
#include "core/ScopedFlag.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/ValueRules.h"
#include "core/Windows1250.h"
#include "editor/Choices.h"
#include "editor/DayOverview.h"
#include "editor/ScheduleScan.h"
#include "l10n/FileErrorText.h"
#include "l10n/Messages.h"
#include "schedule/ScheduleOrder.h"

namespace orvana {

namespace {

constexpr int kNoClientMessage = 2044;
constexpr int kOutOfMemoryMessage = 2045;
constexpr int kSureToDeleteMessage = 2040;
constexpr int kTherapyRunsMessage = 2085;
constexpr int kSelectTimeMessage = 2086;
constexpr int kSelectDeletedMessage = 2087;
constexpr int kSelectChangedMessage = 2088;
constexpr int kSaveAgainMessage = 2089;
constexpr int kDays = 31;

const QString kKon1 = QStringLiteral("Kon1 Uloz Copy do X");
const QString kKon2 = QStringLiteral("Kon2 Uloz Delte N");
const QString kKon3 = QStringLiteral("Kon3 Uloz Vytvor N");
const QString kKon4 = QStringLiteral("Kon4 Vytvor K");
const QString kPC = QStringLiteral("PC");
const QString kCloud = QStringLiteral("Cloud");

// The run-length ranges drawn from the client's total.
struct RunLengthRange {
    int first;
    int last;
};
constexpr RunLengthRange kLowTotal{261, 297};
constexpr RunLengthRange kMiddleTotal{309, 361};
constexpr RunLengthRange kHighTotal{345, 417};

bool sameClient(const KlientTiming& a, const KlientTiming& b) {
    return a.pp.sameAs(b.pp) && a.jj.sameAs(b.jj) && a.dnr.sameAs(b.dnr);
}

// Refreshes wait while the entered-timings file is read, changed and replaced; the one that fell due
// meanwhile runs on release.
class RefreshHold {
public:
    explicit RefreshHold(Station& station) : station_(station) { station_.holdRefreshes(); }
    ~RefreshHold() {
        if (held_) {
            // Unwinding from a failed file operation: the refresh that waited goes on, and an error of its
            // own is
            // not to hide the one being reported.
            try {
                station_.releaseRefreshes();
            } catch (...) {
            }
        }
    }
    void release() {
        held_ = false;
        station_.releaseRefreshes();
    }
    RefreshHold(const RefreshHold&) = delete;
    RefreshHold& operator=(const RefreshHold&) = delete;

private:
    Station& station_;
    bool held_ = true;
};

// A button hidden while its operation runs is shown again however the operation ends.
class ShownAgain {
public:
    explicit ShownAgain(bool& visible) : visible_(visible), was_(visible) { visible_ = false; }
    ~ShownAgain() { visible_ = was_; }
    ShownAgain(const ShownAgain&) = delete;
    ShownAgain& operator=(const ShownAgain&) = delete;

private:
    bool& visible_;
    bool was_;
};

}  // namespace

ScheduleEditor::ScheduleEditor(const Clock& clock, Dialogs& dialogs, RandomSource& random, EditorHost& host,
                               Station& station, DateTimeFormat format)
    : clock_(clock),
      dialogs_(dialogs),
      random_(random),
      host_(host),
      station_(station),
      format_(format),
      fileHost_(host, dialogs),
      stationFile_(clock, fileHost_),
      listText_(format),
      slotTimes_(editor::slotTimes(format)) {
    list_.setCount(0);
}

// --- running operations ---

void ScheduleEditor::perform(std::function<void()> operation) {
    // Inside a refresh's pause the refresh cannot be waited for: the operation comes back after it.
    if (station_.NaCtiDataBusy()) {
        station_.runWhenRefreshed(
            [this, operation] { host_.runGuarded([this, operation] { perform(operation); }); });
        return;
    }
    if (busy_) {
        queued_.push_back(std::move(operation));
        return;
    }
    state_.focus = EditorState::Focus::Unchanged;
    try {
        ScopedFlag mark(busy_);
        operation();
    } catch (...) {
        queued_.clear();
        host_.showState();
        throw;
    }
    host_.showState();
    while (!queued_.empty() && !busy_) {
        std::function<void()> next = std::move(queued_.front());
        queued_.pop_front();
        perform(std::move(next));
    }
}

void ScheduleEditor::Nastav() {
    perform([this] { nastav(); });
}
void ScheduleEditor::NastiData() {
    perform([this] { nastiData(); });
}
void ScheduleEditor::PrepnoutCloud() {
    perform([this] { prepnoutCloud(); });
}
void ScheduleEditor::Konec() {
    perform([this] { konec(); });
}
void ScheduleEditor::DnyPozaddClick(int index) {
    perform([this, index] { selectDay(index); });
}
void ScheduleEditor::TKazdydenClick(int index) {
    selectRepetition(index);
    host_.showState();
}
void ScheduleEditor::DelkaDokudClick(int index) {
    selectDuration(index);
    host_.showState();
}
void ScheduleEditor::SeznamprehledClick(int index) {
    state_.Seznamprehled.itemIndex = index;
    state_.PozDatHod = index + state_.PcUmazlych;
}
void ScheduleEditor::SeznamprehlKrClick(int index) {
    perform([this, index] { timingListClick(index); });
}
void ScheduleEditor::Zapsat() {
    perform([this] { zapsat(); });
}
void ScheduleEditor::Upravit() {
    perform([this] { upravit(); });
}
void ScheduleEditor::DeleteKr1() {
    perform([this] { deleteOne(false); });
}
void ScheduleEditor::DeleteKomplKl() {
    perform([this] { deleteOne(true); });
}
void ScheduleEditor::DeleteAll() {
    perform([this] { deleteAll(); });
}
void ScheduleEditor::Otevrit() {
    perform([this] { otevrit(); });
}
void ScheduleEditor::ClearKlient() {
    perform([this] {
        if (settleTakenOutTiming()) clearClient();
    });
}

void ScheduleEditor::ZkouskaEMail() {
    {
        ShownAgain shown(state_.ZkouskaEMailVisible);
        host_.showState();
        const QString& email = state_.Email;
        if (mailAddressQualifies(email)) station_.ZkouskaEMail(email);
    }
    host_.showState();
}

// --- helpers ---

QString ScheduleEditor::enteredTimings() const {
    return files::enteredTimings(station_.AdrSmerP(), station_.PCStanice());
}

QString ScheduleEditor::text(int number) const { return FATisk(number, settings.language); }

void ScheduleEditor::message(int number) { fileHost_.showMessage(text(number)); }

void ScheduleEditor::checkpoint(const QString& checkpointText) {
    if (fileExists(files::dataPath(files::kCKontrol))) fileHost_.showMessage(checkpointText);
}

// --- opening, refreshing, closing ---

void ScheduleEditor::nastav() {
    EditorState& s = state_;
    s.darkColor = settings.darkColor;

    const bool cloudSwitch = orvana::Settings::on(orvana::Settings::kCloudPC);
    const bool cloud = cloudSwitch && station_.CloudPC();
    s.PrepnoutCloudVisible = cloudSwitch;
    s.PrepnoutCloudCaption = cloud ? kCloud : kPC;
    s.UpravitEnabled = s.DeleteKr1Enabled = s.DeleteKomplKlEnabled = !cloud;

    s.ZkouskaEMailVisible = orvana::Settings::on(orvana::Settings::kEmaTim);
    s.PozDatHodminulKr = -2;

    // The day choice: today and the next 30 days. The overview is built once, at the end.
    const double now = clock_.now();
    s.DnyPozadd = {};
    s.PcUmazlych = 0;
    for (int d = 0; d < kDays; ++d)
        s.DnyPozadd.items.append(format_.dateText(now + d) + QLatin1Char(' ') +
                                 Denvtydnu(weekdayNumber(now + d), settings.language));
    {
        ScopedFlag preparing(preparing_);
        selectDay(0);
    }

    s.TKazdyden = {editor::repetitionItems(settings.language), -1};
    selectRepetition(0);
    s.DelkaDokudPlus = 0;
    s.DelkaDokud = {};

    s.SeznamprehledEnabled = true;
    s.Seznamprehled = {};
    s.SeznamprehledNONE.clear();
    s.NovyVisible = orvana::Settings::on(orvana::Settings::kTTimingSec);

    nastiData();
    s.focus = EditorState::Focus::Otevrit;
}

void ScheduleEditor::nastiData() {
    EditorState& s = state_;
    // Editor operations never start inside a refresh (perform), so this one runs to its end here.
    station_.NaCtiData();

    s.PozDnyzobr = s.DnyPozadd.itemIndex;
    const double now = clock_.now();
    s.SeznamprehledNONE = editor::emptyDayLines(now, s.PozDnyzobr, slotTimes_);
    const QString schedule = files::stationSchedule(station_.PCStanice());
    if (fileExists(schedule)) {
        // The station schedule's runs of the chosen day, from its last entry to its first.
        const double day = std::trunc(now + s.PozDnyzobr);
        editor::ScheduleScan(schedule).forEachFromLast(
            [&](const KlientTiming& run) { editor::addRunOfDay(s.SeznamprehledNONE, run, day); });
    }
    checkpoint(kKon4);

    s.Seznamprehled = {editor::visibleDayLines(s.SeznamprehledNONE, s.PcUmazlych), -1};
    ++s.SeznamprehledFills;
    NactiDataPrehl();
    s.focus = EditorState::Focus::Window;
    host_.showState();
}

// The list is rebuilt only when the merged file holds other timings than it showed: a day click after a
// refresh that changed nothing reads the file and compares it, and sorts nothing.
void ScheduleEditor::NactiDataPrehl() {
    EditorState& s = state_;
    s.SeznamprehlKr.itemIndex = -1;
    const QString merged = files::privatePath(files::kMergedTimings);
    if (!fileExists(merged)) {
        if (!listOrder_.empty()) {
            listOrder_.clear();
            list_.setCount(0);
            ++s.SeznamprehlKr.revision;
        }
        s.SeznamprehlKr.count = 0;
        return;
    }
    {
        editor::ScheduleScan scan(merged);
        s.Pocetzazn = QString::number(scan.count());
        if (static_cast<int>(listOrder_.size()) == list_.count() && scan.holds(list_)) return;
    }
    readScheduleFileInto(merged, listNext_);
    s.Pocetzazn = QString::number(listNext_.count());
    std::swap(list_, listNext_);
    listOrder_ = editor::surnameOrder(list_);
    s.SeznamprehlKr.count = static_cast<int>(listOrder_.size());
    ++s.SeznamprehlKr.revision;
}

QString ScheduleEditor::SeznamprehlKrLine(int line) const {
    const std::optional<KlientTiming> entry = listedTiming(line);
    return entry ? listText_.line(*entry) : QString();
}

QStringList ScheduleEditor::SeznamprehlKrLines() const { return listText_.lines(list_, listOrder_); }

void ScheduleEditor::prepnoutCloud() {
    EditorState& s = state_;
    ShownAgain shown(s.PrepnoutCloudVisible);
    host_.showState();
    const bool toCloud = s.PrepnoutCloudCaption == kPC;
    s.PrepnoutCloudCaption = toCloud ? kCloud : kPC;
    station_.setCloudPC(toCloud);
    s.UpravitEnabled = s.DeleteKr1Enabled = s.DeleteKomplKlEnabled = !toCloud;
    nastiData();
}

void ScheduleEditor::konec() {
    if (!settleTakenOutTiming()) return;
    station_.setCloudPC(orvana::Settings::on(orvana::Settings::kCloudPC));
    host_.closeEditor();
}

// --- the radio groups ---

void ScheduleEditor::selectDay(int index) {
    ChoiceState& day = state_.DnyPozadd;
    if (index == day.itemIndex || index < 0 || index >= day.items.size()) return;
    day.itemIndex = index;
    dayReaction();
}

void ScheduleEditor::selectRepetition(int index) {
    ChoiceState& repetition = state_.TKazdyden;
    if (index == repetition.itemIndex || index < 0 || index >= repetition.items.size()) return;
    repetition.itemIndex = index;
    repetitionReaction();
}

void ScheduleEditor::selectDuration(int index) {
    ChoiceState& duration = state_.DelkaDokud;
    if (index == duration.itemIndex) return;
    if (index < 0) {
        duration.itemIndex = -1;  // clearing the selection runs nothing
        return;
    }
    if (index >= duration.items.size()) return;
    duration.itemIndex = index;
    durationReaction();
}

void ScheduleEditor::dayReaction() {
    EditorState& s = state_;
    s.SeznamprehledVisible = false;
    host_.showState();
    s.PozDnyzobr = s.DnyPozadd.itemIndex;
    s.DnyzobrazPopis = QString(8, QLatin1Char(' ')) + format_.dateText(clock_.now() + s.PozDnyzobr);
    host_.CasovacSleep();
    if (!preparing_) nastiData();
    s.SeznamprehledVisible = true;
}

void ScheduleEditor::repetitionReaction() {
    EditorState& s = state_;
    selectDuration(0);
    s.DelkaDokudPlus = 0;
    s.DelkaDokud = {};
    const int opak = s.TKazdyden.itemIndex;
    const bool timXXL = orvana::Settings::on(orvana::Settings::kTimXXL);
    if (timXXL || opak > 0) {
        const editor::OfferedDurations offered = editor::offeredDurations(opak, timXXL);
        s.DelkaDokudPlus = offered.DelkaDokudPlus;
        s.DelkaDokud.items = editor::durationItems(offered, settings.language);
        selectDuration(0);
    }
    if (opak == 0) s.timedelka = 0;
}

void ScheduleEditor::durationReaction() {
    EditorState& s = state_;
    s.timedelka = s.TKazdyden.itemIndex == 0 ? 0 : s.DelkaDokud.itemIndex + s.DelkaDokudPlus;
}

// The choices of a stored timing: its repetition, then its duration among those offered; an index past
// the last item takes the last, one below the first leaves no duration chosen.
void ScheduleEditor::setChoicesFrom(int opak, int delka) {
    selectRepetition(std::clamp(opak, 0, static_cast<int>(state_.TKazdyden.items.size()) - 1));
    const int index = delka - state_.DelkaDokudPlus;
    const int last = static_cast<int>(state_.DelkaDokud.items.size()) - 1;
    selectDuration(index < 0 ? -1 : std::min(index, last));
}

// --- client fields ---

void ScheduleEditor::clearClient() {
    EditorState& s = state_;
    s.Prijmeni.clear();
    s.Jmeno.clear();
    s.Datum_Naroz.clear();
    s.Telefon.clear();
    s.Email.clear();
    s.adresaAktTE.clear();
    s.poznTE.clear();
    s.PozDatHodminulKr = -2;
}

void ScheduleEditor::fillClientFrom(const KlientTiming& entry) {
    EditorState& s = state_;
    clearClient();
    s.Prijmeni = entry.pp.text();
    s.Jmeno = entry.jj.text();
    s.Datum_Naroz = entry.dnr.text();
    s.Telefon = entry.phone.text();
    s.Email = entry.email.text();
    s.adresaAktTE = entry.adresaAkt.text();
    s.poznTE = entry.pozn.text();
}

// --- the timing list ---

std::optional<KlientTiming> ScheduleEditor::listedTiming(int line) const {
    const int count = static_cast<int>(listOrder_.size());
    if (line < 0 || line >= count) return std::nullopt;
    return list_[listOrder_[static_cast<size_t>(count - 1 - line)]];
}

void ScheduleEditor::timingListClick(int index) {
    EditorState& s = state_;
    s.SeznamprehlKr.itemIndex = index;
    s.PozDatHodKr = index;
    const std::optional<KlientTiming> listed = listedTiming(index);
    if (index == s.PozDatHodminulKr) {
        if (!settleTakenOutTiming()) return;
        clearClient();
    } else {
        s.PozDatHodminulKr = index;
    }
    if (s.Prijmeni.isEmpty() && listed) NaplnKlientKr(*listed);
}

// The client of the line as the list shows it: the merged file is not read again, so the fields hold the
// client the user clicked even when a refresh has changed the file since the list was built.
void ScheduleEditor::NaplnKlientKr(const KlientTiming& listed) {
    if (!settleTakenOutTiming()) return;
    fillClientFrom(listed);
    setChoicesFrom(listed.opak, listed.delka);
}

int ScheduleEditor::locate(const ScheduleTable& sorted, int line,
                           const std::optional<KlientTiming>& listed) const {
    const int count = sorted.count();
    const int e = count - line;
    const bool inTable = e >= 1 && e <= count;
    if (!listed) return inTable ? e : 0;
    if (inTable && sameTiming(sorted[e], *listed)) return e;
    // The file and the list differ (a timing that ended while Play held it in the merged file): the same
    // timing elsewhere, or none.
    for (int i = 1; i <= count; ++i)
        if (sameTiming(sorted[i], *listed)) return i;
    return 0;
}

// --- saving and changing ---

KlientTiming ScheduleEditor::newTiming(double now) const {
    const EditorState& s = state_;
    KlientTiming entry;
    std::memset(&entry, 0, sizeof entry);
    entry.pp.setText(s.Prijmeni.left(40));
    entry.jj.setText(s.Jmeno.left(40));
    entry.dnr.setText(s.Datum_Naroz.left(40));
    entry.phone.setText(s.Telefon.left(40));
    entry.email.setText(s.Email.left(40));
    entry.adresaAkt.setText(s.adresaAktTE.left(60));
    entry.pozn.setText(s.poznTE.left(60));
    entry.POZDAT = std::trunc(now) + s.PozDatHod * (1.0 / editor::kSlotsPerDay) + s.PozDnyzobr;
    entry.opak = s.TKazdyden.itemIndex;
    entry.delka = s.timedelka;
    entry.pom = s.timecaktt;
    entry.zal = 0;
    return entry;
}

bool ScheduleEditor::clientFitsCodePage() {
    const EditorState& s = state_;
    for (const QString* field :
         {&s.Prijmeni, &s.Jmeno, &s.Datum_Naroz, &s.Telefon, &s.Email, &s.adresaAktTE, &s.poznTE}) {
        const QString missing = Windows1250::missingCharacters(*field);
        if (!missing.isEmpty() &&
            !dialogs_.confirm(text(kCodePageQuestion).arg(*field, missing), DefaultAnswer::No))
            return false;
    }
    return true;
}

void ScheduleEditor::zapsat() {
    EditorState& s = state_;
    s.PreplPamet = false;
    if (station_.JeTiming()) return message(kTherapyRunsMessage);
    if (s.Prijmeni.isEmpty()) return message(kNoClientMessage);
    s.PozDnyzobr = s.DnyPozadd.itemIndex;
    s.PozDatHodPmat = s.Seznamprehled.itemIndex;
    s.PozDatHod = s.PozDatHodPmat + s.PcUmazlych;
    if (s.PozDatHod < 0) return;
    // The slot is checked, and the timing stored, at this moment's day: a save that waits past midnight
    // still goes to the day and slot the user saw.
    const double now = clock_.now();
    if (s.PozDnyzobr <= 0 && std::trunc(now) + s.PozDatHod / double(editor::kSlotsPerDay) <= now)
        return message(kSelectTimeMessage);
    // A text the timing file cannot hold would come back as question marks: the user decides first.
    if (!clientFitsCodePage()) return;

    {
        ShownAgain shown(s.ZapsatVisible);
        host_.showState();
        bool written = false;
        {
            RefreshHold hold(station_);
            if (stationFile_.ReadStationFile(enteredTimings(), stationfile::kZapsat, work_)) {
                checkpoint(kKon1);
                if (work_.count() >= kFullTable) {
                    s.PreplPamet = true;
                } else {
                    const int count = work_.count() + 1;
                    work_[count] = newTiming(now);
                    work_.setCount(count);
                    checkpoint(kKon2);
                    const StationReplaced replaced =
                        stationFile_.ReplaceStationFile(enteredTimings(), stationfile::kZapsat, work_);
                    checkpoint(kKon3);
                    // Saved again: a taken-out timing has found its new place.
                    if (replaced != StationReplaced::LeftAsItWas) takenOut_.reset();
                    written = true;
                }
            }
            hold.release();
        }
        if (written) nastiData();
        host_.CasovacSleep();
    }
    s.holdsTakenOutTiming = takenOut_.has_value();
    if (s.PozDatHodPmat >= 0 && s.PozDatHodPmat < s.Seznamprehled.items.size())
        s.Seznamprehled.itemIndex = s.PozDatHodPmat;
    // The next timing of the same client usually differs only in its slot.
    s.focus = EditorState::Focus::Seznamprehled;
    host_.showState();
    if (s.PreplPamet) message(kOutOfMemoryMessage);
}

void ScheduleEditor::upravit() {
    EditorState& s = state_;
    s.PozDatHodKr = s.SeznamprehlKr.itemIndex;
    if (station_.JeTiming()) return message(kTherapyRunsMessage);
    if (s.PozDatHodKr < 0) return message(kSelectChangedMessage);
    const std::optional<KlientTiming> listed = listedTiming(s.PozDatHodKr);
    const int line = s.PozDatHodKr;
    // Taking out another timing would lose the one taken out before.
    if (!settleTakenOutTiming()) return;

    bool found = false;
    {
        RefreshHold hold(station_);
        if (!stationFile_.ReadStationFile(enteredTimings(), stationfile::kUpravit, work_))
            return hold.release();
        editor::SeradABC(work_);
        const int e = locate(work_, line, listed);
        if (e > 0) {
            found = true;
            const KlientTiming taken = work_[e];
            fillClientFrom(taken);
            setChoicesFrom(taken.opak, taken.delka);
            work_[e].clear();
            const StationReplaced replaced =
                stationFile_.ReplaceStationFile(enteredTimings(), stationfile::kUpravit, work_);
            // Held until it is saved again; a file left as it was still holds it.
            if (replaced != StationReplaced::LeftAsItWas) takenOut_ = taken;
        }
        hold.release();
    }
    s.holdsTakenOutTiming = takenOut_.has_value();
    nastiData();
    if (!found) return message(kTimingGoneMessage);
    message(kSaveAgainMessage);
    s.focus = EditorState::Focus::Seznamprehled;
}

// --- deleting ---

void ScheduleEditor::deleteOne(bool wholeClient) {
    EditorState& s = state_;
    s.PozDatHodKr = s.SeznamprehlKr.itemIndex;
    if (station_.JeTiming()) return message(kTherapyRunsMessage);
    if (s.PozDatHodKr < 0) return message(kSelectDeletedMessage);
    const std::optional<KlientTiming> listed = listedTiming(s.PozDatHodKr);
    const int line = s.PozDatHodKr;
    if (!dialogs_.confirm(text(kSureToDeleteMessage))) return;

    const StationFileTexts& texts = wholeClient ? stationfile::kDeleteKomplKl : stationfile::kDeleteKr1;
    bool found = false;
    {
        RefreshHold hold(station_);
        if (!stationFile_.ReadStationFile(enteredTimings(), texts, work_)) return hold.release();
        editor::SeradABC(work_);
        const int e = locate(work_, line, listed);
        // The client of the chosen timing, as the file holds it or else as the list shows it.
        std::optional<KlientTiming> reference;
        if (e > 0)
            reference = work_[e];
        else if (wholeClient)
            reference = listed;
        if (reference) {
            found = true;
            if (wholeClient) {
                for (int i = 1; i <= work_.count(); ++i)
                    if (sameClient(work_[i], *reference)) work_[i].clear();
            } else {
                work_[e].clear();
            }
            stationFile_.ReplaceStationFile(enteredTimings(), texts, work_);
        }
        hold.release();
    }
    nastiData();
    if (!found) message(kTimingGoneMessage);
}

void ScheduleEditor::deleteAll() {
    if (!dialogs_.confirm(text(kSureToDeleteMessage))) return;
    {
        RefreshHold hold(station_);
        work_.clear();
        const StationReplaced replaced =
            stationFile_.ReplaceStationFile(enteredTimings(), stationfile::kDeleteAll, work_);
        // The user deleted every timing: one taken out for a change goes with them, and is not offered back.
        if (replaced != StationReplaced::LeftAsItWas) takenOut_.reset();
        writeScheduleFile(files::stationSchedule(station_.PCStanice()), work_);
        hold.release();
    }
    state_.holdsTakenOutTiming = takenOut_.has_value();
    nastiData();
}

// --- the client choice ---

void ScheduleEditor::otevrit() {
    EditorState& s = state_;
    // A client not opened leaves the user at Open; an opened one goes on with the choice of the day.
    s.focus = EditorState::Focus::Otevrit;
    ShownAgain shown(s.OtevritVisible);
    host_.showState();

    QString chosen;
    const QString handOver = clientHandOverFile();
    if (fileExists(handOver)) {
        // The client card has just saved this client. The hand-over names a client file on a drive or a
        // share; anything else did not come from the card and is not opened.
        try {
            const QString line = readClientHandOver();
            if (!line.isEmpty()) chosen = requireStoredPath(handOver, line);
        } catch (const FileError& error) {
            deleteFile(handOver);
            dialogs_.message(fileNotUsedText(error, settings.language));
            return;
        }
        host_.TimerSouborAll();
    } else {
        chosen = dialogs_.openFile(station_.PRSAdresaDBZ(), QStringLiteral("*.txt"));
    }
    deleteFile(handOver);
    if (chosen.isEmpty()) return;

    // Both files are read before anything changes: one that cannot be read leaves the editor as it was.
    ClientFile client;
    try {
        client = readClientFile(chosen);
    } catch (const FileError& error) {
        dialogs_.message(text(kClientFileUnreadable).arg(chosen, fileErrorReason(error, settings.language)));
        return;
    }
    const QString results = clientResultsPath(client.SoubAdrdat);
    std::optional<double> total;
    if (fileExists(results)) {
        try {
            total = clientTotal(*readClientResults(results));
        } catch (const FileError& error) {
            dialogs_.message(
                text(kResultsFileUnreadable).arg(results, fileErrorReason(error, settings.language)));
            return;
        }
    }
    // Opening another client would lose a timing taken out for the present one.
    if (!settleTakenOutTiming()) return;

    clearClient();
    const ClientCardFields& fields = client.fields;
    s.Prijmeni = fields.Prijmeni;
    s.Jmeno = fields.Jmeno;
    if (!fields.JmenoFix.isEmpty()) s.Jmeno += QLatin1Char(' ') + fields.JmenoFix;
    s.Datum_Naroz = client.birthDate;
    s.adresaAktTE = client.AdresaAkt;
    s.poznTE = client.PodadrJm;
    s.Telefon = fields.Telefon;
    s.Email = fields.Email;
    s.AdresaAkt = s.adresaAktTE;
    s.PodadrJm = s.poznTE;
    s.ExportFr = client.ExportFr;
    s.SoubAdrdat = client.SoubAdrdat;

    if (!orvana::Settings::on(orvana::Settings::kPocNulOpak)) {
        s.DelkaDokud.itemIndex = -1;
        selectRepetition(0);
    }
    s.PozDatHodminulKr = -2;

    // The client's total, rounded half to even, chooses the range of the run length.
    RunLengthRange range = kHighTotal;
    if (total) {
        const double rounded = std::nearbyint(*total);
        if (rounded < 60)
            range = kLowTotal;
        else if (rounded <= 100)
            range = kMiddleTotal;
    }
    s.timecaktt = range.first + random_.random(range.last - range.first + 1);
    s.focus = EditorState::Focus::DnyPozadd;
}

// --- the taken-out timing ---

QString ScheduleEditor::describe(const KlientTiming& timing) const {
    return timing.pp.text() + QLatin1Char(' ') + timing.jj.text() + QStringLiteral(", ") +
           BezSec(format_.dateTimeText(timing.POZDAT));
}

bool ScheduleEditor::settleTakenOutTiming() {
    if (!takenOut_) return true;
    const KlientTiming timing = *takenOut_;
    // Enter puts it back: the answer that loses nothing.
    if (!dialogs_.confirm(text(kPutBackMessage).arg(describe(timing)), DefaultAnswer::Yes)) {
        takenOut_.reset();
        state_.holdsTakenOutTiming = false;
        return true;
    }
    const bool back = putBack(timing);
    if (back) takenOut_.reset();
    state_.holdsTakenOutTiming = takenOut_.has_value();
    nastiData();
    return back;
}

bool ScheduleEditor::putBackUnasked() {
    if (!takenOut_) return true;
    const ScopedFlag quiet(fileHost_.quiet);
    if (putBack(*takenOut_)) takenOut_.reset();
    state_.holdsTakenOutTiming = takenOut_.has_value();
    return !takenOut_;
}

// The timing goes back into the file as it was taken out, as a save would add it.
bool ScheduleEditor::putBack(const KlientTiming& timing) {
    RefreshHold hold(station_);
    bool back = false;
    if (stationFile_.ReadStationFile(enteredTimings(), stationfile::kZapsat, work_)) {
        if (work_.count() >= kFullTable) {
            message(kOutOfMemoryMessage);
        } else {
            const int count = work_.count() + 1;
            work_[count] = timing;
            work_.setCount(count);
            back = stationFile_.ReplaceStationFile(enteredTimings(), stationfile::kZapsat, work_) !=
                   StationReplaced::LeftAsItWas;
        }
    }
    hold.release();
    return back;
}

}  // namespace orvana
