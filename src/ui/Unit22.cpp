#include "Unit22.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <array>

#include "KeyboardUse.h"
#include "RadioGroup.h"
#include "Unit2.h"
#include "core/FileError.h"
#include "core/Settings.h"
#include "editor/WindowLayout.h"
#include "l10n/Messages.h"
#include "ui_Unit22.h"

namespace orvana {

namespace {

constexpr kit::Caption kCaptions[] = {{"TForm22", 2091},       {"Otevrit", 202},          {"PersonL", 2005},
                                      {"Datum_popis", 150},    {"Pocetzazn_popis", 2031}, {"DeleteKr1", 2032},
                                      {"DeleteKomplKl", 2033}, {"DeleteAll", 2034},       {"Konec", 2002},
                                      {"TKazdyden", 2041},     {"DelkaDokud", 2046},      {"Zapsat", 207}};

// The controls in the text size, in the second size (the text size capped at 10) and in 8 points.
constexpr const char* kTextSizeControls[] = {"Otevrit", "Novy",          "Konec",       "ClearKlient",
                                             "Zapsat",  "PrepnoutCloud", "Datum_Naroz", "Pocetzazn",
                                             "Jmeno",   "Prijmeni",      "adresaAktTE", "poznTE"};
constexpr const char* kSecondSizeControls[] = {
    "ZkouskaEMail", "PersonL", "Datum_popis", "Telefon_popis", "Email_Popis", "Pocetzazn_popis",
    "Telefon",      "Email",   "TKazdyden",   "DelkaDokud",    "DnyPozadd"};
constexpr const char* kFixedSizeControls[] = {"Upravit", "DeleteKr1", "DeleteKomplKl", "DeleteAll"};
constexpr int kFixedPoints = 8;

// Tab follows the work: a client, its day, slot, repetition and duration, save; then the timing list with
// what changes and deletes in it, and End. The client's own extras come after End.
constexpr const char* kTabChain[] = {
    "Otevrit", "Novy",          "DnyPozadd", "Seznamprehled", "TKazdyden",     "DelkaDokud",
    "Zapsat",  "SeznamprehlKr", "Upravit",   "DeleteKr1",     "DeleteKomplKl", "DeleteAll",
    "Konec",   "ClearKlient",   "Telefon",   "Email",         "ZkouskaEMail",  "PrepnoutCloud"};

// Names for a screen reader where a caption is a symbol, a list has none or one label serves two fields.
constexpr kit::Caption kAccessibleNames[] = {
    {"Jmeno", 9601},         {"Prijmeni", 9602},      {"DnyzobrazPopis", 9607}, {"DnyPozadd", 9606},
    {"Seznamprehled", 9608}, {"SeznamprehlKr", 9609}, {"ClearKlient", 9610},    {"ZkouskaEMail", 9611}};
constexpr kit::LabelFor kLabels[] = {{"Datum_popis", "Datum_Naroz"},
                                     {"Telefon_popis", "Telefon"},
                                     {"Email_Popis", "Email"},
                                     {"Pocetzazn_popis", "Pocetzazn"}};
// The PC/Cloud switch is named with the mode it shows.
constexpr int kPrepnoutCloudName = 9612;

int selectedRow(const QAbstractItemView& list) {
    const QModelIndexList rows = list.selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void setText(QLineEdit& edit, const QString& text) {
    if (edit.text() != text) edit.setText(text);
}

// Chooses a line of a list from code (-1: none), without it counting as the user's pick.
void chooseLine(QAbstractItemView& list, int row) {
    QAbstractItemModel* model = list.model();
    const QModelIndex index = row >= 0 && row < model->rowCount() ? model->index(row, 0) : QModelIndex();
    if (index.isValid()) {
        // A line the window chooses (the slot chosen again after a save) is shown in the middle.
        if (selectedRow(list) != row) {
            list.setCurrentIndex(index);
            list.scrollTo(index, QAbstractItemView::PositionAtCenter);
        }
    } else if (selectedRow(list) >= 0 || list.currentIndex().isValid()) {
        list.selectionModel()->clear();
    }
}

// The items of a group in one size: the largest up to `points` at which every item fits.
void showChoice(RadioGroup& group, const ChoiceState& choice, int points,
                const std::function<void()>& placeItems = {}) {
    if (group.items() != choice.items) {
        group.setItems(choice.items);
        if (placeItems) placeItems();
        for (int k = 0; k < group.count(); ++k) {
            kit::fitCaption(*group.itemButton(k), points);
            points = std::min(points, group.itemButton(k)->font().pointSize());
        }
        for (int k = 0; k < group.count(); ++k) kit::fitCaption(*group.itemButton(k), points);
    }
    group.setItemIndex(choice.itemIndex);
}

}  // namespace

// The timing list's lines, taken from the editor as the list shows them: a list of 30,000 timings is
// one reset of the model, not 30,000 inserts, and only the lines in view are made.
class TimingListModel : public QAbstractListModel {
public:
    explicit TimingListModel(const ScheduleEditor& editor) : editor_(editor) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return editor_.SeznamprehlKrLine(index.row());
    }
    // The lines are taken anew only when the editor's list has changed.
    void show(const ListModelState& list) {
        if (list.revision == revision_ && list.count == count_) return;
        beginResetModel();
        revision_ = list.revision;
        count_ = list.count;
        endResetModel();
    }

private:
    const ScheduleEditor& editor_;
    int count_ = 0;
    int revision_ = -1;
};

TForm22::TForm22(const ProgramServices& services, Station& station, QWidget* parent)
    : QWidget(parent),
      ui_(new Ui::TForm22),
      services_(services),
      guard_(services),
      editor_(*services.clock, *services.dialogs, *services.random, *this, station, services.format),
      timingList_(std::make_unique<TimingListModel>(editor_)) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("TForm22"));
    ui_->SeznamprehlKr->setModel(timingList_.get());
    for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(ui_->SeznamprehlKr),
                                    static_cast<QAbstractItemView*>(ui_->Seznamprehled)})
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    kit::showFieldsFromStart(*this);
    kit::showWholeLines(*this);
    // A failed operation has shown its buttons again in the editor's state; the window shows that.
    guard_.setRestore([this] { showState(); });

    guard_.onClicked(ui_->Otevrit, [this] { editor_.Otevrit(); });
    guard_.onClicked(ui_->Novy, [this] { NovyClick(); });
    guard_.onClicked(ui_->ClearKlient, [this] { editor_.ClearKlient(); });
    guard_.onClicked(ui_->ZkouskaEMail, [this] { editor_.ZkouskaEMail(); });
    guard_.onClicked(ui_->PrepnoutCloud, [this] { editor_.PrepnoutCloud(); });
    guard_.onClicked(ui_->Upravit, [this] { editor_.Upravit(); });
    guard_.onClicked(ui_->DeleteKr1, [this] { editor_.DeleteKr1(); });
    guard_.onClicked(ui_->DeleteKomplKl, [this] { editor_.DeleteKomplKl(); });
    guard_.onClicked(ui_->DeleteAll, [this] { editor_.DeleteAll(); });
    guard_.onClicked(ui_->Konec, [this] { editor_.Konec(); });
    guard_.onClicked(ui_->Zapsat, [this] { editor_.Zapsat(); });

    // The radio groups report every change of their choice; one the window makes is none of the user's.
    const auto onPick = [this](RadioGroup* group, void (ScheduleEditor::*reaction)(int)) {
        connect(group, &RadioGroup::itemSelected, this, [this, reaction](int index) {
            if (!showing_) guard_.run([this, reaction, index] { (editor_.*reaction)(index); });
        });
    };
    onPick(ui_->DnyPozadd, &ScheduleEditor::DnyPozaddClick);
    onPick(ui_->TKazdyden, &ScheduleEditor::TKazdydenClick);
    onPick(ui_->DelkaDokud, &ScheduleEditor::DelkaDokudClick);
    connectLinePick(*ui_->Seznamprehled, [this](int row) { editor_.SeznamprehledClick(row); });
    connectLinePick(*ui_->SeznamprehlKr, [this](int row) { editor_.SeznamprehlKrClick(row); });

    // The editable client fields: what the user types.
    connect(ui_->Telefon, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.setTelefon(text); });
    connect(ui_->Email, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.setEmail(text); });

    // A timing taken out and not saved again is offered back before the program ends; when the session
    // ends, nobody is there to answer and it goes back unasked.
    if (AppLifetime* lifetime = services_.lifetime)
        settleAtEnd_ = lifetime->onEnd([this, lifetime] {
            if (!editor_.takenOutTiming()) return;
            if (lifetime->endFromOutside())
                putBackAtSessionEnd();
            else
                guard_.run([this] { editor_.settleTakenOutTiming(); });
        });

    kit::prepareForKeyboard(*this);
    // Escape is End, with its question about a timing taken out.
    kit::closeByEscape(*this, *ui_->Konec);
    const QStringList untied = kit::tieLabels(*this, kLabels);
    Q_ASSERT_X(untied.isEmpty(), "TForm22", "a label or field the window does not have");
    Q_UNUSED(untied)

    guard_.run([this] { FormCreate(); });
}

