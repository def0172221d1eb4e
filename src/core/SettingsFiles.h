#pragma once

#include <QString>

// Every folder and file name of the system's settings, markers, hand-over files and schedule files,
// each named once. The names and their case are fixed: other programs of the suite use them too.
namespace orvana::files {

// Folders (stored Windows form).
inline const QString kPrivateFolder = QStringLiteral("C:\\ZivUrIzo9\\");
inline const QString kPrSumFolder = QStringLiteral("C:\\ZivUrIzo9\\PrSum");
inline const QString kPictureFolder = QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\");
inline const QString kClientResultsFolder = QStringLiteral("C:\\ZivUrIzo9\\ClientDatFull\\");
inline const QString kDataFolder = QStringLiteral("C:\\OrvanaTherapy\\");
inline const QString kDataFolderNoSlash = QStringLiteral("C:\\OrvanaTherapy");
inline const QString kPrivateFolderNoSlash = QStringLiteral("C:\\ZivUrIzo9");
inline const QString kDefaultClientDatabase = QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\");
inline const QString kSiblingDatabase = QStringLiteral("C:\\OrvanaTherapy\\ODatabase");
inline const QString kDefaultProtocolFolder = QStringLiteral("C:\\OrvanaTherapy\\Protocol");

// Markers and values in the private folder.
inline const QString kCloudPC = QStringLiteral("CloudPC.dat");
inline const QString kDarkColor = QStringLiteral("DarkColor.dat");
inline const QString kBezDiakrit = QStringLiteral("datBezDiakrit.dat");
inline const QString kEmaTim = QStringLiteral("datEmaTim.dat");
inline const QString kNewVesion = QStringLiteral("datNewVesion.dat");
inline const QString kDaSTmr = QStringLiteral("dDaSTmr.dat");
inline const QString kPrepisShod = QStringLiteral("dPrepisShod.dat");
inline const QString kPocNulOpak = QStringLiteral("PocNulOpak.dat");
inline const QString kProtokolSUMA = QStringLiteral("ProtokolSUMA.dat");
inline const QString kScaleWindows = QStringLiteral("ScaleWindows.dat");
inline const QString kSlowpc = QStringLiteral("Slowpc.dat");
inline const QString kStartAutoCas = QStringLiteral("StartAutoCas.dat");
inline const QString kTimXXL = QStringLiteral("TimXXL.dat");
inline const QString kTTimingSec = QStringLiteral("TTimingSec.dat");
inline const QString kRunOVXim = QStringLiteral("RunOVXim.dat");
inline const QString kRunOVXCheck = QStringLiteral("RunOVXCheck.dat");
// The program's own: held locked for its whole life, so that a station runs one program at a time.
inline const QString kStationLock = QStringLiteral("OrvanaTiming.lock");
inline const QString kAnimal = QStringLiteral("datAnimal.dat");
inline const QString kLangv = QStringLiteral("dLangv.dat");
inline const QString kRefresh = QStringLiteral("datRefresh.dat");
inline const QString kFontScale = QStringLiteral("datFontScale.dat");
inline const QString kSlower1 = QStringLiteral("Slower1.dat");
inline const QString kSlower2 = QStringLiteral("Slower2.dat");
inline const QString kCestaDBZ = QStringLiteral("0cestaDBZ.txt");
inline const QString kCestaTime = QStringLiteral("0cestaTime.txt");
inline const QString kCestaEx = QStringLiteral("0cestaEx.txt");
inline const QString kPodadr = QStringLiteral("0podadr.txt");
inline const QString kEmlTXT = QStringLiteral("EmlTXT.txt");
inline const QString kTTNrPC = QStringLiteral("TTNrPC.dat");
inline const QString kTimingEmailAdr = QStringLiteral("TimingEmailAdr.dat");
inline const QString kWischesMeTim = QStringLiteral("WischesMeTim.txt");
inline const QString kAdresaAkt = QStringLiteral("AdresaAkt.txt");
inline const QString kAdresaAktTim = QStringLiteral("AdresaAktTim.txt");
inline const QString kDatQData = QStringLiteral("DatQData.txt");
inline const QString kSUMAsumTim = QStringLiteral("SUMAsumTim.txt");

// Schedule files: stems followed by the station number and ".dat".
inline const QString kEnteredTimingsStem = QStringLiteral("TTimingN");   // timing folder
inline const QString kStationScheduleStem = QStringLiteral("TTimingK");  // private folder
inline const QString kWorkingCopy = QStringLiteral("TTimingX.dat");
inline const QString kMergedTimings = QStringLiteral("TTimingSUM.dat");
inline const QString kOldFormatTimings = QStringLiteral("TTimingD12.dat");  // timing folder
inline const QString kPlaceholderStation = QStringLiteral("100");

// Files in the data folder.
inline const QString kRunLog = QStringLiteral("DataTiming.txt");
inline const QString kLostRunLog = QStringLiteral("Lost_DataTiming.txt");
inline const QString kCKontrol = QStringLiteral("CKontrol.txt");
inline const QString kProtocolSubfolder = QStringLiteral("Protocol");
inline const QString kProtocolSuffix = QStringLiteral(" SUMA.txt");

// Pictures and documents in the picture folder.
inline const QString kStripPictureStem = QStringLiteral("TherapyL");  // TherapyL0.png .. TherapyL28.png
inline const QString kPlayPicture = QStringLiteral("3Yellow.jpg");
inline const QString kRunPicture = QStringLiteral("Image1.png");       // the fixed picture of a run (Image1)
inline const QString kSettingInfoStem = QStringLiteral("SettingInf");  // SettingInf0.pdf .. SettingInf4.pdf

// External programs of the suite.
inline const QString kMailer = QStringLiteral("c:\\WinOVX\\Orvana Email.exe");
inline const QString kConverter = QStringLiteral("c:\\WinOVX\\Vizodivezu.exe");

// Full stored paths of the files the runner touches most.
inline QString privatePath(const QString& name) { return kPrivateFolder + name; }
inline QString dataPath(const QString& name) { return kDataFolder + name; }
inline QString enteredTimings(const QString& timingFolder, const QString& station) {
    return timingFolder + kEnteredTimingsStem + station + QStringLiteral(".dat");
}
inline QString stationSchedule(const QString& station) {
    return kPrivateFolder + kStationScheduleStem + station + QStringLiteral(".dat");
}

}  // namespace orvana::files
