/*
 * Writes the files a run leaves behind: a client's protocol summary, the run log and the lost-run
 * log. summaryPath finds the summary's folders from the stored settings and creates them, and
 * safeNameComponent keeps client names inside those folders. appendSummaryEntry rebuilds the
 * summary in a private working file and uses waitForFile to wait for each copy. performedLine and
 * lostLine build the entries it adds, and every file's lines pass through the caller's Memo.
 */
#include "mainwindow/Protocols.h"

#include <cmath>

#include "core/FileError.h"
#include "core/FileWait.h"
#include "core/Files.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "l10n/Messages.h"
#include "mainwindow/ListLine.h"
#include "mainwindow/StartUp.h"

namespace orvana::protocols {

namespace {

bool forbiddenInName(QChar c) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // Codes below 32 and DEL count as control characters here, alongside the nine characters
    // Windows refuses in file names.
    return c.unicode() < 32 || c.unicode() == 127 || forbidden.contains(c);
}

}  // namespace

QString safeNameComponent(const QString& name) {
    QString safe = name;
    for (QChar& c : safe)
        if (forbiddenInName(c)) c = QLatin1Char('_');
    // Windows drops trailing dots and blanks, so "..", ". ." or "... " would still name a parent.
    bool onlyDotsAndBlanks = !safe.isEmpty();
    for (const QChar c : safe)
        if (c != QLatin1Char('.') && c != QLatin1Char(' ')) onlyDotsAndBlanks = false;
    // Example: ".." becomes "__" and ". ." becomes "_ _"; "a." holds a letter, so it keeps its
    // dot.
    if (onlyDotsAndBlanks) safe.replace(QLatin1Char('.'), QLatin1Char('_'));
    // A name of blanks alone would vanish there as well, leaving the folder it is put in.
    if (safe.trimmed().isEmpty()) safe.fill(QLatin1Char('_'));
    return safe;
}

void waitForFile(const QString& storedPath, const std::function<void()>& pause) {
    // The throw lets the caller stop before it loads or copies a file that never appeared.
    if (!waitUntilExists(storedPath, kFileWaitPauses, pause))
        throw FileError(storedPath,
                        QStringLiteral("the file did not appear in time; the operation was stopped"));
}

QString summaryPath(const QString& stem, const QString& clientFolder) {
    const QString fileName = safeNameComponent(stem) + files::kProtocolSuffix;
    // A setting file refused at its reading (start-up says so) is no folder.
    QString base = Settings::storedLine(Settings::kCestaEx).value_or(QString());
    // A base folder that names no place of its own is refused (start-up says so), as an empty one.
    base = startup::folderSetting(base, QString()).folder;
    // With no usable base, the summary goes straight into the default folder and the client folder
    // is not used.
    if (base.isEmpty()) {
        createFolder(files::kDefaultProtocolFolder);
        return files::kDefaultProtocolFolder + QLatin1Char('\\') + fileName;
    }
    createFolder(base);
    // The client folder is appended to the base as it stands, with no separator added between
    // them.
    QString folder = base + safeNameComponent(clientFolder);
    createFolder(folder);
    if (Settings::on(Settings::kPodadr)) {
        folder += QLatin1Char('\\') + files::kProtocolSubfolder;
        createFolder(folder);
    }
    return folder + QLatin1Char('\\') + fileName;
}

QStringList headerLines(const KlientTiming& entry, int language) {
    return {blankControls(entry.jj.text() + QLatin1Char(' ') + entry.pp.text()),
            FATisk(8, language) + blankControls(entry.dnr.text()), blankControls(entry.phone.text()),
            blankControls(entry.email.text()), kSeparator};
}

