#include "Unit21.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "Unit1.h"
#include "WindowFit.h"
#include "core/Codes.h"
#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/ScheduleFile.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "runner/ListLine.h"
#include "runner/Protocols.h"
#include "runner/ScheduleAtStart.h"
#include "schedule/DamageReports.h"
#include "ui_Unit21.h"

namespace orvana {

namespace {

namespace St = SettingsStore;

bool secondaryStation() { return St::exists(files::kTTimingSec); }

// The number in TTNrPC.dat, or an empty text when there is no file or it names no station 1..9.
QString storedStationNumber() {
    if (!St::exists(files::kTTNrPC)) return QString();
    return startup::stationNumberFromLine(St::readLine(files::kTTNrPC));
}

void centreOnDesktop(QWidget& w) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = w.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        w.move(frame.topLeft());
    }
}

// The design places are for 96 pixels per inch; a small screen takes the window at 75.
void scaleTo75PixelsPerInch(QWidget& form) {
    for (QWidget* child : form.findChildren<QWidget*>()) {
        const QRect g = child->geometry();
        child->setGeometry(startup::scaleTo75(g.x()), startup::scaleTo75(g.y()),
                           startup::scaleTo75(g.width()), startup::scaleTo75(g.height()));
    }
    // 858 x 530 is the size of the whole window on the desktop, its frame included.
    fitOuterSize(form, QSize(startup::kScaledWidth, startup::kScaledHeight),
                 [&form] { centreOnDesktop(form); });
}

void setPointSize(QWidget* w, int points) {
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

}  // namespace

