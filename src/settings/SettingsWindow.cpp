#include "settings/SettingsWindow.h"

#include <QFileInfo>
#include <algorithm>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/HandOvers.h"
#include "core/ScheduleTable.h"
#include "core/ValueRules.h"
#include "core/Windows1250.h"
#include "l10n/Messages.h"
#include "schedule/StationFile.h"

namespace orvana {

namespace {

// A folder field names a folder the program can use: one on a drive or a network share (anything else
// would depend on the folder the program was started in) that exists.
bool usableFolder(const QString& folder) { return DriveMap::isRootedFolder(folder) && folderExists(folder); }

// A folder line as the window shows it: the first line normalised; an empty line is no folder.
QString folderLine(const Settings::Folder& setting) {
    const QString line = Settings::read(Settings::Line{setting.file, u""});
    return line.trimmed().isEmpty() ? QString() : normaliseFolder(line);
}

// Two stored paths name one file: the same path, or the same file name in one folder reached two ways
// (a link, a second spelling of a network share). Moving a file onto itself would delete it.
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo fa(DriveMap::toNative(a));
    const QFileInfo fb(DriveMap::toNative(b));
    if (fa.absoluteFilePath() == fb.absoluteFilePath()) return true;
    if (fa.fileName() != fb.fileName()) return false;
    const QString folderA = QFileInfo(fa.absolutePath()).canonicalFilePath();
    return !folderA.isEmpty() && folderA == QFileInfo(fb.absolutePath()).canonicalFilePath();
}

// A secondary station's number from TTNrPC.dat: "1" to "9", blanks around it ignored; anything else is
// no number.
QString storedStationNumber() {
    if (!Settings::exists(Settings::kTTNrPC)) return QString();
    return stationNumberFromLine(Settings::read(Settings::kTTNrPC));
}

// The settings window as the entered-timings procedures see it: their short pause is the window's, their
// fixed error texts are kept as the reason of the move's message, anything else they show is shown.
class MoveFileHost : public StationFileHost {
public:
    MoveFileHost(SettingsHost& host, Dialogs& dialogs, const StationFileTexts& texts)
        : host_(host), dialogs_(dialogs), texts_(texts) {}
    void casovacSleep() override { host_.timerSouborAll(); }
    void showMessage(const QString& text) override {
        // A fixed text may be followed by the file and the platform's reason on lines of their own.
        const QString fixed = text.section(QLatin1Char('\n'), 0, 0);
        if (fixed == texts_.notCopied || fixed == texts_.stillThere || fixed == texts_.notWritten)
            reason_ = fixed;
        else
            dialogs_.message(text);
    }
    const QString& reason() const { return reason_; }

private:
    SettingsHost& host_;
    Dialogs& dialogs_;
    const StationFileTexts& texts_;
    QString reason_;
};

void deleteHandOvers() {
    const QString stays = deleteMailHandOvers();
    if (!stays.isEmpty()) throw FileError(stays, QStringLiteral("the file cannot be deleted"));
}

}  // namespace

QList<ControlCaption> settingsCaptions(int language) {
    const auto m = [language](int number) { return FATisk(number, language); };
    return {
        {QStringLiteral("TForm8"), m(400)},
        {QStringLiteral("Edit2"), m(405) + QStringLiteral(" (Timing)")},
        {QStringLiteral("Label3"), m(406)},
        {QStringLiteral("Edit3"), files::kDataFolder},
        {QStringLiteral("BtDBZ"), QStringLiteral("DBZ")},
        {QStringLiteral("Edit1"), m(435)},
        {QStringLiteral("SettingInfo"), QStringLiteral("Info")},
        {QStringLiteral("EmailTiming"), QStringLiteral("Email Timing")},
        {QStringLiteral("CloudPC"), QStringLiteral("Cloud PC")},
        {QStringLiteral("ProtokolSUMA"), m(437)},
        {QStringLiteral("SaveDataTimer"), m(2084)},
        {QStringLiteral("PrepisShodne"), m(2083)},
        {QStringLiteral("PocNulOpak"), m(439)},
        {QStringLiteral("StartAutoCas"), m(2042) + QStringLiteral(": AUTO")},
        {QStringLiteral("ScaleWindows"), m(431)},
        {QStringLiteral("DarkColor"), m(438)},
        {QStringLiteral("BezDiakrit"), m(430)},
        {QStringLiteral("SlowPC"), m(432)},
        {QStringLiteral("TimXXL"), QStringLiteral("Timing XXL")},
        {QStringLiteral("RefreshGroup"), m(436)},
        {QStringLiteral("Citlivos_popis2"), QStringLiteral("Velikost písma:")},
        {QStringLiteral("VymazatPCStanice"), QStringLiteral("X")},
        {QStringLiteral("Uloz"), m(418)},
        {QStringLiteral("Konec"), m(419)},
    };
}