QString minutesText(int seconds, const QString& decimalSeparator) {
    // Example: 200 s gives 33.33 tenths of a minute, rounded to 33, so whole is 3 and fraction is
    // 3; 9 s gives 1.5, which rounds to the even 2.
    const long long tenths = std::llrint(std::nearbyint(seconds / 6.0));
    const long long whole = tenths / 10;
    const long long fraction = std::llabs(tenths % 10);
    // Integer division truncates toward zero, so -20 s gives -3 tenths, whole 0 and fraction 3;
    // the sign is added by hand so the text reads "-0,3".
    QString text = (tenths < 0 && whole == 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
    if (fraction != 0) text += decimalSeparator + QString::number(fraction);
    return text;
}

QString performedLine(double now, int seconds, const DateTimeFormat& format, int language) {
    return kPerformedPrefix + format.dateTimeText(now) + QStringLiteral(" /") +
           minutesText(seconds, format.decimalSeparator()) + FATisk(16, language) + QLatin1Char('/');
}

QString lostLine(double pozdat, const DateTimeFormat& format) {
    return kLostPrefix + listTimeText(pozdat, format);
}

void appendSummaryEntry(Memo& memo, const QString& stem, const QString& clientFolder,
                        const KlientTiming& entry, const QString& entryLine, int language,
                        const std::function<void()>& pause) {
    // Without a stem or a client folder, no summary is written and no error is raised.
    if (stem.isEmpty() || clientFolder.isEmpty()) return;
    const QString summary = summaryPath(stem, clientFolder);
    const QString work = files::privatePath(files::kSUMAsumTim);
    memo.clear();
    if (fileExists(summary)) {
        // The old working file is deleted first, so only the new copy of the summary can end the
        // wait below.
        deleteFile(work);
        copyFile(summary, work);
        waitForFile(work, pause);
        memo.load(work);
    } else {
        // A new summary starts with the header built from this entry's client data.
        memo.setEncoding(Memo::Encoding::Ansi);
        for (const QString& line : headerLines(entry, language)) memo.add(line);
    }
    memo.add(entryLine);
    memo.add(kSeparator);
    memo.save(work);
    pause();
    // The summary is written only here, as a whole copy of the working file, after one short
    // pause.
    copyFile(work, summary);
}

void appendRunLog(Memo& memo, const QString& line) { appendRunLog(memo, QStringList{line}); }

void appendRunLog(Memo& memo, const QStringList& lines) {
    const QString path = files::dataPath(files::kRunLog);
    memo.loadIfExists(path);
    for (const QString& line : lines) memo.add(line);
    memo.save(path);
}

void loadLostRunLog(Memo& memo) {
    const QString path = files::dataPath(files::kLostRunLog);
    memo.loadIfExists(path);
}

void saveLostRunLog(const Memo& memo) { memo.save(files::dataPath(files::kLostRunLog)); }

QStringList wishLines() {
    const char* const lines[kWishLines] = {
        "Prosíme o harmonii pro tohoto klienta.",
        "Ať se jeho tělo i mysl vrátí do rovnováhy.",
        "Ať jeho dny provází klid a pokoj.",
        "Ať se jeho síly každým dnem obnovují.",
        "Prosíme o zdraví pro tohoto klienta.",
        "Ať odejde vše, co mu brání v uzdravení.",
        "Ať jeho srdce bije v klidném rytmu.",
        "Ať jeho dech plyne volně a lehce.",
        "Ať jeho spánek je hluboký a posilující.",
        "Ať jeho blízcí nacházejí radost v jeho přítomnosti.",
        "Prosíme o lásku, která jej obklopuje.",
        "Ať lásku přijímá i rozdává.",
        "Ať v něm roste naděje a důvěra.",
        "Ať jeho cesta vede ke světlu.",
        "Ať je chráněn na každém kroku.",
        "Prosíme o zdraví pro tohoto klienta.",
        "Ať se rovnováha udrží i v těžkých chvílích.",
        "Ať jeho mysl zůstane jasná a vlídná.",
        "Ať jeho tělo nachází sílu k obnově.",
        "Ať harmonie zůstává v jeho domově.",
        "Děkujeme za každou pomoc, která přichází.",
        "Děkujeme za uzdravení, které již nastalo.",
        "Děkujeme.",
    };
    QStringList out;
    // The lines are UTF-8 literals, so each one is decoded with fromUtf8 to keep its Czech
    // letters.
    for (const char* line : lines) out.append(QString::fromUtf8(line));
    return out;
}

}  // namespace orvana::protocols
