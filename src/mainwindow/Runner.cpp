#include "mainwindow/Runner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/AppLifetime.h"
#include "core/FileError.h"
#include "core/HandOvers.h"
#include "core/Reading.h"
#include "core/ScheduleFile.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/ValueRules.h"
#include "l10n/FileErrorText.h"
#include "mainwindow/EmailHandoff.h"
#include "mainwindow/PlayLogic.h"
#include "mainwindow/Protocols.h"
#include "mainwindow/ScheduleAtStart.h"
#include "mainwindow/StationNumberChoice.h"
#include "schedule/ScheduleOrder.h"

namespace orvana {

namespace {

bool secondaryStation() { return Settings::on(Settings::kTTimingSec); }

}  // namespace

QString Runner::storedStationNumber() {
    // A number file that cannot be read is no number: the station is asked for one, as without the file.
    return stationNumberFromLine(Settings::storedLine(Settings::kTTNrPC).value_or(QString()));
}

Runner::Runner(ProgramServices s, RunnerHost& host)
    : services(std::move(s)), chain(*services.clock, *this), host_(host) {}

// --- pauses ---

void Runner::CasovacSleep() {
    host_.restoreWindow();
    services.pump->pause(services.values->shortPauseMs());
    host_.restoreWindow();
}

void Runner::CekaniNaTimgTl() {
    host_.restoreWindow();
    services.pump->pause(services.values->pollPauseMs());
    host_.restoreWindow();
}

void Runner::TimerSouborAll() { CekaniNaTimgTl(); }

void Runner::processEventsAndRestore() {
    services.pump->processEvents();
    host_.restoreWindow();
}

// --- start-up ---

StartUpLook Runner::readLook() {
    StartUpLook look;
    const ProgramValues& values = *services.values;
    look.scaleWindows = values.smallerWindows;
    look.secondary = secondaryStation();
    // A value outside 0..4 is kept: every message then reads "?????????", as in the other windows.
    Languagem = takeSetting(Settings::kLanguage, values.language);
    const Settings::FontSizes& sizes = values.fontSizes;
    takeSetting(Settings::kFontScale, sizes.stored);
    ScaleFontTXT = sizes.main;
    ScaleFontTXTSec = sizes.secondary;
    return look;
}

void Runner::prepareFiles() {
    using namespace files;
    // Leftovers and folders.
    deleteLeftClientHandOver();
    createFolder(kDataFolderNoSlash);
    createFolder(kPrivateFolderNoSlash);
    createFolder(kPrSumFolder);

    // A setting's line that cannot be read is told and treated as missing.
    // A folder setting that names neither a drive nor a network share is refused, and the user told.
    const auto refusedFolder = [this](const QString& settingFile, const QString& line, const QString& used) {
        showMessage(FATisk(startup::kRefusedFolderMessage, Languagem)
                        .arg(settingFile, quotedForMessage(line.trimmed()), used));
    };
    const auto refusedFile = [this](const FileError& error) {
        showMessage(fileNotUsedText(error, Languagem));
    };

    // The client database folder, used as written.
    const std::optional<QString> clientDatabaseLine = Settings::storedLine(Settings::kCestaDBZ, refusedFile);
    const QString clientDatabase = clientDatabaseLine.value_or(QString());
    const bool clientDatabaseRefused = startup::folderSetting(clientDatabase, QString()).refused;
    if (clientDatabaseLine && !clientDatabaseRefused && !clientDatabase.trimmed().isEmpty()) {
        PRSAdresaDBZ_ = clientDatabase;
    } else {
        PRSAdresaDBZ_ = kDefaultClientDatabase;
        createFolder(kDefaultClientDatabase);
    }
    if (clientDatabaseRefused) refusedFolder(privatePath(kCestaDBZ), clientDatabase, PRSAdresaDBZ_);

    // The running-program marker: a marker left from before means the program is running or crashed.
    if (Settings::on(Settings::kRunOVXCheck) && Settings::on(Settings::kRunOVXim))
        host_.askAlreadyRunningLater();
    Settings::set(Settings::kRunOVXim, true);

    // Pauses: read with the program's values, told here when damaged.
    takeSetting(Settings::kSlower1, services.values->slower1);
    takeSetting(Settings::kSlower2, services.values->slower2AtStartUp);
    TimerSouborAll();

    JeTiming_ = false;
    Z_Timer = false;
    sekanec = false;
    RefreshNacti = false;

    // Station role: a secondary station works in cloud mode.
    const bool secondary = secondaryStation();
    if (secondary) Settings::set(Settings::kCloudPC, true);
    CloudPC_ = Settings::on(Settings::kCloudPC);

    // Run log and switches.
    TimingDataMemo.clear();
    if (!fileExists(dataPath(kRunLog))) writeWholeFile(dataPath(kRunLog), QByteArray());
    SaveDataTimer = Settings::on(Settings::kDaSTmr);
    deleteLeftMailWishes();

    // Timing folder.
    if (const std::optional<QString> timingLine = Settings::storedLine(Settings::kCestaTime, refusedFile)) {
        const QString line = *timingLine;
        TimerSouborAll();
        const startup::FolderSetting timing = startup::folderSetting(line, kPrivateFolder);
        AdrSmerP_ = timing.folder;
        if (timing.refused) refusedFolder(privatePath(kCestaTime), line, AdrSmerP_);
    } else {
        AdrSmerP_ = kPrivateFolder;
    }
    // The protocol folder is told here too, once; the protocol writers keep to the default folder
    // without a word at every run.
    if (const std::optional<QString> protocolLine = Settings::storedLine(Settings::kCestaEx, refusedFile)) {
        const QString line = *protocolLine;
        if (startup::folderSetting(line, QString()).refused)
            refusedFolder(privatePath(kCestaEx), line, kDefaultProtocolFolder + QLatin1Char('\\'));
    }

    // Station number.
    if (!secondary) {
        PCStanice_ = QStringLiteral("0");
        deleteFile(privatePath(kTTNrPC));
    } else if (const QString number = storedStationNumber(); !number.isEmpty()) {
        PCStanice_ = number;
        StationNumberChoice::removePlaceholderStation(AdrSmerP_);
    } else {
        // No number file, or one that names no station 1..9: the chooser asks.
        PCStanice_ = kPlaceholderStation;
        host_.askStationNumberLater();
    }

    // A schedule of the older format becomes this station's entered timings.
    const QString entered = enteredTimings(AdrSmerP_, PCStanice_);
    const QString oldFormat = AdrSmerP_ + kOldFormatTimings;
    if (fileExists(oldFormat))
        startup::convertOlderFormat(
            oldFormat, entered, KlientSzn, services.clock->now(), Languagem, [this] { CasovacSleep(); },
            [this](const QString& text) { showMessage(text); });

    processEventsAndRestore();

    // Schedule files; runs that fell due while the program was not running are logged.
    const QString schedule = stationSchedule(PCStanice_);
    if (fileExists(entered)) {
        if (fileExists(schedule)) lostRunPass(schedule);
    } else {
        KlientSzn.clear();
        deleteFile(entered);
        writeScheduleFile(schedule, KlientSzn);
        writeScheduleFile(entered, KlientSzn);
        protocols::waitForFile(entered, [this] { CasovacSleep(); });
    }
}

// A damaged station schedule holds no runs to log; the first refresh rebuilds it. The log is written
// first and the lost-run protocols only then, so that what they say ("in the lost data") is so. A log that
// cannot be written (a full disk) does not stop start-up: the runs stay in the station schedule, and the
// refreshes log them once it can be written.
void Runner::lostRunPass(const QString& schedule) {
    if (!startup::readScheduleForLostRuns(schedule, KlientSzn, services.clock->now(), Languagem,
                                          [this](const QString& text) { showMessage(text); }))
        return;
    const double now = services.clock->now();
    std::vector<KlientTiming> due;
    std::vector<int> dueSlots;
    for (int i = std::clamp(KlientSzn.count(), 0, ScheduleTable::kSlots); i >= 1; --i) {
        if (!(KlientSzn[i].POZDAT <= now)) continue;  // a later run, or no time at all
        due.push_back(KlientSzn[i]);
        dueSlots.push_back(i);
    }
    if (!writeLostRunLog(due)) return;
    // The refreshes take these out of the schedule without logging them again.
    lostRunsLoggedUntil = now;
    if (!Settings::on(Settings::kProtokolSUMA)) return;
    for (const int slot : dueSlots) {
        const KlientTiming& run = KlientSzn[slot];
        prenoscislo = slot;
        PRSAdresaProtAktt = run.adresaAkt.text();
        PRSAdresaProtDirPod = run.pozn.text();
        ProcolSUMprintZtrata();
    }
}

// --- refresh ---

void Runner::NaCtiData() {
    // However the refresh ends, what waited for it goes on after it.
    struct AfterRefresh {
        Runner& runner;
        ~AfterRefresh() { runner.scheduleWhenRefreshed(); }
    } after{*this};
    refreshGate.run([this] {
        RefreshNacti = true;
        pocitadlo = 0;
        Refreshsh = takeSetting(Settings::kRefresh, Settings::refreshCode());

        chain.settings.station = PCStanice_;
        chain.settings.timingFolder = AdrSmerP_;
        chain.settings.cloud = CloudPC_;
        chain.settings.prepisShodne = host_.prepisShodne();
        chain.settings.language = Languagem;
        chain.settings.performsRuns = !secondaryStation();
        chain.settings.keepEveryDueRun = loopPerforming;
        chain.settings.lostRunsLoggedUntil = lostRunsLoggedUntil;
        try {
            chain.run();
        } catch (...) {
            finishLostRuns(chain.takeLostRuns());
            throw;
        }
        finishLostRuns(chain.takeLostRuns());
        // The station schedule is written without the runs logged on the way.
        loggedLostRuns_.clear();
        CasovacSleep();

        host_.clearRuns();
        const QString schedule = files::stationSchedule(PCStanice_);
        // The chain knows what the file holds when it wrote or found it so and nothing touched it since.
        if (!chain.knownStationSchedule(KlientSzn)) {
            if (fileExists(schedule))
                readScheduleFile(schedule, KlientSzn);
            else
                showMessage(QStringLiteral("Error K 1"));
        }
        pcE = std::clamp(KlientSzn.count(), 0, ScheduleTable::kSlots);
        listRuns(KlientSzn, pcE, ListTime::Rounded);

        host_.restoreWindow();
        services.pump->processEvents();
    });
}

void Runner::releaseRefreshes() {
    if (refreshGate.release()) NaCtiData();
}

void Runner::runWhenRefreshed(std::function<void()> operation) {
    whenRefreshed_.push_back(std::move(operation));
    scheduleWhenRefreshed();
}

void Runner::scheduleWhenRefreshed() {
    if (refreshGate.busy() || whenRefreshed_.empty()) return;
    if (!whenRefreshedTimer_)
        whenRefreshedTimer_ = services.pump->createTimer([this] {
            whenRefreshedTimer_->stop();
            // A refresh started meanwhile: its end schedules them again.
            if (refreshGate.busy()) return;
            std::vector<std::function<void()>> operations;
            operations.swap(whenRefreshed_);
            for (const auto& operation : operations) operation();
        });
    if (!whenRefreshedTimer_->isActive()) whenRefreshedTimer_->start(0);
}

void Runner::clockTick() {
    const double now = services.clock->now();
    if (startup::dailyReloadDue(now - std::floor(now), sekanec)) {
        NaCtiData();
        pocitadlo = 0;
    }
    if (startup::periodicRefreshDue(Refreshsh, pocitadlo)) {
        NaCtiData();
        pocitadlo = 0;
    }
}

PlayFrame Runner::tickPlayFrame(bool idle) {
    Tikani = !Tikani;
    if (secondaryStation()) return PlayFrame::NoPlay;
    // While the Play loop runs (neither Play nor End enabled) the frame blinks at half the tick rate.
    return idle || !Tikani ? PlayFrame::Shown : PlayFrame::Hidden;
}

// Runs that a refresh takes out of the station schedule unperformed go to the lost-run log before the
// schedule is written without them, and to their lost-run protocols after the refresh, as start-up's
// pass writes those it finds.
bool Runner::logLostRuns(const std::vector<KlientTiming>& runs) {
    const std::vector<KlientTiming> fresh = notLoggedYet(runs);
    if (fresh.empty()) return true;
    if (!writeLostRunLog(fresh)) return false;
    loggedLostRuns_.insert(loggedLostRuns_.end(), fresh.begin(), fresh.end());
    lostRunProtocolsDue_.insert(lostRunProtocolsDue_.end(), fresh.begin(), fresh.end());
    return true;
}

std::vector<KlientTiming> Runner::notLoggedYet(const std::vector<KlientTiming>& runs) const {
    std::vector<KlientTiming> fresh;
    for (const KlientTiming& run : runs) {
        const bool logged = std::any_of(loggedLostRuns_.begin(), loggedLostRuns_.end(),
                                        [&](const KlientTiming& done) { return sameTiming(done, run); });
        if (!logged) fresh.push_back(run);
    }
    return fresh;
}

bool Runner::writeLostRunLog(const std::vector<KlientTiming>& runs) {
    try {
        protocols::loadLostRunLog(MemodataMinula);
        for (const KlientTiming& run : runs) MemodataMinula.add(listLine(run, services.format));
        protocols::saveLostRunLog(MemodataMinula);
        return true;
    } catch (const FileError& e) {
        notice(protocols::kLostRunLogNotWrittenMessage, fileErrorText(e, Languagem));
        return false;
    }
}

void Runner::finishLostRuns(const std::vector<KlientTiming>& runs) {
    // Runs handed back without having been offered first (the schedule had no slot to keep them in).
    const std::vector<KlientTiming> unlogged = notLoggedYet(runs);
    if (!unlogged.empty() && writeLostRunLog(unlogged))
        lostRunProtocolsDue_.insert(lostRunProtocolsDue_.end(), unlogged.begin(), unlogged.end());
    std::vector<KlientTiming> due;
    due.swap(lostRunProtocolsDue_);
    if (due.empty() || !Settings::on(Settings::kProtokolSUMA)) return;
    for (const KlientTiming& run : due) {
        PRSAdresaProtAktt = run.adresaAkt.text();
        PRSAdresaProtDirPod = run.pozn.text();
        writeLostRunProtocol(run);
    }
}

// The count and the runs of slots count..1, earliest first.
void Runner::listRuns(const ScheduleTable& table, int count, ListTime time) {
    QStringList lines;
    lines.reserve(count);
    for (int i = count; i >= 1; --i) lines.append(listLine(table[i], services.format, time));
    host_.showRuns(count, lines);
}

// --- the Play loop ---

void Runner::Play() {
    const QString schedule = files::stationSchedule(PCStanice_);
    if (!fileExists(schedule)) {
        services.dialogs->message(QStringLiteral("Error K 2"));
        return;
    }
    host_.showPlaying();

    try {
        NaCtiData();
        loopPerforming = true;
        RefreshNacti = false;
        CasovacSleep();

        readScheduleFile(schedule, KlientSznPlay);
        pcEe = KlientSznPlay.count();

        while (host_.stopEnabled() && pcEe != 0) {
            POZDATaktt = KlientSznPlay[pcEe].POZDAT;
            CasovacSleep();

            // The poll reads no file: it only compares the clock with the awaited run's time.
            do {
                JeTiming_ = POZDATaktt <= services.clock->now();
                CekaniNaTimgTl();
            } while (!JeTiming_ && host_.stopEnabled() && !RefreshNacti);

            if (JeTiming_) performRun(schedule);

            EmailHandoff::removeAddressFile();

            readScheduleFile(schedule, KlientSznPlay);
            pcEe = KlientSznPlay.count();
            RefreshNacti = false;
            // The loop's own list shows the times as stored, without the refresh's rounding.
            listRuns(KlientSznPlay, pcEe, ListTime::AsStored);
        }
    } catch (...) {
        // The loop is abandoned: nothing is due or running any more. The window's guard shows the
        // error and returns the buttons to idle.
        showHeldNotices(false);
        loopPerforming = false;
        JeTiming_ = false;
        Z_Timer = false;
        host_.abandonRunDisplay();
        host_.showRunNames(nullptr);
        throw;
    }

    loopPerforming = false;
    host_.showRunNames(nullptr);
    host_.showIdle();
    NaCtiData();
}

// The run of slot pcEe is due: names, protocol, e-mail hand-off, run log, out of the schedule, display.
void Runner::performRun(const QString& schedule) {
    KlientTiming& run = KlientSznPlay[pcEe];
    holdNotices_ = true;
    MemoWishPrint();
    host_.showRunNames(&run);

    timecaktt = run.pom;
    timec = play::runLength(run.pom, *services.random);

    prenoscislo = pcEe;
    if (Settings::on(Settings::kProtokolSUMA)) {
        PRSAdresaProtAktt = run.adresaAkt.text();
        PRSAdresaProtDirPod = run.pozn.text();
        ProcolSUMprint();
    }

    const QString email = run.email.text();
    if (Settings::on(Settings::kEmaTim) && mailAddressQualifies(email)) {
        EmailOdeslat = email;
        sideProduct(EmailHandoff::kHandOffFailedMessage, [&] {
            EmailHandoff::handOff(
                email, *services.launcher, [this] { CasovacSleep(); }, Launcher::StartedBy::Station);
        });
    }

    // A refresh since the loop read the schedule has rebuilt it, keeping the runs that are due and not
    // yet performed, this one too; the loop's own table is then out of date and the run is taken out of
    // the schedule as it now is.
    // The run log tells of the run once it is out of the schedule, so that a run the loop gives up on
    // (its schedule cannot be written) is never logged as performed.
    const QString logLine = listLine(run, services.format);
    if (!RefreshNacti) {
        run.clear();
        KlientSznPlay.setCount(pcEe - 1);
        writeScheduleFile(schedule, KlientSznPlay);
    } else {
        const KlientTiming performed = run;
        removePerformedRun(schedule, performed);
    }
    if (Settings::on(Settings::kDaSTmr)) writeRunLog(logLine);

    JeTiming_ = false;
    Z_Timer = true;
    host_.startRunDisplay();
    showHeldNotices(true);

    while (host_.stopEnabled() && Z_Timer) CasovacSleep();

    host_.showRunNames(nullptr);
    processEventsAndRestore();
    CasovacSleep();
}

void Runner::removePerformedRun(const QString& schedule, const KlientTiming& run) {
    if (!fileExists(schedule)) return;
    readScheduleFile(schedule, KlientSznPlay);
    const int count = std::clamp(KlientSznPlay.count(), 0, ScheduleTable::kSlots);
    // The earliest run of that client at that time: the one the loop took from its own table.
    for (int i = count; i >= 1; --i) {
        if (!sameTiming(KlientSznPlay[i], run)) continue;
        for (int j = i; j < count; ++j) KlientSznPlay[j] = KlientSznPlay[j + 1];
        KlientSznPlay[count].clear();
        KlientSznPlay.setCount(count - 1);
        writeScheduleFile(schedule, KlientSznPlay);
        break;
    }
    pcEe = KlientSznPlay.count();
}

void Runner::STOP() {
    timercas = play::kStopStep;
    sekanec = false;
    Z_Timer = false;
}

// --- the run display ---

void Runner::Terapie() {
    MemoWishPrint();
    host_.showRunDisplay();
    host_.stopDisplaySteps();
    services.pump->processEvents();

    showStripPicture(play::kNeutralPicture);
    showStripPicture(play::kFirstPicture);
    const int interval = play::stepIntervalMs(timec);

    processEventsAndRestore();

    timercas = 1;
    host_.startDisplaySteps(interval);
}

void Runner::VyplnLista() {
    MemoWishPrint();
    showStripPicture(play::stepPicture(timercas));
    processEventsAndRestore();
}

void Runner::TimerTherap() {
    VyplnLista();
    if (timercas > play::kDisplaySteps - 1) {
        host_.stopDisplaySteps();
        showStripPicture(play::kNeutralPicture);
        host_.showEndMessage(play::endMessage(Languagem));
        processEventsAndRestore();
        // Timer3: the end message stays for 3 seconds while messages keep flowing.
        services.pump->pause(play::kEndMessageMs);
        host_.hideRunDisplay();
        Z_Timer = false;
    }
    ++timercas;
}

void Runner::showStripPicture(int k) {
    const QString picture = play::stripPicturePath(k);
    if (fileExists(picture)) host_.showStripPicture(picture);
}

// --- ending the program ---

void Runner::ZadatPCStanice(const std::function<bool()>& chooserOpen) {
    while (storedStationNumber().isEmpty()) {
        // Closed without a choice: the station goes on as "100" for this run and asks again next start.
        // Ended meanwhile (the already-running question): nothing is left to wait for.
        if (!chooserOpen() || services.lifetime->ending()) return;
        CasovacSleep();
    }
    StationNumberChoice::removePlaceholderStation(AdrSmerP_);
    deleteFile(files::privatePath(files::kTimingEmailAdr));
    deleteFile(files::privatePath(files::kRunOVXim));
    services.lifetime->endProgram();
}

void Runner::Konec() {
    deleteMailHandOvers();
    deleteFile(files::privatePath(files::kRunOVXim));
    services.lifetime->endProgram();
}

// Closing the window ends the program as End does, the Play loop included, but leaves the hand-over files.
void Runner::windowClosed() {
    services.lifetime->endProgram();
    deleteFile(files::privatePath(files::kRunOVXim));
}

void Runner::Lost() {
    const QString log = files::dataPath(files::kLostRunLog);
    if (fileExists(log)) services.launcher->openDocument(log);
}

// --- protocols ---

void Runner::ProcolSUMprint() {
    const int count = std::clamp(KlientSznPlay.count(), 0, ScheduleTable::kSlots);
    if (count == 0 && (prenoscislo < 1 || prenoscislo > ScheduleTable::kSlots)) return;
    const int slot = (prenoscislo >= 1 && prenoscislo <= ScheduleTable::kSlots) ? prenoscislo : count;
    const KlientTiming run = KlientSznPlay[slot];
    // A protocol is a side product: one that cannot be written is reported and the run goes on.
    sideProduct(protocols::kSummaryNotWrittenMessage, [&] {
        protocols::appendSummaryEntry(
            ProtokolSUMA, PRSAdresaProtAktt, PRSAdresaProtDirPod, run,
            protocols::performedLine(services.clock->now(), timec, services.format, Languagem), Languagem,
            [this] { CasovacSleep(); });
    });
}

void Runner::ProcolSUMprintZtrata() {
    if (prenoscislo < 1 || prenoscislo > ScheduleTable::kSlots) return;
    writeLostRunProtocol(KlientSzn[prenoscislo]);
}

void Runner::writeLostRunProtocol(const KlientTiming& lost) {
    const KlientTiming run = lost;  // the list table may be refilled inside the writer's pauses
    sideProduct(protocols::kLostSummaryNotWrittenMessage, [&] {
        protocols::appendSummaryEntry(ProtokolSUMA, PRSAdresaProtAktt, PRSAdresaProtDirPod, run,
                                      protocols::lostLine(run.POZDAT, services.format), Languagem,
                                      [this] { CasovacSleep(); });
    });
}

void Runner::sideProduct(int message, const std::function<void()>& op) {
    try {
        op();
    } catch (const FileError& e) {
        notice(message, fileErrorText(e, Languagem));
    }
}

void Runner::notice(int message, const QString& detail) {
    if (holdNotices_)
        heldNotices_.emplace_back(message, detail);
    else
        services.dialogs->notice(FATisk(message, Languagem) + QLatin1Char('\n') + detail);
}

void Runner::showHeldNotices(bool runGoesAhead) {
    holdNotices_ = false;
    std::vector<std::pair<int, QString>> held;
    held.swap(heldNotices_);
    for (auto [message, detail] : held) {
        if (!runGoesAhead) {
            if (message == protocols::kSummaryNotWrittenMessage)
                message = protocols::kSummaryNotWrittenNoRunMessage;
            else if (message == EmailHandoff::kHandOffFailedMessage)
                message = protocols::kHandOffFailedNoRunMessage;
        }
        notice(message, detail);
    }
}

void Runner::writeRunLog(const QString& line) {
    unwrittenRunLog_.append(line);
    try {
        protocols::appendRunLog(TimingDataMemo, unwrittenRunLog_);
        unwrittenRunLog_.clear();
    } catch (const FileError& e) {
        notice(protocols::kRunLogNotWrittenMessage, fileErrorText(e, Languagem));
    }
}

void Runner::MemoWishPrint() {
    MemoWish.clear();
    for (const QString& line : protocols::wishLines()) MemoWish.add(line);
}

// --- the overwrite switch ---

void Runner::setPrepisShodne(bool on) {
    // The same state again is no change: nothing to store, say or refresh.
    if (on == PrepisShodne()) return;
    host_.showPrepisShodne(on);
    host_.runGuarded([this, on] { PrepisShodneClick(on); });
}

void Runner::PrepisShodneClick(bool on) {
    Settings::set(Settings::kPrepisShod, on);
    showMessage(FATisk(on ? 2081 : 2082, Languagem));
    NaCtiData();
}

void Runner::ZkouskaEMail(const QString& address) {
    // The editor tests its own field before it calls this; the test hand-off writes whatever it gets.
    EmailOdeslat = address;
    EmailHandoff::handOff(address, *services.launcher, [this] { CasovacSleep(); });
}

// --- messages, damaged settings ---

// While the loop performs runs, a message of a refresh (the clock's, say) must not hold it up; nor must
// a report at start-up hold the first refresh or the automatic Play.
void Runner::showMessage(const QString& text) {
    if (reportsQuietly())
        services.dialogs->notice(text);
    else
        services.dialogs->message(text);
}

int Runner::takeSetting(const Settings::Setting& setting, const SettingValue& value) {
    if (value.damaged && reportedDamage_.first(*setting.file))
        showMessage(damage::message(damage::kDamagedSetting, Languagem, Settings::path(setting),
                                    QString::number(value.value)));
    return value.value;
}

}  // namespace orvana