SettingsWindow::SettingsWindow(Dialogs& dialogs, Launcher& launcher, SettingsHost& host, Station& station,
                               const Clock& clock, ProgramValues& values)
    : dialogs_(dialogs), launcher_(launcher), host_(host), station_(station), clock_(clock), values_(values) {}

QString SettingsWindow::message(int number) const { return FATisk(number, state_.language); }

// --- fill ---

void SettingsWindow::vyplnset() {
    SettingsWindowState& s = state_;
    // 1., 2. Station, the client database field hidden, the window's colour.
    s.PCStaniceCislo = station_.PCStanice();
    s.CestaDBZVisible = false;
    s.BtDBZVisible = Settings::on(Settings::kTTimingSec);
    s.navyBackground = values_.darkColor;
    // 4.-6. Scale, language, font size. (Step 3 reads the client database folder that step 9 takes anew.)
    if (!cloudAtStart_)
        cloudAtStart_ = Settings::on(Settings::kCloudPC) || Settings::on(Settings::kTTimingSec);
    s.scaled = values_.smallerWindows;
    s.language = values_.language.value;
    VelPismChange(Settings::fontScale().value);
    // 8. Refresh; the main window takes the same index.
    s.RefreshGroup = Settings::refreshCode().value;
    station_.setRefreshsh(s.RefreshGroup);
    // 9. The client database folder as the main window uses it, while a folder file is there.
    s.CestaDBZ = Settings::exists(Settings::kCestaDBZ) ? station_.PRSAdresaDBZ() : QString();
    // 11. E-mail text.
    s.TextDoEml = Settings::exists(Settings::kEmlTXT) ? Settings::read(Settings::kEmlTXT) : QString();
    // 12. The check boxes of the markers.
    for (const MarkerBox& box : kMarkerBoxes) s.*box.checked = Settings::on(box.marker);
    // 13. The overwrite check box follows the main window's.
    s.PrepisShodne = station_.PrepisShodne();
    // 10., 14. The timing folder, normalised; AdrSmer is the private folder while no folder is set.
    reReadTimingFolder();
}

void SettingsWindow::reReadTimingFolder() {
    state_.Cesta = Settings::exists(Settings::kCestaTime) ? folderLine(Settings::kCestaTime) : QString();
    AdrSmer_ = state_.Cesta.isEmpty() ? files::kPrivateFolder : state_.Cesta;
}

void SettingsWindow::VelPismChange(int position) {
    state_.VelPism = std::clamp(position, Settings::kSmallestFontSize, Settings::kLargestFontSize);
    state_.UkazatelPismo = QString::number(state_.VelPism);
}

// --- save ---

void SettingsWindow::Uloz() {
    state_.UlozVisible = false;
    host_.showState();
    try {
        save();
    } catch (...) {
        // A file error abandons the save; Uloz comes back for the next attempt.
        state_.UlozVisible = true;
        throw;
    }
}

bool SettingsWindow::textsFitCodePage() {
    const SettingsWindowState& s = state_;
    struct Field {
        QString caption;
        const QString& text;
        SettingsField field;
        bool stored;
    };
    const Field fields[] = {
        {message(435), s.TextDoEml, SettingsField::TextDoEml, s.TextDoEml.size() > 5},
        {QStringLiteral("DBZ:"), s.CestaDBZ, SettingsField::CestaDBZ, s.CestaDBZVisible},
        {QStringLiteral("DIR:"), s.Cesta, SettingsField::Cesta, true},
    };
    for (const Field& f : fields) {
        if (!f.stored) continue;
        const QString missing = Windows1250::missingCharacters(f.text);
        if (missing.isEmpty()) continue;
        dialogs_.message(message(kCodePageMessage).arg(f.caption, missing));
        host_.moveFocus(f.field);
        return false;
    }
    return true;
}

