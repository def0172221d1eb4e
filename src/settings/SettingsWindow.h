#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "core/ProgramValues.h"
#include "core/Seams.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/Station.h"

namespace orvana {

// The fields of the settings window that an operation can send the focus to.
enum class SettingsField { Cesta, CestaDBZ, TextDoEml };

// What the settings window's logic uses of its window and of the application. What it uses of the
// station (its number, the client database folder, the overwrite switch, the refresh index) is the
// Station it is given. The settings window implements it; tests script it.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;
    // TimerSouborAll: one short wait of the settings window (200 ms), the window's messages flowing.
    virtual void timerSouborAll() = 0;
    // Shows the window's state now: called where a save changes what the window shows and goes on
    // waiting (Uloz hidden while a save runs).
    virtual void showState() = 0;
    // The focus moves to a field.
    virtual void moveFocus(SettingsField field) = 0;
    // The settings window closes.
    virtual void closeWindow() = 0;
    // The language window TForm9 is shown.
    virtual void showLanguageWindow() = 0;
    // A change that takes effect at the next start has been stored: the program ends as End ends it
    // (Play stopped, every wait ended) and, once it has ended cleanly and the running marker RunOVXim.dat
    // is removed (so the new start does not ask message 100), starts again, so the user sees the change
    // at once. The caller does nothing after asking.
    virtual void endAndRestart() = 0;
};

// What the settings window TForm8 shows: one member per control property its operations change, named
// after the control, so a form maps its controls to it one to one.
struct SettingsWindowState {
    // Cesta: the timing folder field. Edit2 is its label.
    QString Cesta;
    // TextDoEml: the text of the external mailer's e-mails.
    QString TextDoEml;
    // CestaDBZ: the client database folder field, hidden until BtDBZ is pressed. BtDBZ is shown only on a
    // secondary station.
    QString CestaDBZ;
    bool CestaDBZVisible = false;
    bool BtDBZVisible = false;
    // The check boxes, each tied to its marker (kMarkerBoxes) but PrepisShodne, which mirrors the main
    // window's check box.
    bool EmailTiming = false;
    bool CloudPC = false;
    bool ProtokolSUMA = false;
    bool SaveDataTimer = false;
    bool PrepisShodne = false;
    bool PocNulOpak = false;
    bool StartAutoCas = false;
    bool ScaleWindows = false;
    bool DarkColor = false;
    bool BezDiakrit = false;
    bool SlowPC = false;
    bool TimXXL = false;
    bool NewVesion = false;  // the check box is always hidden
    // RefreshGroup: the item index 0..5 (kRefreshItems).
    int RefreshGroup = 0;
    // VelPism: the scroll bar's position 8..12; UkazatelPismo shows it.
    int VelPism = Settings::kSmallestFontSize;
    QString UkazatelPismo = QStringLiteral("8");
    // PCStaniceCislo: the station number field.
    QString PCStaniceCislo;
    bool UlozVisible = true;
    // The window: navy (DarkColor.dat) or RGB 147, 147, 255; scaled by 85/96 and centred when
    // ScaleWindows.dat exists; its captions in `language` (settingsCaptions).
    bool navyBackground = false;
    bool scaled = false;
    int language = 0;
};

// A check box of the settings window and the marker it stands for, in the order a save stores them.
struct MarkerBox {
    const char* control;  // the check box's objectName
    bool SettingsWindowState::*checked;
    Settings::Marker marker;
};
inline constexpr std::array<MarkerBox, 12> kMarkerBoxes = {{
    {"TimXXL", &SettingsWindowState::TimXXL, Settings::kTimXXL},
    {"NewVesion", &SettingsWindowState::NewVesion, Settings::kNewVesion},
    {"DarkColor", &SettingsWindowState::DarkColor, Settings::kDarkColor},
    {"CloudPC", &SettingsWindowState::CloudPC, Settings::kCloudPC},
    {"StartAutoCas", &SettingsWindowState::StartAutoCas, Settings::kStartAutoCas},
    {"PocNulOpak", &SettingsWindowState::PocNulOpak, Settings::kPocNulOpak},
    {"ProtokolSUMA", &SettingsWindowState::ProtokolSUMA, Settings::kProtokolSUMA},
    {"SaveDataTimer", &SettingsWindowState::SaveDataTimer, Settings::kDaSTmr},
    {"ScaleWindows", &SettingsWindowState::ScaleWindows, Settings::kScaleWindows},
    {"SlowPC", &SettingsWindowState::SlowPC, Settings::kSlowpc},
    {"BezDiakrit", &SettingsWindowState::BezDiakrit, Settings::kBezDiakrit},
    {"EmailTiming", &SettingsWindowState::EmailTiming, Settings::kEmaTim},
}};