TForm21::TForm21(RunnerServices s, QWidget* parent)
    : QWidget(parent), chain(*s.clock, *this), services(std::move(s)), ui(new Ui::TForm21) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("TForm21"));
    showFieldsFromStart(*this);

    // Once the application is asked to end it leaves its loops, and from then on every pause returns at
    // once: a wait that went on would spin without ever seeing the user again. So ending the program
    // ends the Play loop as Stop would, and the chooser step stops waiting.
    services.endProgram = [this, end = std::move(services.endProgram)] {
        endRequested = true;
        if (ui && ui->STOP->isEnabled()) STOPClick();
        if (end) end();
    };

    auto timer = [this](void (TForm21::*handler)()) {
        return services.pump->createTimer(
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    Timer1 = timer(&TForm21::Timer1Timer);
    TimerTherap = timer(&TForm21::TimerTherapTimer);
    ZadatPCStanice = timer(&TForm21::ZadatPCStaniceTimer);
    TimerPocetOken = timer(&TForm21::TimerPocetOkenTimer);
    Startcasovani = timer(&TForm21::StartcasovaniTimer);

    auto button = [this](QAbstractButton* b, void (TForm21::*handler)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    button(ui->Play, &TForm21::PlayClick);
    button(ui->STOP, &TForm21::STOPClick);
    button(ui->Konec, &TForm21::KonecClick);
    button(ui->Lost, &TForm21::LostClick);
    // Any change of the check box counts, also one made by the settings window; start-up's own setting
    // is kept out by Startovani.
    connect(ui->PrepisShodne, &QCheckBox::toggled, this,
            [this] { guarded([this] { PrepisShodneClick(); }); });
    // Pridat (the editor), Setting (the settings window) and ZabrazStare (the run log viewer) open
    // windows that this program does not have yet; the buttons are there and do nothing.

    centreOnDesktop(*this);
    Timer1->start(1000);
    guarded([this] { Nastav(); });
}

TForm21::~TForm21() {
    Timer1->stop();
    TimerTherap->stop();
    ZadatPCStanice->stop();
    TimerPocetOken->stop();
    Startcasovani->stop();
    delete ui;
    ui = nullptr;
}

// --- pauses ---

void TForm21::restoreWindow() {
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TForm21::CasovacSleep() {
    restoreWindow();
    services.pump->pause(St::exists(files::kSlowpc) ? 400 : 100);
    restoreWindow();
}

void TForm21::CekaniNaTimgTl() {
    restoreWindow();
    services.pump->pause(St::exists(files::kSlowpc) ? Slower2 : Slower1);
    restoreWindow();
}

void TForm21::TimerSouborAll() { CekaniNaTimgTl(); }

// --- start-up ---

void TForm21::Nastav() {
    using namespace files;
    // 1. Window colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Window,
                 St::exists(kDarkColor) ? QColor(0, 0, 128) : pal.color(QPalette::Highlight));
    setPalette(pal);
    setAutoFillBackground(true);

    // 2., 3. Leftovers and folders.
    deleteFile(privatePath(kAdresaAktTim));
    St::createFolder(kDataFolderNoSlash);
    St::createFolder(kPrivateFolderNoSlash);
    St::createFolder(kPrSumFolder);

    // A folder setting that names neither a drive nor a network share is refused, and the user told.
    const auto refusedFolder = [this](const QString& settingFile, const QString& line, const QString& used) {
        services.dialogs->message(
            FATisk(startup::kRefusedFolderMessage, Languagem).arg(settingFile, line.trimmed(), used));
    };

    // 4. Client database folder, used as written.
    const QString clientDatabase = St::exists(kCestaDBZ) ? St::readLine(kCestaDBZ) : QString();
    const bool clientDatabaseRefused = startup::folderSetting(clientDatabase, QString()).refused;
    if (St::exists(kCestaDBZ) && !clientDatabaseRefused && !clientDatabase.trimmed().isEmpty()) {
        PRSAdresaDBZ = clientDatabase;
    } else {
        PRSAdresaDBZ = kDefaultClientDatabase;
        St::createFolder(kDefaultClientDatabase);
    }

    // 5. The small-screen variant.
    const bool scaleWindows = St::exists(kScaleWindows);
    if (scaleWindows) scaleTo75PixelsPerInch(*this);

    // 6. Language.
    // A value outside 0..4 is kept: every message then reads "?????????", as in the other windows.
    Languagem = takeSetting(kLangv, Settings::language());

    // 7. The running-program marker: a marker left from before means the program is running or crashed.
    if (St::exists(kRunOVXCheck) && St::exists(kRunOVXim)) TimerPocetOken->start(4000);
    St::createMarker(kRunOVXim);

    // 8., 9. Pauses.
    Slower1 = takeSetting(kSlower1, Settings::slower1());
    Slower2 = takeSetting(kSlower2, Settings::slower2(Settings::Stage::StartUp));
    TimerSouborAll();

    // 10. Flags and the run's names.
    JeTiming = false;
    Z_Timer = false;
    sekanec = false;
    RefreshNacti = false;
    ui->Jmeno->clear();
    ui->Prijmeni->clear();
    ui->Datum_Naroz->clear();

    // 11. Font sizes.
    const Settings::FontSizes sizes = Settings::fontSizes();
    takeSetting(kFontScale, sizes.stored);
    ScaleFontTXT = sizes.main;
    ScaleFontTXTSec = sizes.secondary;
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->Setting, ui->Konec, ui->Play, ui->STOP, ui->Pridat, ui->Lost,
                                         ui->ZabrazStare, ui->Jmeno, ui->Prijmeni, ui->Datum_Naroz})
        setPointSize(w, ScaleFontTXT);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->DatiAkti, ui->HodiAkti, ui->Pocetzazn, ui->PersonL,
                                                      ui->Datum_popis, ui->Pocetzazn_popis, ui->PrepisShodne})
        setPointSize(w, ScaleFontTXTSec);

    // 12. Captions.
    ui->PersonL->setText(FATisk(2005, Languagem));
    ui->Datum_popis->setText(FATisk(150, Languagem));
    ui->Pocetzazn_popis->setText(FATisk(2031, Languagem));
    ui->Play->setText(FATisk(2042, Languagem));
    ui->Pridat->setText(Languagem == kLanguageSwedish ? QStringLiteral("Redigera") : FATisk(2091, Languagem));
    ui->Setting->setText(FATisk(400, Languagem));
    ui->Konec->setText(FATisk(2002, Languagem));
    ui->PrepisShodne->setText(FATisk(2083, Languagem));
    ui->Lost->setText(FATisk(2090, Languagem));
    ui->ZabrazStare->setText(FATisk(2084, Languagem));

    // 13., 14. Station role: a secondary station works in cloud mode and never plays.
    const bool secondary = secondaryStation();
    if (secondary) St::createMarker(kCloudPC);
    ui->Play->setHidden(secondary);
    ui->Panel1->setHidden(secondary);
    ui->STOP->setHidden(secondary);
    CloudPC = St::exists(kCloudPC);

    // 15. The picture behind Play is decoration: a missing or unreadable one leaves the frame empty
    // rather than keeping the schedule from loading.
    if (!secondary) {
        QPixmap picture;
        if (picture.load(DriveMap::toNative(kPictureFolder + kPlayPicture)))
            ui->ImgBehcas->setPixmap(picture);
    }

    // 16.-18. List, run log, switches.
    ui->Seznamprehled->clear();
    TimingDataMemo.clear();
    if (!fileExists(dataPath(kRunLog))) writeWholeFile(dataPath(kRunLog), QByteArray());
    SaveDataTimer = St::exists(kDaSTmr);
    deleteFile(privatePath(kWischesMeTim));

    // 19. Timing folder.
    if (St::exists(kCestaTime)) {
        const QString line = St::readLine(kCestaTime);
        TimerSouborAll();
        const startup::FolderSetting timing = startup::folderSetting(line, kPrivateFolder);
        AdrSmerP = timing.folder;
        if (timing.refused) refusedFolder(privatePath(kCestaTime), line, AdrSmerP);
    } else {
        AdrSmerP = kPrivateFolder;
    }
    // The other refused folders are told here too, once (the language is known from step 6 on); the
    // protocol writers keep to the default folder without a word at every run.
    if (clientDatabaseRefused) refusedFolder(privatePath(kCestaDBZ), clientDatabase, PRSAdresaDBZ);
    if (St::exists(kCestaEx)) {
        const QString line = St::readLine(kCestaEx);
        if (startup::folderSetting(line, QString()).refused)
            refusedFolder(privatePath(kCestaEx), line, kDefaultProtocolFolder + QLatin1Char('\\'));
    }

    // 20. Station number.
    if (!secondary) {
        PCStanice = QStringLiteral("0");
        deleteFile(privatePath(kTTNrPC));
    } else if (const QString number = storedStationNumber(); !number.isEmpty()) {
        PCStanice = number;
        deleteFile(enteredTimings(AdrSmerP, kPlaceholderStation));
        deleteFile(stationSchedule(kPlaceholderStation));
    } else {
        // No number file, or one that names no station 1..9: the chooser asks.
        PCStanice = kPlaceholderStation;
        ZadatPCStanice->start(1000);
    }

    // 21. A schedule of the older format becomes this station's entered timings.
    const QString entered = enteredTimings(AdrSmerP, PCStanice);
    const QString oldFormat = AdrSmerP + kOldFormatTimings;
    if (fileExists(oldFormat))
        startup::convertOlderFormat(
            oldFormat, entered, KlientSzn, services.clock->now(), Languagem, [this] { CasovacSleep(); },
            [this](const QString& text) { showMessage(text); });

    // 22.
    services.pump->processEvents();
    restoreWindow();

    // 23. Schedule files; runs that fell due while the program was not running are logged. A damaged
    // station schedule holds no runs to log; the refresh below rebuilds it.
    const QString schedule = stationSchedule(PCStanice);
    if (fileExists(entered)) {
        if (fileExists(schedule) &&
            startup::readScheduleForLostRuns(schedule, KlientSzn, services.clock->now(), Languagem,
                                             [this](const QString& text) { showMessage(text); })) {
            protocols::loadLostRunLog(MemodataMinula);
            const double now = services.clock->now();
            const bool summaries = St::exists(kProtokolSUMA);
            for (int i = std::clamp(KlientSzn.count(), 0, ScheduleTable::kSlots); i >= 1; --i) {
                const KlientTiming& run = KlientSzn[i];
                if (!(run.POZDAT <= now)) continue;  // a later run, or no time at all
                MemodataMinula.add(listLine(run, services.format));
                prenoscislo = i;
                if (summaries) {
                    PRSAdresaProtAktt = run.adresaAkt.text();
                    PRSAdresaProtDirPod = run.pozn.text();
                    ProcolSUMprintZtrata();
                }
            }
            protocols::saveLostRunLog(MemodataMinula);
            // The refreshes take these out of the schedule without logging them again.
            lostRunsLoggedUntil = now;
        }
    } else {
        KlientSzn.clear();
        deleteFile(entered);
        writeScheduleFile(schedule, KlientSzn);
        writeScheduleFile(entered, KlientSzn);
        protocols::waitForFile(entered, [this] { CasovacSleep(); });
    }

    // 24. The overwrite check box as stored, without its own handler.
    Startovani = true;
    ui->PrepisShodne->setChecked(St::exists(kPrepisShod));
    Startovani = false;

    // 25., 26.
    TimerSouborAll();
    NaCtiData();
    if (St::exists(kStartAutoCas)) Startcasovani->start(10000);
}