void SettingsWindow::save() {
    SettingsWindowState& s = state_;
    bool VseOK = true;

    // 1. What the code page cannot hold would be stored as "?": nothing is stored, the text stays.
    if (!textsFitCodePage()) {
        s.UlozVisible = true;
        return;
    }

    // 2.-5. E-mail text, font size, refresh, the markers in their order.
    if (s.TextDoEml.size() > 5)
        Settings::write(Settings::kEmlTXT, s.TextDoEml);
    else
        Settings::remove(Settings::kEmlTXT);
    Settings::write(Settings::kFontScale, static_cast<std::uint8_t>(s.VelPism));
    if (s.RefreshGroup == 0)
        Settings::remove(Settings::kRefresh);
    else
        Settings::write(Settings::kRefresh, s.RefreshGroup);
    station_.setRefreshsh(s.RefreshGroup);
    for (const MarkerBox& box : kMarkerBoxes) Settings::set(box.marker, s.*box.checked);
    // The windows prepared from now on, and every pause, take the look and the pauses just stored.
    values_.takeSavedLook(s.VelPism, s.DarkColor, s.ScaleWindows, s.SlowPC);

    // 6. The client database folder, while its field is shown.
    if (s.CestaDBZVisible) saveClientDatabase(VseOK);

    // 7. The timing folder and the station.
    if (VseOK) {
        if (!s.Cesta.isEmpty()) s.Cesta = normaliseFolder(s.Cesta);
        if (s.Cesta.isEmpty() || s.Cesta != AdrSmer_) {
            if (changeTimingFolder()) return;
            VseOK = false;
        }
    }

    // 8. The client database folder stays stored only when its contents were moved there.
    if (VseOK && s.CestaDBZVisible) {
        if (dialogs_.confirm(message(kDatabaseMovedQuestion))) {
            deleteHandOvers();
            host_.endAndRestart();
            return;
        }
        VseOK = false;
    }

    // 9. The cloud mode is taken at start: a changed one starts the program again, as a changed folder does.
    s.UlozVisible = true;
    if (!VseOK) return;
    const bool cloud = s.CloudPC || Settings::on(Settings::kTTimingSec);
    if (cloudAtStart_ && cloud != *cloudAtStart_) {
        deleteHandOvers();
        host_.endAndRestart();
        return;
    }
    host_.closeWindow();
}

void SettingsWindow::saveClientDatabase(bool& VseOK) {
    SettingsWindowState& s = state_;
    if (!s.CestaDBZ.isEmpty()) {
        s.CestaDBZ = normaliseFolder(s.CestaDBZ);
        if (usableFolder(s.CestaDBZ)) {
            Settings::write(Settings::kCestaDBZ, s.CestaDBZ);
        } else {
            dialogs_.message(QStringLiteral("DBZ: ") + message(kFolderMissingMessage));
            VseOK = false;
            s.CestaDBZ =
                Settings::exists(Settings::kCestaDBZ) ? Settings::read(Settings::kCestaDBZ) : QString();
            host_.moveFocus(SettingsField::CestaDBZ);
        }
    } else {
        Settings::remove(Settings::kCestaDBZ);
    }
    removeSiblingClientHandOver();
}

// Cesta differs from AdrSmer (an empty Cesta always does: AdrSmer is never empty).
bool SettingsWindow::changeTimingFolder() {
    SettingsWindowState& s = state_;
    if (!s.Cesta.isEmpty() && !usableFolder(s.Cesta)) {
        dialogs_.message(QStringLiteral("DIR: ") + message(kFolderMissingMessage));
        reReadTimingFolder();
        if (const QString number = storedStationNumber(); !number.isEmpty()) station_.setPCStanice(number);
        s.UlozVisible = true;
        host_.moveFocus(SettingsField::Cesta);
        return false;
    }
    // The station's timings move under the number they were entered with, first: the folder setting
    // changes only once they are in the new folder, so a move that fails leaves the station working with
    // its file where it was.
    const QString folder = s.Cesta.isEmpty() ? files::kPrivateFolder : s.Cesta;
    const auto storeFolder = [&s] {
        if (s.Cesta.isEmpty())
            Settings::remove(Settings::kCestaTime);
        else
            Settings::write(Settings::kCestaTime, s.Cesta);
    };
    if (!moveEnteredTimings(station_.PCStanice(), folder, storeFolder)) return false;
    if (s.Cesta.isEmpty()) {
        // No timing folder set: the workstation's own station number again ("0" on the primary station,
        // "100" on a secondary one, which then asks for its number).
        station_.setPCStanice(Settings::on(Settings::kTTimingSec) ? files::kPlaceholderStation
                                                                  : QStringLiteral("0"));
        Settings::remove(Settings::kTTNrPC);
    }
    s.UlozVisible = true;
    host_.closeWindow();
    deleteHandOvers();
    host_.endAndRestart();
    return true;
}