// No error box either: the session does not wait for it. What went wrong goes to the program's log.
void TForm22::putBackAtSessionEnd() {
    try {
        if (!editor_.putBackUnasked()) qWarning("The timing taken out for a change could not be put back.");
    } catch (const FileError& e) {
        qWarning("The timing taken out for a change could not be put back: %s", qUtf8Printable(e.text()));
    }
}

TForm22::~TForm22() {
    // The model goes before the list that shows it.
    ui_->SeznamprehlKr->setModel(nullptr);
}

// --- creation, opening, closing ---

void TForm22::FormCreate() {
    const ProgramValues& values = *services_.values;
    if (values.smallerWindows)
        kit::applyDesignScale(*this, kit::kSmallPixelsPerInch,
                              QSize(editor::kScaledWidth, editor::kScaledHeight));
    else
        kit::centreOnDesktop(*this);

    const int language = values.language.value;
    editor_.settings.language = language;
    // From the editor's creation on, Slower2 defaults to its shorter value.
    services_.values->editorWindowCreated();

    const Settings::FontSizes& sizes = values.fontSizes;
    const QStringList unknown = kit::setPointSizes(*this, kTextSizeControls, sizes.main) +
                                kit::setPointSizes(*this, kSecondSizeControls, sizes.secondary) +
                                kit::setPointSizes(*this, kFixedSizeControls, kFixedPoints) +
                                kit::setCaptions(*this, kCaptions, language) +
                                kit::setAccessibleNames(*this, kAccessibleNames, language);
    Q_ASSERT_X(unknown.isEmpty(), "TForm22", "a table names a control the window does not have");
    Q_UNUSED(unknown)
    secondPoints_ = sizes.secondary;
    kit::fitButtonCaptions(*this);
    for (RadioGroup* group : {ui_->TKazdyden, ui_->DelkaDokud}) kit::fitTitle(*group, sizes.secondary);
    // The labels give their left and top; each is as wide as its caption. The texts of the window
    // (labels, group titles, radio items) are white on either background.
    QPalette texts = palette();
    texts.setColor(QPalette::WindowText, Qt::white);
    setPalette(texts);
    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();
    // A 12-point name in a field of the design's height would lose its carons ("Rezníček").
    kit::showWholeFieldLines(*this);
    showState();
}