// --- refresh ---

void TForm21::NaCtiData() {
    refreshGate.run([this] {
        RefreshNacti = true;
        pocitadlo = 0;
        Refreshsh = takeSetting(files::kRefresh, Settings::refreshCode());

        chain.settings.station = PCStanice;
        chain.settings.timingFolder = AdrSmerP;
        chain.settings.cloud = CloudPC;
        chain.settings.prepisShodne = ui->PrepisShodne->isChecked();
        chain.settings.language = Languagem;
        chain.settings.performsRuns = !secondaryStation();
        chain.settings.keepEveryDueRun = loopPerforming;
        chain.settings.lostRunsLoggedUntil = lostRunsLoggedUntil;
        try {
            chain.run();
        } catch (...) {
            logLostRuns(chain.takeLostRuns());
            throw;
        }
        logLostRuns(chain.takeLostRuns());
        CasovacSleep();

        ui->Seznamprehled->clear();
        const QString schedule = files::stationSchedule(PCStanice);
        if (fileExists(schedule))
            readScheduleFile(schedule, KlientSzn);
        else
            showMessage(QStringLiteral("Error K 1"));
        pcE = std::clamp(KlientSzn.count(), 0, ScheduleTable::kSlots);
        listRuns(KlientSzn, pcE, ListTime::Rounded);

        restoreWindow();
        services.pump->processEvents();
    });
}