bool SettingsWindow::moveEnteredTimings(const QString& station, const QString& folder,
                                        const std::function<void()>& storeFolder) {
    const QString source = files::enteredTimings(AdrSmer_, station);
    const QString target = files::enteredTimings(folder, station);
    if (sameFile(source, target) || !fileExists(source)) {
        storeFolder();
        return true;
    }

    // The file goes through the procedures every writer of entered timings uses: read through the working
    // copy (another station may be copying it), replaced with its attempts and waited for. What they would
    // show as a fixed error text becomes the reason of this window's one message about the move; their
    // reports of unusable entries are shown as they come.
    const StationFileTexts texts{message(kNotCopiedReason), message(kNotReplacedReason),
                                 message(kNotWrittenReason)};
    MoveFileHost fileHost(host_, dialogs_, texts);
    StationFile stationFile(clock_, fileHost);
    stationFile.language = state_.language;

    const bool targetWasThere = fileExists(target);
    bool written = false;
    const auto fail = [&](const QString& reason) {
        // A copy this move made is taken back, so the new folder holds nothing half moved.
        if (written && !targetWasThere) deleteFile(target);
        dialogs_.message(message(kMoveFailedMessage).arg(source, target, reason));
        return false;
    };
    try {
        ScheduleTable table;
        if (!stationFile.ReadStationFile(source, texts, table)) return fail(fileHost.reason());
        host_.timerSouborAll();
        written = true;
        if (stationFile.ReplaceStationFile(target, texts, table) != StationReplaced::Written)
            return fail(fileHost.reason());
        // The source goes only once the new folder holds the same bytes, read after one more short wait
        // (a share may take a moment to show what it was given).
        host_.timerSouborAll();
        const QByteArray block = QByteArray::fromRawData(reinterpret_cast<const char*>(table.data()),
                                                         static_cast<qsizetype>(ScheduleTable::kFileSize));
        if (readWholeFile(target) != block) return fail(message(kCopyDiffersReason));
        // The folder setting changes while both folders hold the file, and the old file goes only after:
        // a program stopped anywhere in between finds its timings in the folder its setting names.
        const QString setting = Settings::path(Settings::kCestaTime);
        const bool hadSetting = fileExists(setting);
        const QByteArray settingBefore = hadSetting ? readWholeFile(setting) : QByteArray();
        storeFolder();
        if (!deleteFile(source)) {
            // The station never works from two copies: the setting goes back to the old folder.
            if (hadSetting)
                writeWholeFile(setting, settingBefore);
            else
                deleteFile(setting);
            return fail(message(kSourceStaysReason));
        }
    } catch (const FileError& e) {
        return fail(e.reason());
    }
    return true;
}

// --- the other controls ---

void SettingsWindow::Konec() { host_.closeWindow(); }

void SettingsWindow::VymazatPCStanice() {
    if (state_.PCStaniceCislo == QLatin1String("0")) return;
    if (!dialogs_.confirm(message(kNewStationQuestion))) return;
    Settings::remove(Settings::kTTNrPC);
    deleteHandOvers();
    host_.endAndRestart();
}

void SettingsWindow::PrepisShodneClick() {
    station_.setPrepisShodne(state_.PrepisShodne);
    host_.timerSouborAll();
    state_.PrepisShodne = station_.PrepisShodne();
}

void SettingsWindow::BtDBZClick() { state_.CestaDBZVisible = true; }

void SettingsWindow::Image1Click() { host_.showLanguageWindow(); }

void SettingsWindow::SettingInfo() {
    launcher_.openDocument(files::kPictureFolder + files::kSettingInfoStem +
                           QString::number(state_.language) + QStringLiteral(".pdf"));
}

}  // namespace orvana