void TForm22::Nastav() {
    kit::showInFront(*this);
    // The colour as the settings window last stored it.
    editor_.settings.darkColor = services_.values->darkColor;
    guard_.run([this] { editor_.Nastav(); });
}

void TForm22::Otevrit() {
    raise();
    activateWindow();
    guard_.run([this] { editor_.Otevrit(); });
}

void TForm22::NovyClick() {
    if (card_) card_->Language();
}

// Closing the window by its frame is End: cloud mode is set back, and a taken-out timing is offered
// back first (the window stays open when it could not be put back).
void TForm22::closeEvent(QCloseEvent* event) {
    // Konec hides the window itself, once a refresh it waits for has ended.
    event->ignore();
    guard_.run([this] { editor_.Konec(); });
}

void TForm22::closeEditor() { hide(); }

// The resize rule: the client's fields, the day choice, the day list and the choices keep their share
// of the width.
void TForm22::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!ui_ || !ui_->TKazdyden) return;
    placeControls();
}

// The controls of the client's column that the resize rule moves together, but for the count's caption,
// which is fitted to the room it has.
std::array<QWidget*, 14> TForm22::clientColumn() const {
    return {ui_->ClearKlient,  ui_->Datum_popis,   ui_->Datum_Naroz,   ui_->DeleteKr1, ui_->DeleteKomplKl,
            ui_->DeleteAll,    ui_->Upravit,       ui_->PrepnoutCloud, ui_->Telefon,   ui_->Email,
            ui_->ZkouskaEMail, ui_->Telefon_popis, ui_->Email_Popis,   ui_->Pocetzazn};
}