// Runs that a refresh took out of the station schedule unperformed go to the lost-run log, and to their
// lost-run protocols, as start-up's pass writes those it finds.
void TForm21::logLostRuns(const std::vector<KlientTiming>& runs) {
    if (runs.empty()) return;
    protocols::loadLostRunLog(MemodataMinula);
    for (const KlientTiming& run : runs) MemodataMinula.add(listLine(run, services.format));
    protocols::saveLostRunLog(MemodataMinula);
    if (!St::exists(files::kProtokolSUMA)) return;
    for (const KlientTiming& run : runs) {
        PRSAdresaProtAktt = run.adresaAkt.text();
        PRSAdresaProtDirPod = run.pozn.text();
        writeLostRunProtocol(run);
    }
}

// The count and the runs of slots count..1, earliest first.
void TForm21::listRuns(const ScheduleTable& table, int count, ListTime time) {
    ui->Pocetzazn->setText(QString::number(count));
    QStringList lines;
    lines.reserve(count);
    for (int i = count; i >= 1; --i) lines.append(listLine(table[i], services.format, time));
    ui->Seznamprehled->clear();
    ui->Seznamprehled->addItems(lines);
}

// --- clock ---

void TForm21::Timer1Timer() {
    Tikani = !Tikani;
    if (!secondaryStation()) {
        if (ui->Play->isEnabled() || ui->Konec->isEnabled())
            ui->ImgBehcas->show();
        else
            ui->ImgBehcas->setVisible(!Tikani);
    } else {
        ui->Play->hide();
        ui->STOP->hide();
    }

    const double now = services.clock->now();
    if (startup::dailyReloadDue(now - std::floor(now), sekanec)) {
        NaCtiData();
        pocitadlo = 0;
    }
    if (startup::periodicRefreshDue(Refreshsh, pocitadlo)) {
        NaCtiData();
        pocitadlo = 0;
    }

    const double shown = services.clock->now();
    ui->DatiAkti->setText(services.format.dateText(shown));
    ui->HodiAkti->setText(QStringLiteral("  ") + BezSec(services.format.timeText(shown)));
    ui->Editkurzor->clear();
}

