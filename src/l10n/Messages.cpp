/*
 * Holds the program's user-facing texts as a constant table of numbered rows, each with one UTF-16
 * string per language, and hands them out by number and language index. FATisk finds a row with a
 * binary search, so the table's order is part of its contract; two static_asserts stop the build
 * when that order or the uniqueness of numbers breaks. Denvtydnu maps a weekday index onto the
 * seven weekday rows through FATisk. A lookup that cannot produce a text returns kUnknownMessage
 * instead of failing, and placeholders such as %1 stay in the texts for callers to fill.
 */
#include "l10n/Messages.h"

#include <algorithm>
#include <array>

namespace orvana {

namespace {

// One row of the catalogue. It pairs the number that callers pass to FATisk with the text for each
// language, in the order the language index counts them. The type lives in an anonymous namespace,
// so only this file builds or reads rows; other code sees texts only through FATisk and Denvtydnu.
// Rows are aggregates and are built at compile time, so the table costs no start-up work and holds
// only pointers to string literals, which live for the whole run of the program.
struct Message {
    // The search key. It must be unique and must rise from row to row, because both FATisk's
    // binary search and the checks below rely on it. The numbers leave gaps, for example from 2091
    // to 9100, and a number in a gap is simply not found. When adding a message, pick an unused
    // number and insert the row at the place its number gives, not at the end of the table.
    int number;
    // Czech, English, German, Swedish, Russian.
    std::array<const char16_t *, kLanguageCount> texts;
};

// Sorted by number; the lookup is a binary search. Spaces at the ends and runs
// of spaces are part of the texts: the windows line their labels up with them.
// The Russian texts of 29, 150, 201 and 2001 begin with a Latin capital (H, P)
// and stay so, to match what existing installations show.
constexpr Message kCatalogue[] = {
    {8, {u"Datum narození: ", u"Birthdate: ", u"Geburtsdatum: ", u"Födelsedatum: ", u"Дата рождения: "}},
    {16, {u" min.", u" min.", u" Min.", u" min.", u" мин."}},
    {29,
     {u"Jméno:                 Příjmení:", u"Name:                    Surname:",
      u"Name:                    Nachname:", u"Namn:                     Efternamn:",
      u"Hазвание:           Фамилия:"}},
    {30,
     {u"Jméno a druh nebo znak zvířete:", u"Name and type or animal character:",
      u"Name und Art oder Tierkennzeichen:", u"Namn och art eller djurets kännetecken:",
      u"Имя и вид или признак животного:"}},
    {100,
     {u"Program je již spuštěn, nebo nebyl správně ukončen. Chcete opravdu spustit?",
      u"The program is already running, or was not correctly closed. Do you want to run again?",
      u"Das Programm läuft bereits oder wurde nicht korrekt beendet. Möchten Sie es erneut starten?",
      u"Programmet körs redan eller avslutades inte korrekt. Vill du starta det igen?",
      u"Программа уже запущена или была неправильно закрыта. Вы хотите запустить её снова?"}},
    {117,
     {u"Terapie skončena", u"Therapy is over.", u"Die Therapie ist beendet.", u"Terapin är slut.",
      u"Терапия окончена."}},
    {118,
     {u"POZOR: špatně zadaný den!", u"Attention: wrong day!", u"Achtung: falscher Tag!",
      u"Observera: fel dag!", u"Внимание: неверный день!"}},
    {119,
     {u"POZOR: špatně zadaný měsíc!", u"Attention: wrong Month!", u"Achtung: falscher Monat!",
      u"Observera: fel månad!", u"Внимание: неверный месяц!"}},
    {120,
     {u"POZOR: špatně zadaný rok!", u"Atention: wrong year!", u"Achtung: falsches Jahr!",
      u"Observera: fel år!", u"Внимание: неверный год!"}},
    {123,
     {u"POZOR: špatně zadané číslo!", u"Attention: wrong number!", u"Achtung: falsche Nummer!",
      u"Observera: fel nummer!", u"Внимание: неверный номер!"}},
    {124,
     {u"POZOR: špatně zadaný e-mail!", u"ATTENTION: incorrectly entered e-mail!",
      u"ACHTUNG: falsch eingegebene E-Mail!", u"OBSERVERA: felaktigt angiven e-post!",
      u"ВНИМАНИЕ: неверно введён e-mail!"}},
    {150, {u"Narození:", u"Birth:", u"Geboren:", u"Födelse:", u"Pождение:"}},
    {151, {u"Den:", u"Day:", u"Tag:", u"Dag:", u"День:"}},
    {152, {u"Měs.:", u"Month:", u"Monat:", u"Månad:", u"Месяц:"}},
    {153, {u"Rok:", u"Year:", u"Jahr:", u"År:", u"Год:"}},
    {154, {u"Adresa:", u"Residence:", u"Wohnort:", u"Bostadsort:", u"Место жительства:"}},
    {155, {u"Poznámka:", u"Note:", u"Notiz:", u"Anteckning:", u"Примечание:"}},
    {201, {u"Nový", u"New", u"Neu", u"Ny", u"Hовый"}},
    {202, {u"Otevřít", u"Open", u"Öffnen", u"Öppna", u"Открыть"}},
    {207, {u"Uložit", u"Save", u"Speichern", u"Spara", u"Сохранить"}},
    {400, {u"Nastavení", u"Setting", u"Einstellung", u"Inställning", u"Настройка"}},
    {401,
     {u"Zadaná cesta neexistuje, nejprve vytvořte adresáře a následně zadání uložte.",
      u"The path you entered does not exist, first create a directory, and then save the entry.",
      u"Der eingegebene Pfad existiert nicht, legen Sie zuerst ein Verzeichnis an und speichern Sie "
      u"dann die Eingabe.",
      u"Den angivna sökvägen finns inte, skapa först en katalog och spara sedan inmatningen.",
      u"Указанный путь не существует, сначала создайте каталог, а затем сохраните ввод."}},
    {405,
     {u"Cesta k adresáři:", u"Directory Path:", u"Verzeichnispfad:", u"Sökväg till katalog:",
      u"Путь к каталогу:"}},
    {406, {u"Příklad:", u"Example:", u"Beispiel:", u"Exempel:", u"Пример:"}},
    {418, {u"Uložit", u"Save", u"Speichern", u"Spara", u"Сохранить"}},
    {419, {u"Konec", u"Close", u"Schließen", u"Stäng", u"Закрыть"}},
    {430,
     {u"Bez diakritiky", u"No special characters", u"Keine Sonderzeichen", u"Inga specialtecken",
      u"Без спецсимволов"}},
    {431,
     {u"Zmenšení oken", u"Smaller windows", u"Kleinere Fenster", u"Mindre fönster", u"Уменьшенные окна"}},
    {432, {u"Pomalý systém PC", u"Slower PC", u"Langsamer PC", u"Långsam PC", u"Медленный ПК"}},
    {435, {u"Text do e-mailu:", u"Email text:", u"E-Mail-Text:", u"E-posttext:", u"Текст письма:"}},
    {436, {u"Obnovení", u"Refreshing", u"Aktualisierung", u"Uppdatering", u"Обновление"}},
    {437,
     {u"Protokol - přehled", u"Protocol overview", u"Protokollübersicht", u"Protokollöversikt",
      u"Обзор протокола"}},
    {438,
     {u"Tmavý barevný motiv", u"Dark color motif", u"Dunkles Farbschema", u"Mörkt färgtema",
      u"Тёмная цветовая схема"}},
    {439,
     {u"Použít poslední nastavení při zadávní", u"Use last setting when entering",
      u"Letzte Einstellung bei der Eingabe verwenden", u"Använd senaste inställningen vid inmatning",
      u"Использовать последние настройки при вводе"}},
    {807,
     {u"Pokud jste změnili adresář databáze, je nutno nejprve ručně přemístit obsah původní databáze do "
      u"nové. Přemístili jste databzi?",
      u"If you have changed the database directory, you must first manually move the contents of the "
      u"original database to the new one. Have you moved the database?",
      u"Wenn Sie das Datenbankverzeichnis geändert haben, müssen Sie zuerst den Inhalt der ursprünglichen "
      u"Datenbank manuell in die neue verschieben. Haben Sie die Datenbank verschoben?",
      u"Om du har ändrat databaskatalogen måste du först manuellt flytta innehållet i den ursprungliga "
      u"databasen till den nya. Har du flyttat databasen?",
      u"Если вы изменили каталог базы данных, сначала необходимо вручную перенести содержимое исходной "
      u"базы данных в новую. Вы перенесли базу данных?"}},
    {808,
     {u"Zadat nové číslo PC stanice? Program se restartuje.",
      u"Enter a new PC station number? The program restarts.",
      u"Neue PC-Stationsnummer eingeben? Das Programm wird neu gestartet.",
      u"Ange ett nytt PC-stationsnummer? Programmet startar om.",
      u"Введите новый номер ПК-станции? Программа перезапускается."}},
    {2001, {u"Nový", u"New", u"Neu", u"Ny", u"Hовый"}},
    {2002, {u"Konec", u"End", u"Ende", u"Avsluta", u"Выход"}},
    {2003, {u"Uložit", u"Save", u"Speichern", u"Spara", u"Сохранить"}},
    {2004, {u"Import", u"Import", u"Import", u"Import", u"Импорт"}},
    {2005, {u"Klient:", u"Client:", u"Klient:", u"Klient:", u"Клиент:"}},
    {2006, {u"Telefon:", u"Telefon:", u"Telephone:", u"Telefon:", u"Телефон:"}},
    {2007, {u"E-mail:", u"E-mail:", u"E-Mail:", u"E-post:", u"E-mail:"}},
    {2021, {u"Neděle", u"Sunday", u"Sonntag", u"Söndag", u"Воскресенье"}},
    {2022, {u"Pondělí", u"Monday", u"Montag", u"Måndag", u"Понедельник"}},
    {2023, {u"Úterý", u"Tuesday", u"Dienstag", u"Tisdag", u"Вторник"}},
    {2024, {u"Středa", u"Wednesday", u"Mittwoch", u"Onsdag", u"Среда"}},
    {2025, {u"Čtvrtek", u"Thursday", u"Donnerstag", u"Torsdag", u"Четверг"}},
    {2026, {u"Pátek", u"Friday", u"Freitag", u"Fredag", u"Пятница"}},
    {2027, {u"Sobota", u"Saturday", u"Samstag", u"Lördag", u"Суббота"}},
    {2031,
     {u"Počet záznamů:", u"The number of records:", u"Anzahl der Datensätze:", u"Antal poster:",
      u"Количество записей:"}},
    {2032,
     {u"Smazat 1 záznam", u"Delete 1 record", u"1 Datensatz löschen", u"Ta bort 1 post",
      u"Удалить 1 запись"}},
    {2033,
     {u"Smazat 1 klienta", u"Delete 1 client", u"1 Klienten löschen", u"Ta bort 1 klient",
      u"Удалить 1 клиента"}},
    {2034,
     {u"Smazat vše (PC)", u"Delete all (PC)", u"Alles löschen (PC)", u"Ta bort alla (PC)",
      u"Удалить все  (PC)"}},
    {2040,
     {u"Opravdu chcete provést vymazání?", u"Are you sure you want to delete?",
      u"Möchten Sie wirklich löschen?", u"Är du säker på att du vill ta bort?",
      u"Вы действительно хотите удалить?"}},
    {2041, {u"Opakovaní", u"Repetition", u"Wiederholung", u"Upprepning", u"Повторение"}},
    {2042, {u"Časování", u"Timing", u"Timing", u"Timing", u"Тайминг"}},
    {2044,
     {u"Nejprve je nutno otevřít klienta.", u"It is not necessary to open the client first.",
      u"Es ist nicht erforderlich, den Client zuerst zu öffnen.",
      u"Först är det nödvändigt att öppna klienten.", u"Сначала нужно открыть клиент."}},
    {2045,
     {u"Přeplněná paměť, nejprve nutno uvolnít místo.", u"Out of memory, first free space.",
      u"Speicher voll, zuerst Platz freigeben.", u"Minnet är fullt, frigör först utrymme.",
      u"Память переполнена, сначала освободите место."}},
    // The editor's duration group is narrow: its German and Russian titles are the short words.
    {2046, {u"Délka opakování", u"Length of repetition", u"Dauer", u"Upprepningens längd", u"Длительность"}},
    {2050, {u"1 hodina", u"1 Hour", u"1 Stunde", u"1 timme", u"1 час"}},
    {2051, {u"2 hodiny", u"2 Hours", u"2 Stunden", u"2 timmar", u"2 часа"}},
    {2052, {u"3 hodiny", u"3 Hours", u"3 Stunden", u"3 timmar", u"3 часа"}},
    {2053, {u"4 hodiny", u"4 Hours", u"4 Stunden", u"4 timmar", u"4 часа"}},
    {2054, {u"6 hodiny", u"6 Hours", u"6 Stunden", u"6 timmar", u"6 часов"}},
    {2055, {u"12 hodiny", u"12 Hours", u"12 Stunden", u"12 timmar", u"12 часов"}},
    {2056, {u"1 den", u"1 day", u"1 Tag", u"1 dag", u"1 день"}},
    {2057, {u"2 dny", u"2 day", u"2 Tage", u"2 dagar", u"2 дня"}},
    {2058, {u"3 dny", u"3 day", u"3 Tage", u"3 dagar", u"3 дня"}},
    {2059, {u"1 týden", u"1 week", u"1 Woche", u"1 vecka", u"1 неделя"}},
    {2060, {u"2 týdny", u"2 weeks", u"2 Wochen", u"2 veckor", u"2 недели"}},
    {2061, {u"3 týdny", u"3 weeks", u"3 Wochen", u"3 veckor", u"3 недели"}},
    {2062, {u"4 týdny", u"4 weeks", u"4 Wochen", u"4 veckor", u"4 недели"}},
    {2069, {u"5 hodin", u"5 Hours", u"5 Stunden", u"5 timmar", u"5 часов"}},
    {2070, {u"12 hodin", u"12 Hours", u"12 Stunden", u"12 timmar", u"12 часов"}},
    {2071, {u"1 den", u"1 Day", u"1 Tag", u"1 dag", u"1 день"}},
    {2072, {u"2 dny", u"2 Days", u"2 Tage", u"2 dagar", u"2 дня"}},
    {2073, {u"3 dny", u"3 Days", u"3 Tage", u"3 dagar", u"3 дня"}},
    {2074, {u"1 týden", u"1 Week", u"1 Woche", u"1 vecka", u"1 неделя"}},
    {2075, {u"2 týdny", u"2 Weeks", u"2 Wochen", u"2 veckor", u"2 недели"}},
    {2076, {u"3 týdny", u"3 Weeks", u"3 Wochen", u"3 veckor", u"3 недели"}},
    {2077, {u"4 týdny", u"4 Weeks", u"4 Wochen", u"4 veckor", u"4 недели"}},
    {2078, {u"6 týdnů", u"6 Weeks", u"6 Wochen", u"6 veckor", u"6 недель"}},
    {2079, {u"8 týdnů", u"8 Weeks", u"8 Wochen", u"8 veckor", u"8 недель"}},
    {2080, {u"stále", u"Ever", u"Immer", u"Fortfarande", u"Бесконечно"}},
    {2081,
     {u"Položky ve shodný čas se budou přepisovat.", u"Items at the same time will be overwritten.",
      u"Einträge zur gleichen Zeit werden überschrieben.", u"Poster vid samma tidpunkt skrivs över.",
      u"Записи на одно и то же время будут перезаписаны."}},
    {2082,
     {u"Položky ve shodný čas se NEbudou přepisovat, dojde k jejich řetězení.",
      u"Items at the same time will be NOT overwritten, they will be chained.",
      u"Einträge zur gleichen Zeit werden NICHT überschrieben, sie werden verkettet.",
      u"Poster vid samma tidpunkt skrivs INTE över, de kedjas efter varandra.",
      u"Записи на одно и то же время НЕ будут перезаписаны, они будут выстроены в цепочку."}},
    {2083, {u"Přepisovat", u"Overwritt", u"Überschr", u"skrivs över", u"Перезаписать"}},
    {2084,
     {u"Záloha položek", u"Backup items", u"Einträge sichern", u"Säkerhetskopiera poster",
      u"Резервная копия записей"}},
    {2085,
     {u"Terapie. Vyčkejte, prosím, až do konce! Do PC, prosím, nezasahujte!",
      u"Therapy! Please wait until the end! Do not interfere with your PC!",
      u"Therapie! Bitte warten Sie bis zum Ende! Greifen Sie nicht in Ihren PC ein!",
      u"Terapi! Vänta tills den är klar! Rör inte datorn!",
      u"Терапия! Пожалуйста, дождитесь окончания! Не вмешивайтесь в работу ПК!"}},
    {2086,
     {u"Prosím, nejprve zvolte čas.", u"Please select the time as the first.",
      u"Bitte wählen Sie zuerst die Zeit.", u"Välj först tiden.", u"Пожалуйста, сначала выберите время."}},
    {2087,
     {u"Prosím, nejprve zvolte mazanou položku.", u"Please select the deleted item as the first.",
      u"Bitte wählen Sie zuerst den zu löschenden Eintrag.", u"Välj först posten som ska tas bort.",
      u"Пожалуйста, сначала выберите удаляемую запись."}},
    {2088,
     {u"Prosím, nejprve zvolte měněnou položku.", u"Please select the item to be changed first.",
      u"Bitte wählen Sie zuerst den zu ändernden Eintrag.", u"Välj först posten som ska ändras.",
      u"Пожалуйста, сначала выберите изменяемую запись."}},
    {2089,
     {u"Prosím, zvolte datum, čas a opakování a klikněte uložit.",
      u"Please select the date, time and recurrence and click save.",
      u"Bitte wählen Sie Datum, Uhrzeit und Wiederholung und klicken Sie auf Speichern.",
      u"Välj datum, tid och upprepning och klicka på spara.",
      u"Пожалуйста, выберите дату, время и повторение и нажмите «Сохранить»."}},
    {2090, {u"Ztracená data", u"Lost data", u"Verlorene Daten", u"Förlorade data", u"Потерянные данные"}},
    {2091, {u"Správa dat", u"Data management", u"Datenverwaltung", u"Datahantering", u"Управление данными"}},
    // The program's own notices: a side product of a run that failed while the run goes on.
    {9100,
     {u"Souhrnný protokol klienta nelze zapsat. Terapie přesto probíhá.",
      u"The client's protocol summary could not be written. The therapy goes ahead.",
      u"Das Protokoll des Klienten konnte nicht geschrieben werden. Die Therapie läuft trotzdem.",
      u"Klientens protokoll kunde inte skrivas. Terapin genomförs ändå.",
      u"Не удалось записать протокол клиента. Терапия всё равно проводится."}},
    {9101,
     {u"Souhrnný protokol klienta nelze zapsat. Zmeškaná terapie je zapsána ve ztracených datech.",
      u"The client's protocol summary could not be written. The missed therapy is in the lost data.",
      u"Das Protokoll des Klienten konnte nicht geschrieben werden. Die versäumte Therapie steht in den "
      u"verlorenen Daten.",
      u"Klientens protokoll kunde inte skrivas. Den missade terapin finns i förlorade data.",
      u"Не удалось записать протокол клиента. Пропущенная терапия записана в потерянных данных."}},
    {9102,
     {u"E-mailovou adresu nelze předat poštovnímu programu. Terapie přesto probíhá.",
      u"The e-mail address could not be handed to the mailer. The therapy goes ahead.",
      u"Die E-Mail-Adresse konnte nicht an das E-Mail-Programm übergeben werden. Die Therapie läuft "
      u"trotzdem.",
      u"E-postadressen kunde inte lämnas till e-postprogrammet. Terapin genomförs ändå.",
      u"Не удалось передать адрес электронной почты почтовой программе. Терапия всё равно проводится."}},
    // The buttons of the program's message boxes, in the program's language rather than the desktop's.
    {9110, {u"Ano", u"Yes", u"Ja", u"Ja", u"Да"}},
    {9111, {u"Ne", u"No", u"Nein", u"Nej", u"Нет"}},
    {9112, {u"OK", u"OK", u"OK", u"OK", u"ОК"}},
    // The desktop could not open a document or start a program; %1 is the file.
    {9113,
     {u"Soubor %1 nelze otevřít.", u"%1 could not be opened.", u"%1 konnte nicht geöffnet werden.",
      u"%1 kunde inte öppnas.", u"Не удалось открыть %1."}},
    // Reports of damaged input: the program's own numbers. %1, %2, %3 are filled in by the caller.
    {9120,
     {u"Soubor %1 obsahuje nepoužitelná časování (pozice %2): kód opakování nebo délky mimo tabulku nebo "
      u"neplatné datum a čas. Byla vynechána; ostatní časování se zpracují jako obvykle.",
      u"The file %1 holds unusable timings (slot %2): a repetition or duration code outside its table, or a "
      u"date and time that is none. They were left out; the other timings are served as usual.",
      u"Die Datei %1 enthält unbrauchbare Zeitplanungen (Platz %2): ein Wiederholungs- oder Dauercode "
      u"außerhalb seiner Tabelle oder ein ungültiges Datum mit Uhrzeit. Sie wurden ausgelassen; die übrigen "
      u"Zeitplanungen werden wie gewohnt verarbeitet.",
      u"Filen %1 innehåller oanvändbara tidsinställningar (plats %2): en upprepnings- eller längdkod utanför "
      u"sin tabell eller ett ogiltigt datum och klockslag. De utelämnades; övriga tidsinställningar "
      u"behandlas som vanligt.",
      u"Файл %1 содержит непригодные записи расписания (позиция %2): код повторения или длительности вне "
      u"таблицы либо недопустимые дата и время. Они пропущены; остальные записи обрабатываются как обычно."}},
    {9121,
     {u"Soubor v původní podobě je uschován jako %1.", u"The file as it was is kept as %1.",
      u"Die Datei ist in ihrem bisherigen Zustand als %1 aufbewahrt.", u"Filen som den var sparas som %1.",
      u"Файл в прежнем виде сохранён как %1."}},
    {9122,
     {u"Soubor %1 je poškozený (příliš krátký nebo s nemožným počtem záznamů); časování této stanice byla "
      u"vynechána.",
      u"The file %1 is damaged (too short, or with an impossible count of entries); the timings of this "
      u"station were skipped.",
      u"Die Datei %1 ist beschädigt (zu kurz oder mit einer unmöglichen Anzahl von Einträgen); die "
      u"Zeitplanungen dieser Station wurden übersprungen.",
      u"Filen %1 är skadad (för kort eller med ett omöjligt antal poster); stationens tidsinställningar "
      u"hoppades över.",
      u"Файл %1 повреждён (слишком короткий или с невозможным числом записей); расписание этой станции "
      u"пропущено."}},
    {9123,
     {u"Plán stanice %1 je poškozený, zmeškané terapie z něj nelze zapsat. Obnovení jej znovu sestaví z "
      u"časování.",
      u"The station schedule %1 is damaged, so its lost runs cannot be logged. The refresh rebuilds it from "
      u"the timings.",
      u"Der Stationsplan %1 ist beschädigt, seine versäumten Durchläufe können nicht protokolliert werden. "
      u"Die Aktualisierung baut ihn aus den Zeitplanungen neu auf.",
      u"Stationens schema %1 är skadat, så dess missade körningar kan inte loggas. Uppdateringen bygger upp "
      u"det på nytt från tidsinställningarna.",
      u"Расписание станции %1 повреждено, пропущенные сеансы из него записать нельзя. Обновление заново "
      u"построит его из записей расписания."}},
    {9124,
     {u"Soubor nastavení %1 je poškozený; použije se hodnota %2.",
      u"The setting file %1 is damaged; the value %2 is used.",
      u"Die Einstellungsdatei %1 ist beschädigt; es wird der Wert %2 verwendet.",
      u"Inställningsfilen %1 är skadad; värdet %2 används.",
      u"Файл настройки %1 повреждён; используется значение %2."}},
    {9125,
     {u"Soubor ve starším formátu %1 je poškozený a nebyl převeden; je uschován jako %2.",
      u"The older-format file %1 is damaged and was not converted; it is kept as %2.",
      u"Die Datei im älteren Format %1 ist beschädigt und wurde nicht umgewandelt; sie ist als %2 "
      u"aufbewahrt.",
      u"Filen i äldre format %1 är skadad och konverterades inte; den sparas som %2.",
      u"Файл старого формата %1 повреждён и не преобразован; он сохранён как %2."}},
    {9126,
     {u"Soubor ve starším formátu %1 byl převeden a nahrazuje časování v %2; dosavadní časování jsou "
      u"uschována jako %3.",
      u"The older-format file %1 was converted and replaces the timings in %2; the timings as they were are "
      u"kept as %3.",
      u"Die Datei im älteren Format %1 wurde umgewandelt und ersetzt die Zeitplanungen in %2; die bisherigen "
      u"Zeitplanungen sind als %3 aufbewahrt.",
      u"Filen i äldre format %1 konverterades och ersätter tidsinställningarna i %2; de tidigare "
      u"tidsinställningarna sparas som %3.",
      u"Файл старого формата %1 преобразован и заменяет записи расписания в %2; прежние записи сохранены "
      u"как %3."}},
    {9127,
     {u"Převedený soubor %1 se nepodařilo zpětně přečíst tak, jak byl zapsán; soubor ve starším formátu %2 "
      u"zůstává a při příštím spuštění se převede znovu.",
      u"The converted file %1 did not read back as it was written; the older-format file %2 stays and is "
      u"converted again at the next start.",
      u"Die umgewandelte Datei %1 ließ sich nicht so zurücklesen, wie sie geschrieben wurde; die Datei im "
      u"älteren Format %2 bleibt und wird beim nächsten Start erneut umgewandelt.",
      u"Den konverterade filen %1 kunde inte läsas tillbaka som den skrevs; filen i äldre format %2 ligger "
      u"kvar och konverteras igen vid nästa start.",
      u"Преобразованный файл %1 не читается так, как был записан; файл старого формата %2 остаётся и будет "
      u"преобразован снова при следующем запуске."}},
    // A handler of a window stopped by an error that is no file error; the text of the error follows.
    {9130,
     {u"Operaci přerušila neočekávaná chyba:", u"An unexpected error abandoned the operation:",
      u"Ein unerwarteter Fehler hat den Vorgang abgebrochen:", u"Ett oväntat fel avbröt åtgärden:",
      u"Операция прервана непредвиденной ошибкой:"}},
    // The program's own messages about its folders and files. %1 the setting file, %2 the folder it names,
    // %3 the folder used instead.
    {9150,
     {u"Složka „%2“ ze souboru %1 se nepoužije: složka musí začínat písmenem jednotky (například D:\\) "
      u"nebo být síťovou cestou (\\\\server\\sdílení). Místo ní se použije složka %3.",
      u"The folder \"%2\" in %1 is not used: a folder must begin with a drive letter (such as D:\\) or be a "
      u"network path (\\\\server\\share). The folder %3 is used instead.",
      u"Der Ordner „%2“ aus %1 wird nicht verwendet: Ein Ordner muss mit einem Laufwerksbuchstaben "
      u"(zum Beispiel D:\\) beginnen oder ein Netzwerkpfad (\\\\Server\\Freigabe) sein. Stattdessen wird der "
      u"Ordner %3 verwendet.",
      u"Mappen ”%2” i %1 används inte: en mapp måste börja med en enhetsbokstav (till exempel D:\\) eller "
      u"vara en nätverkssökväg (\\\\server\\resurs). Mappen %3 används i stället.",
      u"Папка «%2» из файла %1 не используется: папка должна начинаться с буквы диска (например, D:\\) "
      u"или быть сетевым путём (\\\\сервер\\ресурс). Вместо неё используется папка %3."}},
    {9200,
     {u"Převodník do %1 minut nepředal žádného klienta; import byl ukončen.",
      u"The converter handed over no client within %1 minutes; the import has ended.",
      u"Der Konverter hat innerhalb von %1 Minuten keinen Klienten übergeben; der Import wurde beendet.",
      u"Konverteraren lämnade inte över någon klient inom %1 minuter; importen har avslutats.",
      u"Конвертер не передал клиента в течение %1 минут; импорт прекращён."}},
    {9201, {u"Zrušit import", u"Cancel import", u"Import abbrechen", u"Avbryt import", u"Отменить импорт"}},
    {9202,
     {u"Soubor byl zapsán, ale nelze jej najít.", u"The file was written but cannot be found.",
      u"Die Datei wurde geschrieben, ist aber nicht auffindbar.", u"Filen skrevs men kan inte hittas.",
      u"Файл записан, но не найден."}},
    // The schedule editor's own messages. 9220: %1 the timing taken out; 9222, 9223: %1 the file, %2 why.
    {9220,
     {u"Časování %1 bylo vyjmuto ke změně a dosud nebylo znovu uloženo. Vrátit je zpět beze změny?",
      u"The timing %1 was taken out for a change and has not been saved again. Put it back unchanged?",
      u"Das Timing %1 wurde zum Ändern herausgenommen und noch nicht wieder gespeichert. Unverändert "
      u"zurücklegen?",
      u"Tidsinställningen %1 togs ut för ändring och har inte sparats igen. Lägga tillbaka den oförändrad?",
      u"Запись расписания %1 была изъята для изменения и ещё не сохранена заново. Вернуть её без "
      u"изменений?"}},
    {9221,
     {u"Zvolené časování již není mezi časováními této stanice; seznam byl obnoven.",
      u"The chosen timing is no longer among this station's timings; the list has been refreshed.",
      u"Das gewählte Timing ist nicht mehr unter den Timings dieser Station; die Liste wurde aktualisiert.",
      u"Den valda tidsinställningen finns inte längre bland stationens tidsinställningar; listan har "
      u"uppdaterats.",
      u"Выбранной записи больше нет среди записей этой станции; список обновлён."}},
    {9222,
     {u"Soubor klienta %1 nelze přečíst (%2); klient nebyl otevřen.",
      u"The client file %1 cannot be read (%2); the client was not opened.",
      u"Die Klientendatei %1 kann nicht gelesen werden (%2); der Klient wurde nicht geöffnet.",
      u"Klientfilen %1 kan inte läsas (%2); klienten öppnades inte.",
      u"Файл клиента %1 не удаётся прочитать (%2); клиент не открыт."}},
    {9223,
     {u"Soubor výsledků klienta %1 nelze přečíst (%2); klient nebyl otevřen.",
      u"The client's results file %1 cannot be read (%2); the client was not opened.",
      u"Die Ergebnisdatei des Klienten %1 kann nicht gelesen werden (%2); der Klient wurde nicht geöffnet.",
      u"Klientens resultatfil %1 kan inte läsas (%2); klienten öppnades inte.",
      u"Файл результатов клиента %1 не удаётся прочитать (%2); клиент не открыт."}},
    // The settings window's own: moving the station's entered timings to a new timing folder. %1 the file,
    // %2 its place in the new folder, %3 what went wrong (9241 to 9245 or the system's reason).
    {9240,
     {u"Časování této stanice nelze přesunout ze souboru %1 do %2 (%3). Soubor zůstává na svém místě a "
      u"složka časování se nemění.",
      u"The timings of this station could not be moved from %1 to %2 (%3). The file stays where it was and "
      u"the timing folder is not changed.",
      u"Die Zeitplanungen dieser Station konnten nicht von %1 nach %2 verschoben werden (%3). Die Datei "
      u"bleibt, wo sie war, und der Ordner der Zeitplanungen wird nicht geändert.",
      u"Stationens tidsinställningar kunde inte flyttas från %1 till %2 (%3). Filen ligger kvar där den var "
      u"och mappen för tidsinställningar ändras inte.",
      u"Записи расписания этой станции не удалось перенести из %1 в %2 (%3). Файл остаётся на прежнем месте, "
      u"папка расписания не меняется."}},
    {9241,
     {u"kopii se nepodařilo zpětně přečíst tak, jak byla zapsána",
      u"the copy did not read back as it was written",
      u"die Kopie ließ sich nicht so zurücklesen, wie sie geschrieben wurde",
      u"kopian kunde inte läsas tillbaka som den skrevs", u"копия не читается так, как была записана"}},
    {9242,
     {u"soubor v původní složce nelze smazat", u"the file in the old folder cannot be deleted",
      u"die Datei im bisherigen Ordner kann nicht gelöscht werden",
      u"filen i den tidigare mappen kan inte tas bort", u"файл в прежней папке нельзя удалить"}},
    {9243,
     {u"soubor nelze zkopírovat", u"the file cannot be copied", u"die Datei kann nicht kopiert werden",
      u"filen kan inte kopieras", u"файл нельзя скопировать"}},
    {9244,
     {u"soubor v nové složce nelze nahradit", u"the file in the new folder cannot be replaced",
      u"die Datei im neuen Ordner kann nicht ersetzt werden", u"filen i den nya mappen kan inte ersättas",
      u"файл в новой папке нельзя заменить"}},
    {9245,
     {u"zapsanou kopii nelze najít", u"the written copy cannot be found",
      u"die geschriebene Kopie ist nicht auffindbar", u"den skrivna kopian kan inte hittas",
      u"записанная копия не найдена"}},
    {9300,
     {u"Obrázky a dokumenty nainstalované s programem se nepodařilo všechny umístit do složky %1: %2 (%3). "
      u"Program pracuje dál bez nich.",
      u"The pictures and documents installed with the program could not all be put into %1: %2 (%3). "
      u"The program works on without them.",
      u"Die mit dem Programm installierten Bilder und Dokumente konnten nicht alle nach %1 gelegt werden: "
      u"%2 (%3). Das Programm arbeitet ohne sie weiter.",
      u"Alla bilder och dokument som installerades med programmet kunde inte läggas i %1: %2 (%3). "
      u"Programmet arbetar vidare utan dem.",
      u"Не все изображения и документы, установленные вместе с программой, удалось поместить в папку %1: "
      u"%2 (%3). Программа продолжает работу без них."}},
    // Text the code page cannot hold. 9420: %1 the field, %2 the characters; 9421: %1 the text, %2 the
    // characters.
    {9420,
     {u"%1 Znaky %2 nelze uložit v kódové stránce programu (Windows-1250). Nic nebylo uloženo; upravte text "
      u"a uložte znovu.",
      u"%1 The characters %2 cannot be stored in the program's code page (Windows-1250). Nothing has been "
      u"saved; change the text and save again.",
      u"%1 Die Zeichen %2 können in der Codepage des Programms (Windows-1250) nicht gespeichert werden. Es "
      u"wurde nichts gespeichert; ändern Sie den Text und speichern Sie erneut.",
      u"%1 Tecknen %2 kan inte sparas i programmets teckentabell (Windows-1250). Ingenting har sparats; "
      u"ändra "
      u"texten och spara igen.",
      u"%1 Символы %2 нельзя сохранить в кодовой странице программы (Windows-1250). Ничего не сохранено; "
      u"измените текст и сохраните снова."}},
    {9421,
     {u"Časování nemůže uložit znaky %2 z textu „%1“ (kódová stránka Windows-1250): uložily by se jako „?“. "
      u"Přesto časování uložit?",
      u"The timing cannot store the characters %2 of \"%1\" (code page Windows-1250): they would be saved as "
      u"\"?\". Save the timing anyway?",
      u"Das Timing kann die Zeichen %2 aus „%1“ nicht speichern (Codepage Windows-1250): sie würden als „?“ "
      u"gespeichert. Das Timing trotzdem speichern?",
      u"Tidsinställningen kan inte spara tecknen %2 i ”%1” (teckentabell Windows-1250): de skulle sparas som "
      u"”?”. Spara tidsinställningen ändå?",
      u"Запись расписания не может сохранить символы %2 из «%1» (кодовая страница Windows-1250): они были бы "
      u"сохранены как «?». Всё равно сохранить запись?"}},
    // A second start of the program while it runs for the station already.
    {9500,
     {u"Orvana Timing již pro tuto stanici běží. Toto druhé spuštění končí a nic nemění; pracujte prosím v "
      u"okně, které je otevřené.",
      u"Orvana Timing is already running for this station. This second start ends without changing "
      u"anything; please work in the window that is open.",
      u"Orvana Timing läuft für diese Station bereits. Dieser zweite Start endet, ohne etwas zu ändern; "
      u"bitte arbeiten Sie im geöffneten Fenster.",
      u"Orvana Timing körs redan för den här stationen. Denna andra start avslutas utan att ändra något; "
      u"arbeta i fönstret som är öppet.",
      u"Orvana Timing уже работает для этой станции. Этот повторный запуск завершается, ничего не меняя; "
      u"работайте, пожалуйста, в открытом окне."}},
    // A log that could not be written (a full disk): what became of the runs, said once it is so. The file
    // and the platform's reason follow on a line of their own.
    {9520,
     {u"Ztracená data nelze zapsat. Zmeškané terapie zůstávají v rozvrhu této stanice a do ztracených dat "
      u"se zapíší, jakmile to půjde.",
      u"The lost data could not be written. The missed therapies stay in this station's schedule and are "
      u"written to the lost data as soon as it can be written.",
      u"Die verlorenen Daten konnten nicht geschrieben werden. Die versäumten Therapien bleiben im Zeitplan "
      u"dieser Station und werden in die verlorenen Daten geschrieben, sobald dies möglich ist.",
      u"Förlorade data kunde inte skrivas. De missade terapierna finns kvar i stationens schema och skrivs "
      u"till förlorade data så snart det går.",
      u"Не удалось записать потерянные данные. Пропущенные терапии остаются в расписании этой станции и "
      u"будут записаны в потерянные данные, как только это станет возможно."}},
    {9521,
     {u"Záznam provedených terapií nelze zapsat. Terapie probíhá; její záznam se zapíše s dalším záznamem, "
      u"který zapsat půjde.",
      u"The log of performed therapies could not be written. The therapy is under way; its entry is written "
      u"with the next entry that can be written.",
      u"Das Protokoll der durchgeführten Therapien konnte nicht geschrieben werden. Die Therapie läuft; ihr "
      u"Eintrag wird mit dem nächsten Eintrag geschrieben, der sich schreiben lässt.",
      u"Loggen över genomförda terapier kunde inte skrivas. Terapin pågår; dess post skrivs med nästa post "
      u"som kan skrivas.",
      u"Не удалось записать журнал проведённых терапий. Терапия идёт; её запись будет сделана вместе со "
      u"следующей записью, которую удастся записать."}},
    // A side product failed before a run that then did not take place: nothing is promised about the run.
    {9522,
     {u"Souhrnný protokol klienta nelze zapsat.", u"The client's protocol summary could not be written.",
      u"Das Protokoll des Klienten konnte nicht geschrieben werden.",
      u"Klientens protokoll kunde inte skrivas.", u"Не удалось записать протокол клиента."}},
    {9523,
     {u"E-mailovou adresu nelze předat poštovnímu programu.",
      u"The e-mail address could not be handed to the mailer.",
      u"Die E-Mail-Adresse konnte nicht an das E-Mail-Programm übergeben werden.",
      u"E-postadressen kunde inte lämnas till e-postprogrammet.",
      u"Не удалось передать адрес электронной почты почтовой программе."}},
    // Files the program refuses to read: reasons, shown after the file's name or within 9222, 9223, 9544.
    {9540,
     {u"nejde o obyčejný soubor, ale o složku, rouru nebo zařízení",
      u"it is not an ordinary file but a folder, a pipe or a device",
      u"es ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät",
      u"det är ingen vanlig fil utan en mapp, en pipe eller en enhet",
      u"это не обычный файл, а папка, канал или устройство"}},
    {9541,
     {u"soubor je větší, než takový soubor může být (nejvýše %1 bajtů)",
      u"the file is larger than such a file can be (at most %1 bytes)",
      u"die Datei ist größer, als eine solche Datei sein kann (höchstens %1 Bytes)",
      u"filen är större än en sådan fil kan vara (högst %1 byte)",
      u"файл больше, чем может быть такой файл (не более %1 байт)"}},
    {9542,
     {u"soubor neobsahuje čitelný text", u"the file holds no readable text",
      u"die Datei enthält keinen lesbaren Text", u"filen innehåller ingen läsbar text",
      u"файл не содержит читаемого текста"}},
    {9543,
     {u"cesta „%1“ v něm nezačíná písmenem jednotky (například D:\\) ani není síťovou cestou "
      u"(\\\\server\\sdílení)",
      u"the path \"%1\" it holds begins with no drive letter (such as D:\\) and is no network path "
      u"(\\\\server\\share)",
      u"der Pfad „%1“ darin beginnt mit keinem Laufwerksbuchstaben (zum Beispiel D:\\) und ist kein "
      u"Netzwerkpfad (\\\\Server\\Freigabe)",
      u"sökvägen ”%1” i den börjar inte med en enhetsbokstav (till exempel D:\\) och är ingen "
      u"nätverkssökväg (\\\\server\\resurs)",
      u"путь «%1» в нём не начинается с буквы диска (например, D:\\) и не является сетевым путём "
      u"(\\\\сервер\\ресурс)"}},
    {9544,
     {u"Soubor %1 se nepoužije: %2.", u"The file %1 is not used: %2.", u"Die Datei %1 wird nicht verwendet: %2.",
      u"Filen %1 används inte: %2.", u"Файл %1 не используется: %2."}},
    // Names a screen reader gives the controls whose captions do not say what they are.
    {9600,
     {u"Plánované běhy této stanice", u"Planned runs of this station", u"Geplante Läufe dieser Station",
      u"Planerade körningar på denna station", u"Запланированные сеансы этой станции"}},
    {9601, {u"Jméno", u"First name", u"Vorname", u"Förnamn", u"Имя"}},
    {9602, {u"Příjmení", u"Surname", u"Nachname", u"Efternamn", u"Фамилия"}},
    {9603, {u"Dnešní datum", u"Today's date", u"Heutiges Datum", u"Dagens datum", u"Сегодняшняя дата"}},
    {9604, {u"Čas", u"Time", u"Uhrzeit", u"Tid", u"Время"}},
    {9605, {u"Zpráva o běhu", u"Run message", u"Laufmeldung", u"Körningsmeddelande", u"Сообщение о сеансе"}},
    {9606, {u"Den timingu", u"Day of the timing", u"Tag des Timings", u"Dag för timingen", u"День тайминга"}},
    {9607, {u"Zvolený den", u"Chosen day", u"Gewählter Tag", u"Vald dag", u"Выбранный день"}},
    {9608,
     {u"Časy zvoleného dne", u"Times of the chosen day", u"Zeiten des gewählten Tages", u"Tider för vald dag",
      u"Время выбранного дня"}},
    {9609,
     {u"Zadané timingy", u"Entered timings", u"Eingegebene Timings", u"Angivna timingar",
      u"Введённые тайминги"}},
    {9610,
     {u"Vymazat klienta", u"Clear the client", u"Klient leeren", u"Rensa klienten", u"Очистить клиента"}},
    {9611,
     {u"Předat e-mail klienta poštovnímu programu", u"Hand the client's e-mail to the mailer",
      u"E-Mail des Klienten an das Mailprogramm übergeben", u"Lämna klientens e-post till e-postprogrammet",
      u"Передать e-mail клиента почтовой программе"}},
    {9612,
     {u"Přepnout PC / Cloud, nyní", u"Switch PC / Cloud, now", u"PC / Cloud umschalten, jetzt",
      u"Växla PC / Cloud, nu", u"Переключить PC / Cloud, сейчас"}},
    {9613,
     {u"Vymazat číslo stanice", u"Clear the station number", u"Stationsnummer löschen",
      u"Rensa stationsnumret", u"Удалить номер станции"}},
    {9614, {u"Číslo stanice", u"Station number", u"Stationsnummer", u"Stationsnummer", u"Номер станции"}},
    {9615, {u"Velikost písma", u"Font size", u"Schriftgröße", u"Teckenstorlek", u"Размер шрифта"}},
    {9616, {u"Jazyk", u"Language", u"Sprache", u"Språk", u"Язык"}},
    {9617, {u"Záznam běhů", u"Run log", u"Laufprotokoll", u"Körningslogg", u"Журнал сеансов"}},
    {9618,
     {u"Adresa, druhý řádek", u"Residence, second line", u"Wohnort, zweite Zeile", u"Bostadsort, andra raden",
      u"Место жительства, вторая строка"}},
    {9619,
     {u"Poznámka, druhý řádek", u"Note, second line", u"Notiz, zweite Zeile", u"Anteckning, andra raden",
      u"Примечание, вторая строка"}},
    {9620,
     {u"Rozlišovací písmeno", u"Distinguishing letter", u"Unterscheidungsbuchstabe", u"Särskiljande bokstav",
      u"Отличительная буква"}},
    {9621, {u"Zvíře", u"Animal", u"Tier", u"Djur", u"Животное"}},
    {9622,
     {u"Otevřít záznam běhů", u"Open the run log", u"Laufprotokoll öffnen", u"Öppna körningsloggen",
      u"Открыть журнал сеансов"}},
    {9623, {u"Nahoru", u"Up", u"Nach oben", u"Upp", u"Вверх"}},
    {9624, {u"Dolů", u"Down", u"Nach unten", u"Ned", u"Вниз"}},
    {9625, {u"Zavřít", u"Close", u"Schließen", u"Stäng", u"Закрыть"}},
    {9626,
     {u"Složka databáze klientů", u"Client database folder", u"Ordner der Klientendatenbank",
      u"Mapp för klientdatabasen", u"Папка базы клиентов"}},
};

// Checks at compile time that the numbers never fall from one row to the next, because lower_bound
// in FATisk only finds the right row in a sorted range. Without this check, a row inserted out of
// place would compile and then be missed by lookups for some numbers, which would silently show
// kUnknownMessage. The projection &Message::number compares rows by their numbers alone. is_sorted
// with less still accepts two equal neighbours, so it cannot catch a repeated number on its own.
static_assert(std::ranges::is_sorted(kCatalogue, std::ranges::less{}, &Message::number),
              "the catalogue must stay sorted by number for the binary search");
// Rejects a message number that appears twice. adjacent_find only compares each row with the next
// one, so this finds every duplicate only because the check above already forces equal numbers to
// sit next to each other. If two rows shared a number, lower_bound would always return the first
// of them, and the second would never be shown. If no two neighbours are equal, adjacent_find
// returns the end of the range and the assertion holds.
static_assert(std::ranges::adjacent_find(kCatalogue, std::ranges::equal_to{}, &Message::number) ==
                  std::ranges::end(kCatalogue),
              "every message number appears once");

// Denvtydnu counts days from 1, so the row for day d is this number plus d minus 1. The seven
// weekday rows 2021 to 2027 must therefore stay consecutive and keep the Sunday-first order.
// Moving or renumbering any of them would shift every day shown by Denvtydnu.
constexpr int kFirstWeekdayMessage = 2021;  // Sunday; 2027 is Saturday.

}  // namespace

// Returns the text of message number in the given language, or kUnknownMessage when there is none.
// It checks the language index first, so a bad index never reaches the texts array. It then
// binary-searches the sorted table, which takes about seven comparisons for the rows shown, and
// finally guards against an empty slot. Each result is a new QString, so callers may change it
// freely, for example by calling arg to fill %1 and %2 without touching the catalogue.
QString FATisk(int number, int language) {
    // The language index selects an array slot, so any value outside 0 to kLanguageCount-1 is
    // answered here instead of indexing past the array. For example, -1 and kLanguageCount both
    // return kUnknownMessage, as does any number passed with them.
    if (language < 0 || language >= kLanguageCount) {
        return kUnknownMessage.toString();
    }
    // lower_bound with the projection &Message::number returns the first row whose number is not
    // less than the one asked for. For example, 2046 lands on the row 2046 itself. 2047, which has
    // no row, lands on 2050, the next number above it. 9700, above the last row 9626, yields the
    // end of the range.
    const auto *found = std::ranges::lower_bound(kCatalogue, number, std::ranges::less{}, &Message::number);
    // The two cases of a missing number are told apart here. The end of the range means the number
    // is above every row. A row with a different number means the number falls into a gap, as 2047
    // lands on 2050. Both return kUnknownMessage, and the second test is what keeps a near miss
    // from showing its neighbour's text.
    if (found == std::ranges::end(kCatalogue) || found->number != number) {
        return kUnknownMessage.toString();
    }
    // The language was already range-checked above, so this index stays within the array. The cast
    // only changes the index's type to std::size_t, which the array uses, and cannot change its
    // value, because the value is known to be non-negative here.
    const char16_t *text = found->texts[static_cast<std::size_t>(language)];
    // A row may leave a language out (nullptr); that language then shows the default.
    if (text == nullptr) {
        // This test must come before fromUtf16, which finds the end of a string by reading through
        // the pointer to its terminating zero. A row that lists fewer texts than the array holds
        // has its remaining slots set to nullptr by aggregate initialisation.
        return kUnknownMessage.toString();
    }
    // fromUtf16 reads up to the literal's terminating zero and converts it into a new QString.
    // Nothing trims the result, so the padding spaces inside texts such as message 29 reach the
    // caller as they are written.
    return QString::fromUtf16(text);
}

// Returns the localised name of a weekday given as 1 for Sunday through 7 for Saturday. It shares
// the catalogue and all of FATisk's fallbacks, so an invalid language gives the same
// kUnknownMessage as an invalid day.
QString Denvtydnu(int den, int language) {
    // Days outside 1 to 7 are rejected here instead of being passed on. Without this check, 0
    // would map to 2020 and 8 to 2028. Those numbers have no rows today, but a row added at either
    // number would then be shown as if it were a weekday.
    if (den < 1 || den > 7) {
        return kUnknownMessage.toString();
    }
    // Example: den 4 gives 2021 + 4 - 1 = 2024, the row for Wednesday. In language index 2 that
    // returns "Mittwoch". den 1 gives 2021, Sunday, and den 7 gives 2027, Saturday.
    return FATisk(kFirstWeekdayMessage + den - 1, language);
}

}  // namespace orvana