// The client's column as wide as its widest control (the count's caption is fitted to the room it has),
// and the day choice as wide as its longest item at the smallest size an item is drawn in.
editor::DayColumn TForm22::dayColumn() const {
    editor::DayColumn c;
    for (const QWidget* w : clientColumn()) c.clientWidth = std::max(c.clientWidth, w->width());
    const RadioGroup& days = *ui_->DnyPozadd;
    for (int k = 0; k < days.count(); ++k) {
        const QRadioButton& item = *days.itemButton(k);
        QFont smallest = item.font();
        smallest.setPointSize(kit::kSmallestFittedPoints);
        c.neededWidth =
            std::max(c.neededWidth, days.width() - item.width() + kit::captionWidth(item, smallest));
    }
    return c;
}

void TForm22::placeControls() {
    const editor::WindowLayout l =
        editor::windowLayout(frameGeometry().width(), ui_->TKazdyden->width(), dayColumn());
    for (QWidget* w : clientColumn()) w->move(l.clientLeft, w->y());
    ui_->Pocetzazn_popis->move(l.clientLeft, ui_->Pocetzazn_popis->y());
    ui_->DnyzobrazPopis->move(l.daysLeft, ui_->DnyzobrazPopis->y());
    ui_->DnyPozadd->setGeometry(l.daysLeft, ui_->DnyPozadd->y(), l.daysWidth, ui_->DnyPozadd->height());
    // The count's caption ends before the day choice; a long one ("Anzahl der Datensätze:") is drawn
    // smaller rather than run under it.
    QFont captionFont = ui_->Pocetzazn_popis->font();
    captionFont.setPointSize(secondPoints_);
    const int captionWidth =
        QFontMetrics(captionFont).size(Qt::TextShowMnemonic, ui_->Pocetzazn_popis->text()).width();
    ui_->Pocetzazn_popis->resize(std::min(captionWidth, l.daysLeft - l.clientLeft - 6),
                                 ui_->Pocetzazn_popis->height());
    kit::fitLabel(*ui_->Pocetzazn_popis, secondPoints_);
    ui_->Seznamprehled->move(l.dayListLeft, ui_->Seznamprehled->y());
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Zapsat, ui_->TKazdyden, ui_->DelkaDokud})
        w->move(l.choicesLeft, w->y());
}

// --- the lists ---

// A line is picked when the user moves the choice to it (mouse or keyboard), or clicks the chosen line
// again; a choice the window makes from the editor's state is no pick.
void TForm22::connectLinePick(QAbstractItemView& list, std::function<void(int)> pick) {
    auto report = [this, pick](int row) {
        if (!showing_ && row >= 0) guard_.run([pick, row] { pick(row); });
    };
    connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [report](const QItemSelection& selected) {
                if (!selected.indexes().isEmpty()) report(selected.indexes().first().row());
            });
    list.viewport()->installEventFilter(this);
    list.viewport()->setProperty("orvanaChosenAtPress", -1);
    // Return and Enter on the current line act as a click on it: on the chosen line, the click again.
    list.installEventFilter(this);
    list.setProperty("orvanaEnterPicks", true);
    connect(&list, &QAbstractItemView::clicked, this, [&list, report](const QModelIndex& index) {
        if (index.row() == list.viewport()->property("orvanaChosenAtPress").toInt()) report(index.row());
    });
}

bool TForm22::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->property("orvanaEnterPicks").toBool()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* list = static_cast<QAbstractItemView*>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list->currentIndex().isValid()) {
            const int row = list->currentIndex().row();
            if (selectedRow(*list) != row) {
                list->setCurrentIndex(list->currentIndex());  // picks it, as a first click does
            } else if (!showing_) {
                if (list == ui_->SeznamprehlKr)
                    guard_.run([this, row] { editor_.SeznamprehlKrClick(row); });
                else
                    guard_.run([this, row] { editor_.SeznamprehledClick(row); });
            }
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(ui_->SeznamprehlKr),
                                        static_cast<QAbstractItemView*>(ui_->Seznamprehled)})
            if (watched == list->viewport()) watched->setProperty("orvanaChosenAtPress", selectedRow(*list));
    }
    return QWidget::eventFilter(watched, event);
}

// --- showing the editor's state ---