// --- start-up one-shots ---

void TForm21::ZadatPCStaniceTimer() {
    ZadatPCStanice->stop();
    if (!Form1) {
        ownForm1_ = std::make_unique<TForm1>(this);
        Form1 = ownForm1_.get();
    }
    Form1->show();
    Form1->raise();
    while (storedStationNumber().isEmpty()) {
        // Closed without a choice: the station goes on as "100" for this run and asks again next start.
        // Ended meanwhile (the already-running question): nothing is left to wait for.
        if (!Form1->isVisible() || endRequested) return;
        CasovacSleep();
    }
    deleteFile(files::enteredTimings(AdrSmerP, files::kPlaceholderStation));
    deleteFile(files::stationSchedule(files::kPlaceholderStation));
    deleteFile(files::privatePath(files::kTimingEmailAdr));
    deleteFile(files::privatePath(files::kRunOVXim));
    services.endProgram();
}

void TForm21::TimerPocetOkenTimer() {
    services.pump->processEvents();
    restoreWindow();
    TimerPocetOken->stop();
    if (!services.dialogs->confirm(FATisk(100, Languagem))) services.endProgram();
}

// --- buttons ---

void TForm21::KonecClick() {
    deleteFile(files::privatePath(files::kTimingEmailAdr));
    deleteFile(files::privatePath(files::kWischesMeTim));
    deleteFile(files::privatePath(files::kRunOVXim));
    services.endProgram();
}

void TForm21::LostClick() {
    const QString log = files::dataPath(files::kLostRunLog);
    if (fileExists(log)) services.launcher->openDocument(log);
}

void TForm21::PrepisShodneClick() {
    if (Startovani) return;
    if (ui->PrepisShodne->isChecked()) {
        St::createMarker(files::kPrepisShod);
        showMessage(FATisk(2081, Languagem));
    } else {
        St::remove(files::kPrepisShod);
        showMessage(FATisk(2082, Languagem));
    }
    NaCtiData();
}

// --- protocols ---

