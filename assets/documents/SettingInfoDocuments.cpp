// Writes the information documents of the settings window, one page per language:
//   SettingInf0.pdf .. SettingInf4.pdf   Czech, English, German, Swedish, Russian (the language index)
// Each names the window's controls by the captions the window shows in that language (from the message
// catalogue) and says in a sentence what each setting does.
// Usage: orvana-documents <outdir>
// Fails when a document does not fit on one page at a readable size.
// The documents carry the build's date, not the time they were written: SOURCE_DATE_EPOCH (seconds since
// 1970-01-01 UTC) when the build sets it, otherwise that start of 1970 itself; with the fonts in a fixed
// order, two builds of one checkout give the same bytes.

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>

#include "ProgramVersion.h"
#include "l10n/Messages.h"

namespace {

using orvana::FATisk;
using Texts = std::array<const char16_t*, orvana::kLanguageCount>;

// A control of the settings window: its caption in a language and what it does.
struct Entry {
    // Called with a language index each time the page is laid out, so a caption taken from the
    // message catalogue follows the language of the document being written.
    std::function<QString(int language)> caption;
    // One text per language, picked by the same language index as the caption; layOut turns the
    // chosen one into a QString only when it lays out that row.
    Texts text;
};

// The caption is the result of FATisk for this number and the language, with a fixed tail added
// that is the same in every language. For example, message(405, " (Timing)") for language 1 yields
// FATisk(405, 1) followed by " (Timing)". The number and the tail are captured by value, so the
// returned function outlives this call.
std::function<QString(int)> message(int number, const QString& tail = {}) {
    return [number, tail](int language) { return FATisk(number, language) + tail; };
}
// The caption is the same in every language and the language argument is ignored. Only the pointer
// is captured, so the argument must stay alive as long as the function does, as the string
// literals passed here do.
std::function<QString(int)> literal(const char16_t* caption) {
    return [caption](int) { return QString::fromUtf16(caption); };
}

// The paragraph under the title, one per language in the order of the language index.
const Texts kIntroduction = {
    u"Nastavení této pracovní stanice. Uložit zapíše všechna nastavení; změna složky, databáze, čísla "
    u"stanice nebo jazyka program ukončí a spustí znovu.",
    u"The settings of this workstation. Save stores every setting; a change of a folder, the database, the "
    u"station number or the language ends the program and starts it again.",
    u"Die Einstellungen dieses Arbeitsplatzes. Speichern sichert alle Einstellungen; eine Änderung eines "
    u"Ordners, der Datenbank, der Stationsnummer oder der Sprache beendet das Programm und startet es neu.",
    u"Inställningarna för den här arbetsstationen. Spara lagrar alla inställningar; en ändring av en mapp, "
    u"databasen, stationsnumret eller språket avslutar programmet och startar det igen.",
    u"Настройки этой рабочей станции. «Сохранить» записывает все настройки; при смене папки, базы данных, "
    u"номера станции или языка программа закрывается и запускается снова.",
};

// Builds the rows afresh on every call. Their order here is the order of the rows on the page.
std::vector<Entry> entries() {
    return {
        {message(405, QStringLiteral(" (Timing)")),
         {u"Složka časování. Prázdná: časování zůstává na tomto PC. Více stanic sdílí jednu složku (síťový "
          u"disk). Nová složka převezme časování této stanice; program se spustí znovu.",
          u"The folder of the timings. Empty: the timings stay on this PC. Several stations share one folder "
          u"(a network drive). A new folder takes this station's timings along; the program starts again.",
          u"Der Ordner der Timings. Leer: die Timings bleiben auf diesem PC. Mehrere Stationen teilen einen "
          u"Ordner (Netzlaufwerk). Ein neuer Ordner übernimmt die Timings dieser Station; das Programm "
          u"startet "
          u"neu.",
          u"Mappen för timingarna. Tom: timingarna stannar på denna PC. Flera stationer delar en mapp "
          u"(nätverksenhet). En ny mapp tar med stationens timingar; programmet startar om.",
          u"Папка таймингов. Пусто: тайминги остаются на этом ПК. Несколько станций делят одну папку "
          u"(сетевой "
          u"диск). Новая папка получает тайминги этой станции; программа запускается снова."}},
        {message(435),
         {u"Text e-mailů, které po terapii odešle poštovní program (nejméně 6 znaků, kratší text se smaže).",
          u"The text of the e-mails the mailer sends after a run (at least 6 characters; a shorter text is "
          u"deleted).",
          u"Der Text der E-Mails, die das Mailprogramm nach einem Lauf sendet (mindestens 6 Zeichen; ein "
          u"kürzerer Text wird gelöscht).",
          u"Texten i e-postmeddelandena som e-postprogrammet skickar efter en körning (minst 6 tecken; en "
          u"kortare text tas bort).",
          u"Текст писем, которые почтовая программа отправляет после сеанса (не менее 6 символов; более "
          u"короткий текст удаляется)."}},
        {literal(u"DBZ"),
         {u"Jen vedlejší stanice: ukáže složku databáze klientů. Databázi nejprve přesuňte ručně; uložení se "
          u"zeptá, zda jste to udělali, a program se spustí znovu.",
          u"Secondary stations only: shows the folder of the client database. Move the database there by "
          u"hand "
          u"first; saving asks whether you did, and the program starts again.",
          u"Nur Nebenstationen: zeigt den Ordner der Klientendatenbank. Verschieben Sie die Datenbank zuerst "
          u"von Hand; Speichern fragt danach, und das Programm startet neu.",
          u"Endast sekundära stationer: visar mappen för klientdatabasen. Flytta databasen dit för hand "
          u"först; Spara frågar om du gjort det, och programmet startar om.",
          u"Только вторичные станции: показывает папку базы клиентов. Сначала перенесите базу вручную; при "
          u"сохранении программа спросит об этом и запустится снова."}},
        {literal(u"CS EN DE SV RU"),
         {u"Obrázek otevře volbu jazyka. Program se ve zvoleném jazyce spustí znovu.",
          u"The picture opens the language window. The program starts again in the chosen language.",
          u"Das Bild öffnet die Sprachwahl. Das Programm startet in der gewählten Sprache neu.",
          u"Bilden öppnar språkfönstret. Programmet startar om på det valda språket.",
          u"Картинка открывает выбор языка. Программа запускается снова на выбранном языке."}},
        {literal(u"Email Timing"),
         {u"Po každé terapii předá e-mailovou adresu klienta poštovnímu programu.",
          u"After each run the client's e-mail address is handed to the mailer.",
          u"Nach jedem Lauf wird die E-Mail-Adresse des Klienten an das Mailprogramm übergeben.",
          u"Efter varje körning lämnas klientens e-postadress till e-postprogrammet.",
          u"После каждого сеанса адрес клиента передаётся почтовой программе."}},
        {literal(u"Cloud PC"),
         {u"Časování všech stanic se slučuje přes složku časování.",
          u"The timings of all stations are merged through the timing folder.",
          u"Die Timings aller Stationen werden über den Timing-Ordner zusammengeführt.",
          u"Alla stationers timingar slås samman via timingmappen.",
          u"Тайминги всех станций объединяются через папку таймингов."}},
        {message(437),
         {u"Po každé terapii se zapíše přehled protokolu klienta.",
          u"After each run the client's protocol overview is written.",
          u"Nach jedem Lauf wird die Protokollübersicht des Klienten geschrieben.",
          u"Efter varje körning skrivs klientens protokollöversikt.",
          u"После каждого сеанса записывается обзор протокола клиента."}},
        {message(2084),
         {u"Každá provedená terapie se zapíše do záznamu běhů; hlavní okno jej ukáže tlačítkem téhož jména.",
          u"Each performed run is added to the run log; the main window's button of the same name shows it.",
          u"Jeder Lauf wird ins Laufprotokoll eingetragen; die gleichnamige Taste des Hauptfensters zeigt "
          u"es.",
          u"Varje körning läggs till i körloggen; huvudfönstrets knapp med samma namn visar den.",
          u"Каждый сеанс записывается в журнал; его показывает одноимённая кнопка главного окна."}},
        {message(2083),
         {u"Terapie ve shodný čas se přepisují místo řetězení (zaškrtávací pole hlavního okna).",
          u"Runs at the same time overwrite each other instead of being chained (the main window's check "
          u"box).",
          u"Läufe zur gleichen Zeit überschreiben einander statt verkettet zu werden (Kontrollkästchen des "
          u"Hauptfensters).",
          u"Körningar vid samma tid skriver över varandra i stället för att kedjas (huvudfönstrets "
          u"kryssruta).",
          u"Сеансы в одно время перезаписываются, а не выстраиваются в цепочку (флажок главного окна)."}},
        {message(439),
         {u"Editor ponechá poslední opakování a délku, když otevřete klienta.",
          u"The editor keeps the last repetition and duration when a client is opened.",
          u"Der Editor behält die letzte Wiederholung und Dauer, wenn ein Klient geöffnet wird.",
          u"Redigeraren behåller senaste upprepning och längd när en klient öppnas.",
          u"Редактор сохраняет последнее повторение и длительность при открытии клиента."}},
        {message(2042, QStringLiteral(": AUTO")),
         {u"Časování se spustí samo 10 sekund po startu programu.",
          u"Timing (Play) starts by itself 10 seconds after the program starts.",
          u"Das Timing (Play) startet von selbst 10 Sekunden nach dem Programmstart.",
          u"Timing (Play) startar av sig själv 10 sekunder efter programstart.",
          u"Тайминг (Play) запускается сам через 10 секунд после старта программы."}},
        {message(431),
         {u"Menší okna a písmo; hlavní okno od příštího startu.",
          u"Smaller windows and fonts; the main window from the next start.",
          u"Kleinere Fenster und Schriften; das Hauptfenster ab dem nächsten Start.",
          u"Mindre fönster och teckensnitt; huvudfönstret från nästa start.",
          u"Окна и шрифты меньше; главное окно — со следующего запуска."}},
        {message(438),
         {u"Tmavé barvy oken; hlavní okno od příštího startu.",
          u"Dark colours for the windows; the main window from the next start.",
          u"Dunkle Farben der Fenster; das Hauptfenster ab dem nächsten Start.",
          u"Mörka färger i fönstren; huvudfönstret från nästa start.",
          u"Тёмные цвета окон; главное окно — со следующего запуска."}},
        {message(430),
         {u"Jména klientů a názvy souborů bez diakritiky.",
          u"Client names and file names without diacritics.",
          u"Klientennamen und Dateinamen ohne diakritische Zeichen.",
          u"Klientnamn och filnamn utan diakritiska tecken.",
          u"Имена клиентов и файлов без диакритических знаков."}},
        {message(432),
         {u"Pro pomalé PC: každé krátké čekání trvá déle.", u"For a slow PC: every short wait lasts longer.",
          u"Für einen langsamen PC: jede kurze Wartezeit dauert länger.",
          u"För en långsam PC: varje kort väntan varar längre.",
          u"Для медленного ПК: каждое короткое ожидание длится дольше."}},
        {literal(u"Timing XXL"),
         {u"Editor nabízí každou délku ke každému opakování.",
          u"The editor offers every duration for every repetition.",
          u"Der Editor bietet jede Dauer für jede Wiederholung an.",
          u"Redigeraren erbjuder varje längd för varje upprepning.",
          u"Редактор предлагает любую длительность для любого повторения."}},
        {message(436),
         {u"Jak často se plán stanice načte znovu (24 hodin až 1 minuta).",
          u"How often the station's schedule is read again (24 hours to 1 minute).",
          u"Wie oft der Plan der Station neu gelesen wird (24 Stunden bis 1 Minute).",
          u"Hur ofta stationens schema läses om (24 timmar till 1 minut).",
          u"Как часто расписание станции перечитывается (от 24 часов до 1 минуты)."}},
        {literal(u"Velikost písma:"),
         {u"Velikost písma seznamů a textů, 8 až 12; od příštího startu.",
          u"The font size of lists and texts, 8 to 12; from the next start.",
          u"Die Schriftgröße von Listen und Texten, 8 bis 12; ab dem nächsten Start.",
          u"Teckenstorleken för listor och texter, 8 till 12; från nästa start.",
          u"Размер шрифта списков и текстов, от 8 до 12; со следующего запуска."}},
        {literal(u"X"),
         {u"Vedle čísla stanice: smaže číslo vedlejší stanice; program se spustí znovu a zeptá se na nové.",
          u"Beside the station number: clears a secondary station's number; the program starts again and "
          u"asks "
          u"for a new one.",
          u"Neben der Stationsnummer: löscht die Nummer einer Nebenstation; das Programm startet neu und "
          u"fragt "
          u"nach einer neuen.",
          u"Bredvid stationsnumret: rensar en sekundär stations nummer; programmet startar om och frågar "
          u"efter "
          u"ett nytt.",
          u"Рядом с номером станции: удаляет номер вторичной станции; программа запускается снова и "
          u"спрашивает новый."}},
        {[](int language) { return FATisk(418, language) + QStringLiteral(" / ") + FATisk(419, language); },
         {u"Uložit zapíše nastavení; Konec zavře okno bez uložení.",
          u"Save stores the settings; Close closes the window without storing.",
          u"Speichern sichert die Einstellungen; Schließen schließt das Fenster ohne zu speichern.",
          u"Spara lagrar inställningarna; Stäng stänger fönstret utan att spara.",
          u"«Сохранить» записывает настройки; «Закрыть» закрывает окно без сохранения."}},
    };
}

// Used both as the heading drawn on the page and as the PDF's title, so the two always agree: the
// program title, an en dash, then catalogue message 400 in the document's language.
QString documentTitle(int language) {
    return QString::fromLatin1(orvana::kProgramTitle) + QStringLiteral(" – ") + FATisk(400, language);
}

// Layout works in the writer's device units, so spacings given in millimetres are scaled by this
// factor. For example, 300 / 25.4 is about 11.81 dots, so a 3 mm gap is about 35.4 dots.
constexpr double kMillimetre = 300.0 / 25.4;  // at the writer's 300 dots per inch
// The lower bound of the font size search in writeDocument. A page that does not fit at this size
// is an error.
constexpr double kSmallestPoints = 7.5;

// Lays the page out at `points`; returns false when it does not fit. Draws only with `draw`.
bool layOut(QPainter& p, const QRectF& page, int language, double points, bool draw) {
    // Binding the returned vector to a const reference keeps it alive until the end of this
    // function.
    const auto& list = entries();
    // Body text is at `points`, captions are the bold form of it, and the title is 1.8 times as
    // large, so a 10 pt body gives an 18 pt title.
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(points);
    QFont bold = body;
    bold.setBold(true);
    QFont title = body;
    title.setPointSizeF(points * 1.8);
    title.setBold(true);

    // The running top of the next block in device units. Each block adds its measured height, so
    // the measuring pass and the drawing pass advance it in exactly the same way.
    double y = page.top();
    // Measures the wrapped text with boundingRect whether or not it draws, and returns only the
    // height. This lets one routine serve both the fit test and the real drawing.
    const auto block = [&](const QFont& font, const QRectF& area, const QString& text, int flags) {
        p.setFont(font);
        const QRectF used = p.boundingRect(area, flags | Qt::TextWordWrap, text);
        if (draw) p.drawText(area, flags | Qt::TextWordWrap, text);
        return used.height();
    };
    y += block(title, QRectF(page.left(), y, page.width(), page.height()), documentTitle(language),
               Qt::AlignLeft);
    // A 3 mm space follows the title.
    y += 3 * kMillimetre;
    y += block(body, QRectF(page.left(), y, page.width(), page.height()),
               QString::fromUtf16(kIntroduction[language]), Qt::AlignLeft);
    // A 4 mm space separates the introduction from the first row.
    y += 4 * kMillimetre;

    // The captions take the left 30 % of the width. After a 4 mm gap, the texts fill the rest.
    const double captionWidth = page.width() * 0.3;
    const double gap = 4 * kMillimetre;
    // Both columns of a row start at the same y, so a row's height is set by its taller column.
    for (const Entry& e : list) {
        const double left = block(bold, QRectF(page.left(), y, captionWidth, page.height()),
                                  e.caption(language), Qt::AlignLeft);
        const double right = block(
            body,
            QRectF(page.left() + captionWidth + gap, y, page.width() - captionWidth - gap, page.height()),
            QString::fromUtf16(e.text[language]), Qt::AlignLeft);
        // For example, a caption wrapping to 80 dots beside a text of 120 dots advances y by 120
        // plus 2 mm, about 23.6 dots, so about 143.6 dots.
        y += std::max(left, right) + 2 * kMillimetre;
        // The separator sits 1 mm above the new y, in the middle of the 2 mm gap after the row. It
        // is drawn only while still inside the page. The pen is set back to black so the next
        // row's text is not drawn in the line colour.
        if (draw && y < page.bottom()) {
            p.setPen(QPen(QColor(190, 190, 220), 1));
            p.drawLine(QPointF(page.left(), y - kMillimetre), QPointF(page.right(), y - kMillimetre));
            p.setPen(Qt::black);
        }
    }
    // The page fits only if the bottom of the last row, including its gap, lies on or above the
    // bottom of the page.
    return y <= page.bottom();
}

// The build's date; none when SOURCE_DATE_EPOCH is set but is not a count of seconds the documents' date
// form (four-digit years) can hold.
std::optional<QDateTime> buildDate() {
    // An unset variable and an empty one both give the start of 1970, so a build without the
    // variable still gets a fixed date.
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty()) return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    bool number = false;
    // `number` stays false when the value is not a whole number, for example "12x", so such input
    // is refused below.
    const qint64 seconds = epoch.toLongLong(&number);
    constexpr qint64 kLastSecondOf9999 = 253402300799;
    // Only 0 up to the last second of year 9999 is accepted. For example, -1 or 253402300800 give
    // no date, and main then stops before writing any document.
    if (!number || seconds < 0 || seconds > kLastSecondOf9999) return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// The PDF writer stamps the time it wrote the document as "/CreationDate (D:yyyyMMddHHmmssZ)". The stamp
// is overwritten in place by one of the same length, so the offsets the document's cross-reference table
// holds stay right. False when the writer's stamp is not found in that form.
bool stampCreationDate(QByteArray& pdf, const QDateTime& date) {
    // The date digits follow directly after this key.
    static const QByteArray key = QByteArrayLiteral("/CreationDate (D:");
    // Fourteen digits plus "Z)" make 16 bytes. The replacement must have exactly this length to
    // overwrite the writer's stamp byte for byte.
    const QByteArray stamp = date.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    const qsizetype at = pdf.indexOf(key);
    // The key must occur exactly once. If it is absent or appears twice, the function refuses
    // rather than pick one.
    if (at < 0 || pdf.indexOf(key, at + 1) >= 0) return false;
    const qsizetype from = at + key.size();
    // The bytes already there must have the stamp's length and end in "Z)". Otherwise the writer
    // used another form and overwriting would change the file's length.
    const QByteArray written = pdf.mid(from, stamp.size());
    if (written.size() != stamp.size() || !written.endsWith("Z)")) return false;
    // The 14 bytes before "Z)" must all be digits, confirming this is the writer's date and not
    // other text that happens to fit.
    for (char c : written.first(stamp.size() - 2))
        if (c < '0' || c > '9') return false;
    // A replacement of the same length leaves every later byte at its offset, so the
    // cross-reference table still points at the right objects.
    pdf.replace(from, stamp.size(), stamp);
    return true;
}

// Renders the page into memory, patches the creation date, and only then writes the file. It
// returns false when the painter cannot start, the page does not fit, or the file cannot be
// written. A stamp that cannot be found only gives a warning.
bool writeDocument(const QString& path, int language, const QDateTime& date) {
    // An in-memory buffer lets the bytes be patched before anything reaches the disk.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // This must match kMillimetre, which assumes 300 dots per inch.
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
        writer.setTitle(documentTitle(language));
        writer.setCreator(QString::fromLatin1(orvana::kProgramTitle));
        QPainter p(&writer);
        // If painting cannot begin, it returns false before any file is created.
        if (!p.isActive()) return false;
        // The layout area starts at the painter's origin and has the writer's width and height in
        // device units.
        const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        // The largest size at which the page holds everything.
        double points = 10.0;
        while (points >= kSmallestPoints && !layOut(p, page, language, points, false)) points -= 0.25;
        // The search above tries 10, 9.75, and so on down to 7.5, eleven sizes in all, and stops
        // at the first that fits. Getting past 7.5 means even the smallest size overflowed.
        if (points < kSmallestPoints) {
            std::fprintf(stderr, "orvana-documents: %s does not fit on one page\n", qPrintable(path));
            return false;
        }
        // Draws at the size the measuring pass accepted. The same layout then ends at the same y,
        // so it stays on the page.
        layOut(p, page, language, points, true);
    }
    QByteArray bytes = pdf.buffer();
    // A missing stamp does not fail the document. The file is still written, carrying the writer's
    // own time.
    if (!stampCreationDate(bytes, date))
        std::fprintf(stderr,
                     "orvana-documents: the PDF writer's creation date was not found in %s; it keeps the "
                     "time of writing\n",
                     qPrintable(path));
    QFile file(path);
    // Truncate replaces an older document completely. A short write or a failed flush is reported
    // the same way as a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        std::fprintf(stderr, "orvana-documents: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The PDF writer lists the fonts in the order of a hash table; with the per-process random seed that
    // order, and so the bytes, would change from build to build.
    QHashSeed::setDeterministicGlobalSeed();
    // Fonts and painting need a GUI application object, and it must exist before any QPdfWriter or
    // QFont is used.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvana-documents <outdir>\n");
        return 2;
    }
    // The date is checked before any document is written, so a bad SOURCE_DATE_EPOCH leaves the
    // folder untouched.
    const std::optional<QDateTime> date = buildDate();
    if (!date) {
        std::fprintf(stderr,
                     "orvana-documents: SOURCE_DATE_EPOCH is not a number of seconds since 1970: %s\n",
                     qgetenv("SOURCE_DATE_EPOCH").constData());
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the output folder itself, including any missing parent folders. An existing folder
    // also succeeds.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "orvana-documents: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // The call comes before `&& ok`, so every language is still written after one has failed. The
    // exit code is 1 if any of them failed.
    for (int language = 0; language < orvana::kLanguageCount; ++language)
        ok = writeDocument(out.filePath(QStringLiteral("SettingInf%1.pdf").arg(language)), language, *date) &&
             ok;
    return ok ? 0 : 1;
}