void TForm22::showState() {
    const EditorState& s = editor_.state();
    QScopedValueRollback<bool> showing(showing_, true);

    kit::setBackground(*this, s.darkColor ? kit::kNavy : QApplication::palette().color(QPalette::Highlight));

    // The day choice's column depends on its longest weekday: it is placed before its items are fitted.
    showChoice(*ui_->DnyPozadd, s.DnyPozadd, secondPoints_, [this] { placeControls(); });
    setText(*ui_->DnyzobrazPopis, s.DnyzobrazPopis);
    showChoice(*ui_->TKazdyden, s.TKazdyden, secondPoints_);
    showChoice(*ui_->DelkaDokud, s.DelkaDokud, secondPoints_);

    if (dayLinesShown_ != s.Seznamprehled.items) {
        ui_->Seznamprehled->clear();
        ui_->Seznamprehled->addItems(s.Seznamprehled.items);
        dayLinesShown_ = s.Seznamprehled.items;
        ui_->SeznamprehledNONE->setPlainText(s.SeznamprehledNONE.join(QLatin1Char('\n')));
    }
    if (dayListFills_ != s.SeznamprehledFills) {
        // A new fill (another day, the editor opened again) starts at the first line, today's first
        // slot to come, not where the last one was left; a line the editor chose is shown below.
        dayListFills_ = s.SeznamprehledFills;
        ui_->Seznamprehled->scrollToTop();
        ui_->Seznamprehled->horizontalScrollBar()->setValue(0);
    }
    chooseLine(*ui_->Seznamprehled, s.Seznamprehled.itemIndex);
    ui_->Seznamprehled->setVisible(s.SeznamprehledVisible);
    ui_->Seznamprehled->setEnabled(s.SeznamprehledEnabled);

    timingList_->show(s.SeznamprehlKr);
    chooseLine(*ui_->SeznamprehlKr, s.SeznamprehlKr.itemIndex);
    setText(*ui_->Pocetzazn, s.Pocetzazn);

    setText(*ui_->Prijmeni, s.Prijmeni);
    setText(*ui_->Jmeno, s.Jmeno);
    setText(*ui_->Datum_Naroz, s.Datum_Naroz);
    setText(*ui_->Telefon, s.Telefon);
    setText(*ui_->Email, s.Email);
    setText(*ui_->adresaAktTE, s.adresaAktTE);
    setText(*ui_->poznTE, s.poznTE);

    ui_->PrepnoutCloud->setText(s.PrepnoutCloudCaption);
    ui_->PrepnoutCloud->setAccessibleName(FATisk(kPrepnoutCloudName, editor_.settings.language) +
                                          QLatin1Char(' ') + s.PrepnoutCloudCaption);
    ui_->PrepnoutCloud->setVisible(s.PrepnoutCloudVisible);
    ui_->Upravit->setEnabled(s.UpravitEnabled);
    ui_->DeleteKr1->setEnabled(s.DeleteKr1Enabled);
    ui_->DeleteKomplKl->setEnabled(s.DeleteKomplKlEnabled);
    ui_->ZkouskaEMail->setVisible(s.ZkouskaEMailVisible);
    ui_->Novy->setVisible(s.NovyVisible);
    ui_->Otevrit->setVisible(s.OtevritVisible);
    ui_->Zapsat->setVisible(s.ZapsatVisible);

    // Items made anew join the chain at its end: the chain is laid again.
    kit::setTabChain(*this, kTabChain);
    showFocus();
}

void TForm22::showFocus() {
    const EditorState::Focus focus = editor_.state().focus;
    if (focus == focusShown_) return;
    focusShown_ = focus;
    switch (focus) {
        case EditorState::Focus::Unchanged:
            break;
        case EditorState::Focus::Otevrit:
            ui_->Otevrit->setFocus(Qt::OtherFocusReason);
            break;
        case EditorState::Focus::DnyPozadd:
            if (QRadioButton* day = ui_->DnyPozadd->itemButton(ui_->DnyPozadd->itemIndex()))
                day->setFocus(Qt::OtherFocusReason);
            break;
        case EditorState::Focus::Seznamprehled:
            ui_->Seznamprehled->setFocus(Qt::OtherFocusReason);
            break;
        case EditorState::Focus::Window:
            if (isVisible()) activateWindow();
            break;
    }
}

// --- the editor's pauses ---

void TForm22::restoreWindow() {
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TForm22::CasovacSleep() {
    services_.pump->processEvents();
    restoreWindow();
}

void TForm22::TimerSouborAll() {
    restoreWindow();
    services_.pump->pause(services_.values->pollPauseMs());
    restoreWindow();
}

void TForm22::filePause() {
    restoreWindow();
    services_.pump->pause(services_.values->shortPauseMs());
    restoreWindow();
}

}  // namespace orvana