void TForm21::ProcolSUMprint() {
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

void TForm21::ProcolSUMprintZtrata() {
    if (prenoscislo < 1 || prenoscislo > ScheduleTable::kSlots) return;
    writeLostRunProtocol(KlientSzn[prenoscislo]);
}

void TForm21::writeLostRunProtocol(const KlientTiming& lost) {
    const KlientTiming run = lost;  // the list table may be refilled inside the writer's pauses
    sideProduct(protocols::kLostSummaryNotWrittenMessage, [&] {
        protocols::appendSummaryEntry(ProtokolSUMA, PRSAdresaProtAktt, PRSAdresaProtDirPod, run,
                                      protocols::lostLine(run.POZDAT, services.format), Languagem,
                                      [this] { CasovacSleep(); });
    });
}

void TForm21::sideProduct(int message, const std::function<void()>& op) {
    try {
        op();
    } catch (const FileError& e) {
        services.dialogs->notice(FATisk(message, Languagem) + QLatin1Char('\n') + e.text());
    }
}

void TForm21::MemoWishPrint() {
    MemoWish.clear();
    for (const QString& line : protocols::wishLines()) MemoWish.add(line);
}

// --- damaged settings ---

// A damaged setting reads as its default and is reported once while the program runs.
int TForm21::takeSetting(const QString& name, const SettingValue& setting) {
    if (setting.damaged && reportedDamage_.first(name))
        showMessage(damage::message(damage::kDamagedSetting, Languagem, St::path(name),
                                    QString::number(setting.value)));
    return setting.value;
}

// --- ChainHost ---

// While the loop performs runs, a message of a refresh (the clock's, say) must not hold it up.
void TForm21::showMessage(const QString& text) {
    if (playLoopOn())
        services.dialogs->notice(text);
    else
        services.dialogs->message(text);
}

bool TForm21::playLoopOn() const { return ui && ui->STOP->isEnabled(); }

bool TForm21::playRunning() const { return !ui->Play->isEnabled() && !ui->Play->isHidden(); }

// --- window ---

void TForm21::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!ui || !ui->Image1) return;
    const startup::ResizeLayout l =
        startup::resizeLayout(frameGeometry().width(), ui->ZabrazStare->width(), ui->TherapyL2->width());
    ui->Image1->resize(l.image1Width, ui->Image1->height());
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Panel1, ui->STOP, ui->Pridat, ui->MessageZkonc,
                                                      ui->Setting, ui->Konec})
        w->move(l.buttonsLeft, w->y());
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->DatiAkti, ui->HodiAkti, ui->Pocetzazn_popis, ui->Pocetzazn})
        w->move(l.countersLeft, w->y());
    ui->PrepisShodne->move(l.listLeft, ui->PrepisShodne->y());
    ui->Seznamprehled->move(l.listLeft, ui->Seznamprehled->y());
    ui->Lost->move(l.lostLeft, ui->Lost->y());
    ui->ZabrazStare->move(l.zabrazStareLeft, ui->ZabrazStare->y());
    ui->TherapyL2->move(l.therapyL2Left, ui->TherapyL2->y());
}

void TForm21::closeEvent(QCloseEvent* event) {
    // Closing the window while Play runs stops the loop as Stop would, so the program can end: the
    // pauses of a loop that went on would return at once while the application quits.
    if (ui->STOP->isEnabled()) STOPClick();
    try {
        deleteFile(files::privatePath(files::kRunOVXim));
    } catch (const FileError& e) {
        services.dialogs->error(e.text());
    }
    event->accept();
}

void TForm21::guarded(const std::function<void()>& op) {
    // An operation that starts while the Play loop runs (a clock tick or a button inside one of the
    // loop's pauses) leaves the buttons to the loop, and its error comes in a box that does not block:
    // the loop goes on performing runs, rather than being stopped or held by a refresh that failed
    // beside it.
    const bool insidePlay = playLoopOn();
    const auto report = [&](const QString& text) {
        if (insidePlay) {
            services.dialogs->notice(text);
        } else {
            services.dialogs->error(text);
            restoreIdleButtons();
        }
    };
    try {
        op();
    } catch (const FileError& e) {
        report(e.text());
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    }
}

void TForm21::restoreIdleButtons() {
    if (!ui) return;
    ui->Play->setEnabled(true);
    ui->Konec->setEnabled(true);
    ui->Setting->setEnabled(true);
    ui->STOP->setEnabled(false);
}

}  // namespace orvana
