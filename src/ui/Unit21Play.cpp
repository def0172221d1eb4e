// The Play loop, the run display and the e-mail hand-off of the main window.
//
// Everything here runs on the window's thread inside the pauses of the event pump: the loop waits in
// short pauses, and the clock, the buttons and the display's step timer run inside those waits. The only
// hand-over between them is the window's flags (JeTiming, Z_Timer, RefreshNacti) and the enabled state
// of the Stop button.

#include <QPixmap>
#include <algorithm>

#include "Unit21.h"
#include "core/DriveMap.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "runner/EmailHandoff.h"
#include "runner/ListLine.h"
#include "runner/PlayLogic.h"
#include "runner/Protocols.h"
#include "schedule/ScheduleOrder.h"
#include "ui_Unit21.h"

namespace orvana {

namespace {

bool privateFileExists(const QString& name) { return fileExists(files::privatePath(name)); }

// Loads a picture file; a file that exists but is no picture gives a null pixmap and is skipped.
QPixmap loadPicture(const QString& storedPath) {
    QPixmap picture;
    if (fileExists(storedPath)) picture.load(DriveMap::toNative(storedPath));
    return picture;
}

// Both strips show strip picture k. A missing or unreadable picture leaves them as they were.
void showStripPicture(Ui::TForm21& ui, int k) {
    const QPixmap picture = loadPicture(play::stripPicturePath(k));
    if (picture.isNull()) return;
    ui.TherapyL1->setPixmap(picture);
    ui.TherapyL2->setPixmap(picture);
}

void clearNames(Ui::TForm21& ui) {
    ui.Prijmeni->clear();
    ui.Jmeno->clear();
    ui.Datum_Naroz->clear();
}

// Play pressed by a timer, as a user would press it: a hidden Play (a secondary station, which never
// plays) or a disabled one (the loop runs already) does nothing, so no second loop starts inside the
// running one.
void pressPlay(TForm21& form) {
    if (form.ui->Play->isHidden() || !form.ui->Play->isEnabled()) return;
    form.PlayClick();
}

// A Play pressed during a refresh is taken this long after, and again until the refresh is over.
constexpr int kPlayLaterMs = 100;

void hideRunDisplay(Ui::TForm21& ui) {
    ui.MessageZkonc->hide();
    ui.TherapyL1->hide();
    ui.TherapyL2->hide();
    ui.Image1->hide();
    ui.Pridat->show();
    ui.Konec->show();
    ui.Setting->show();
}

}  // namespace

// --- the Play loop ---

void TForm21::PlayClick() {
    guarded([this] {
        // Pressed inside a pause of a running refresh: a loop started there would run inside that refresh,
        // and every refresh asked for meanwhile (the clock's, the editor's) would wait behind it until the
        // loop ended. The press is taken once the refresh is over.
        if (NaCtiDataBusy()) {
            if (!PlayLater)
                PlayLater = services.pump->createTimer([this] { guarded([this] { PlayLaterTimer(); }); });
            PlayLater->start(kPlayLaterMs);
            return;
        }
        const QString schedule = files::stationSchedule(PCStanice);
        if (!fileExists(schedule)) {
            services.dialogs->message(QStringLiteral("Error K 2"));
            return;
        }
        ui->Konec->setEnabled(false);
        ui->Setting->setEnabled(false);
        ui->Play->setEnabled(false);
        ui->STOP->setEnabled(true);

        try {
            NaCtiData();
            loopPerforming = true;
            RefreshNacti = false;
            CasovacSleep();

            readScheduleFile(schedule, KlientSznPlay);
            pcEe = KlientSznPlay.count();

            while (ui->STOP->isEnabled() && pcEe != 0) {
                POZDATaktt = KlientSznPlay[pcEe].POZDAT;
                CasovacSleep();

                // The poll reads no file: it only compares the clock with the awaited run's time.
                do {
                    JeTiming = POZDATaktt <= services.clock->now();
                    CekaniNaTimgTl();
                } while (!JeTiming && ui->STOP->isEnabled() && !RefreshNacti);

                if (JeTiming) {
                    KlientTiming& run = KlientSznPlay[pcEe];
                    MemoWishPrint();
                    ui->Prijmeni->setText(run.pp.text());
                    ui->Jmeno->setText(run.jj.text());
                    ui->Datum_Naroz->setText(run.dnr.text());

                    timecaktt = run.pom;
                    timec = play::runLength(run.pom, *services.random);

                    prenoscislo = pcEe;
                    if (privateFileExists(files::kProtokolSUMA)) {
                        PRSAdresaProtAktt = run.adresaAkt.text();
                        PRSAdresaProtDirPod = run.pozn.text();
                        ProcolSUMprint();
                    }

                    const QString email = run.email.text();
                    if (privateFileExists(files::kEmaTim) && play::addressQualifies(email)) {
                        EmailOdeslat = email;
                        sideProduct(EmailHandoff::kHandOffFailedMessage, [&] {
                            EmailHandoff::handOff(email, *services.launcher, [this] { CasovacSleep(); });
                        });
                    }

                    if (privateFileExists(files::kDaSTmr))
                        protocols::appendRunLog(TimingDataMemo, listLine(run, services.format));

                    // A refresh since the loop read the schedule has rebuilt it, keeping the runs that are
                    // due and not yet performed, this one too; the loop's own table is then out of date
                    // and the run is taken out of the schedule as it now is.
                    if (!RefreshNacti) {
                        run.clear();
                        KlientSznPlay.setCount(pcEe - 1);
                        writeScheduleFile(schedule, KlientSznPlay);
                    } else {
                        const KlientTiming performed = run;
                        removePerformedRun(schedule, performed);
                    }

                    JeTiming = false;
                    Z_Timer = true;
                    Terapie();

                    while (ui->STOP->isEnabled() && Z_Timer) CasovacSleep();

                    clearNames(*ui);
                    services.pump->processEvents();
                    restoreWindow();
                    CasovacSleep();
                }

                EmailHandoff::removeAddressFile();

                readScheduleFile(schedule, KlientSznPlay);
                pcEe = KlientSznPlay.count();
                RefreshNacti = false;
                // The loop's own list shows the times as stored, without the refresh's rounding.
                listRuns(KlientSznPlay, pcEe, ListTime::AsStored);
            }
        } catch (...) {
            // The loop is abandoned: nothing is due or running any more. The guard shows the error and
            // returns the buttons to idle.
            loopPerforming = false;
            JeTiming = false;
            Z_Timer = false;
            TimerTherap->stop();
            hideRunDisplay(*ui);
            clearNames(*ui);
            throw;
        }

        loopPerforming = false;
        clearNames(*ui);
        ui->Play->setEnabled(true);
        ui->Konec->setEnabled(true);
        ui->Setting->setEnabled(true);
        ui->Pridat->setEnabled(true);
        ui->STOP->setEnabled(false);
        NaCtiData();
    });
}

void TForm21::removePerformedRun(const QString& schedule, const KlientTiming& run) {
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

void TForm21::STOPClick() {
    guarded([this] {
        // The display ends at its next step; the loop notices the disabled button at its next test.
        timercas = play::kStopStep;
        sekanec = false;
        ui->STOP->setEnabled(false);
        Z_Timer = false;
    });
}

void TForm21::StartcasovaniTimer() {
    Startcasovani->stop();
    pressPlay(*this);
}

void TForm21::PlayLaterTimer() {
    PlayLater->stop();
    pressPlay(*this);
}

// --- the run display ---

void TForm21::Terapie() {
    MemoWishPrint();
    if (ui->Image1->pixmap().isNull()) {
        const QPixmap picture = loadPicture(files::kPictureFolder + files::kRunPicture);
        if (!picture.isNull()) ui->Image1->setPixmap(picture);
    }
    ui->TherapyL1->show();
    ui->TherapyL2->show();
    ui->Image1->show();
    ui->Konec->hide();
    ui->Setting->hide();
    ui->MessageZkonc->hide();

    TimerTherap->stop();
    services.pump->processEvents();

    showStripPicture(*ui, play::kNeutralPicture);
    showStripPicture(*ui, play::kFirstPicture);
    const int interval = play::stepIntervalMs(timec);

    services.pump->processEvents();
    restoreWindow();

    timercas = 1;
    TimerTherap->start(interval);
}

void TForm21::VyplnLista() {
    MemoWishPrint();
    showStripPicture(*ui, play::stepPicture(timercas));
    services.pump->processEvents();
    restoreWindow();
}

void TForm21::TimerTherapTimer() {
    guarded([this] {
        VyplnLista();
        if (timercas > play::kDisplaySteps - 1) {
            TimerTherap->stop();
            showStripPicture(*ui, play::kNeutralPicture);
            ui->MessageZkonc->setText(play::endMessage(Languagem));
            ui->MessageZkonc->show();
            services.pump->processEvents();
            restoreWindow();
            // Timer3: the end message stays for 3 seconds while messages keep flowing.
            services.pump->pause(play::kEndMessageMs);
            hideRunDisplay(*ui);
            Z_Timer = false;
        }
        ++timercas;
    });
}

// --- the e-mail hand-off ---

void TForm21::ZkouskaEMail(const QString& address) {
    // The editor tests its own field before it calls this; the test hand-off writes whatever it gets.
    EmailOdeslat = address;
    EmailHandoff::handOff(address, *services.launcher, [this] { CasovacSleep(); });
}

}  // namespace orvana