// The items of RefreshGroup, the same in every language; the index is the refresh code.
inline constexpr std::array<const char16_t*, 6> kRefreshItems = {
    u"24 hod./Hours", u"12 hod./Hours",   u"6 hod./Hours",
    u"1 hod./Hours",  u"10 min./Minutes", u"1 min./Minutes",
};

// The caption of each control of the settings window in a language, by objectName ("TForm8" is the
// window's title). The literal captions are the same in every language.
struct ControlCaption {
    QString control;
    QString text;
};
QList<ControlCaption> settingsCaptions(int language);

// The settings window's logic (TForm8 without its controls): fills the window from the settings files,
// saves it back, moves the station's entered timings when the timing folder changes, clears the station
// number, and opens the language window and the information document. Each operation is named after the
// control that starts it.
class SettingsWindow {
public:
    // Messages of the window's own.
    static constexpr int kFolderMissingMessage = 401;
    static constexpr int kDatabaseMovedQuestion = 807;
    static constexpr int kNewStationQuestion = 808;
    static constexpr int kMoveFailedMessage = 9240;
    static constexpr int kCopyDiffersReason = 9241;
    static constexpr int kSourceStaysReason = 9242;
    static constexpr int kNotCopiedReason = 9243;
    static constexpr int kNotReplacedReason = 9244;
    static constexpr int kNotWrittenReason = 9245;
    // %1 the field, %2 the characters the code page cannot hold.
    static constexpr int kCodePageMessage = 9420;

    // `clock` dates the copy kept aside of an entered-timings file whose unusable entries a move leaves out.
    // `values`: the program's shared values; the window is prepared with them, and a save hands them
    // the look it stored.
    SettingsWindow(Dialogs& dialogs, Launcher& launcher, SettingsHost& host, Station& station,
                   const Clock& clock, ProgramValues& values);

    SettingsWindowState& state() { return state_; }
    const SettingsWindowState& state() const { return state_; }
    // AdrSmer: the timing folder as the window was filled; a save compares Cesta with it.
    const QString& AdrSmer() const { return AdrSmer_; }

    // Fill (vyplnset): called by the main window right after showing the window.
    void vyplnset();
    // Save. A text field holding characters the code page cannot store is named (message 9420) and
    // nothing is stored: the text stays in its field for the user to change. Steps 2 to 5 (e-mail text,
    // font size, refresh, markers) are stored before the folder fields are examined; a folder that does
    // not exist keeps the window open and its file unchanged. A changed timing folder moves the station's
    // entered timings there and restarts the program; so does a confirmed client database folder, and a
    // changed Cloud PC box (the cloud mode is taken at start).
    void Uloz();
    // Close: nothing is stored.
    void Konec();
    // Clear the station number: anything but "0" asks message 808; Yes deletes TTNrPC.dat and restarts
    // the program, which then asks a secondary station for its number.
    void VymazatPCStanice();
    // The overwrite check box was clicked (state().PrepisShodne holds its new state): the station's
    // overwrite switch takes it (the main window's check box shows it), and after one short wait this one
    // takes the station's back.
    void PrepisShodneClick();
    // The scroll bar moved: UkazatelPismo shows the position. Nothing is stored before a save.
    void VelPismChange(int position);
    // Shows the client database folder field.
    void BtDBZClick();
    // The picture: the language window.
    void Image1Click();
    // Opens C:\ZivUrIzo9\PicWovx\SettingInf<language>.pdf with the desktop's program for it.
    void SettingInfo();

private:
    QString message(int number) const;
    // Uloz's steps 2 to 9.
    void save();
    // Every text field a save would store can be stored as typed; otherwise the first that cannot is
    // named and focused.
    bool textsFitCodePage();
    void saveClientDatabase(bool& VseOK);
    // The changed-folder path of a save; false when the timing folder stays as it was.
    bool changeTimingFolder();
    // Moves the station's entered timings from AdrSmer to `folder`, storing the new folder setting
    // (`storeFolder`) once the file is in both; false (and said) when it failed, with the file where it
    // was and the setting as it was.
    bool moveEnteredTimings(const QString& station, const QString& folder,
                            const std::function<void()>& storeFolder);
    void reReadTimingFolder();

    Dialogs& dialogs_;
    Launcher& launcher_;
    SettingsHost& host_;
    Station& station_;
    const Clock& clock_;
    ProgramValues& values_;
    SettingsWindowState state_;
    QString AdrSmer_ = files::kPrivateFolder;
    // The cloud mode the program started with (a secondary station works in it whatever the box says):
    // taken at the first fill, before any save of this window could change it.
    std::optional<bool> cloudAtStart_;
};

}  // namespace orvana
