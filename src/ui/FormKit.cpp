#include "FormKit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "RadioGroup.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "l10n/FileErrorText.h"
#include "l10n/Messages.h"

namespace orvana::kit {

namespace {

// The header of the error box of an error that is no file error.
constexpr int kUnexpectedErrorMessage = 9130;

// Properties the kit keeps on the widgets it has shaped.
constexpr const char* kDesignGeometry = "orvanaDesignGeometry";
constexpr const char* kDesignPoints = "orvanaDesignPoints";
constexpr const char* kDesignSize = "orvanaDesignSize";
constexpr const char* kOwnPoints = "orvanaOwnPoints";
constexpr const char* kOuterSize = "orvanaOuterSize";
constexpr const char* kClientSize = "orvanaClientSize";
constexpr const char* kCentred = "orvanaCentred";

void moveToDesktopCentre(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// Once the window system has framed a window, its frame is known: the outer size and the centring are
// set again then. The watcher acts only when the frame changes, so it never fights the user's resizing.
class FrameWatcher : public QObject {
public:
    static inline const QString kName = QStringLiteral("orvanaFrameWatcher");

    explicit FrameWatcher(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(kName);
        frame_ = frameExtra();
        window.installEventFilter(this);
    }

    static void watch(QWidget& window) {
        if (!window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) new FrameWatcher(window);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                                    event->type() == QEvent::Resize)) {
            const bool firstShow = event->type() == QEvent::Show && !shown_;
            if (event->type() == QEvent::Show) shown_ = true;
            const QSize extra = frameExtra();
            if (firstShow || extra != frame_) {
                frame_ = extra;
                fit();
            }
        }
        return false;
    }

private:
    QSize frameExtra() const { return window_.frameGeometry().size() - window_.geometry().size(); }

    void fit() {
        const QVariant outer = window_.property(kOuterSize);
        const QVariant client = window_.property(kClientSize);
        if (outer.isValid())
            window_.resize(outer.toSize() - frame_);
        else if (client.isValid())
            window_.resize(client.toSize());
        if (window_.property(kCentred).toBool()) moveToDesktopCentre(window_);
    }

    QWidget& window_;
    QSize frame_;
    bool shown_ = false;
};

// Controls that place their own parts: their children are not the design's.
bool placesItsOwnChildren(QWidget* w) {
    return qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<RadioGroup*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w);
}

// The controls the window's design places: its children, and theirs inside panels and group boxes.
void collectDesigned(QWidget& parent, QList<QWidget*>& into) {
    for (QObject* object : parent.children()) {
        auto* w = qobject_cast<QWidget*>(object);
        if (!w || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        into.append(w);
        if (!placesItsOwnChildren(w)) collectDesigned(*w, into);
    }
}

QRect scaledRect(const QRect& r, int pixelsPerInch) {
    return {scaled(r.x(), pixelsPerInch), scaled(r.y(), pixelsPerInch), scaled(r.width(), pixelsPerInch),
            scaled(r.height(), pixelsPerInch)};
}

// A widget's font scaled from its designed size, unless its size is its own (setPointSizes).
void scaleFont(QWidget& w, int pixelsPerInch, bool window = false) {
    if (w.property(kOwnPoints).toBool()) return;
    if (!w.property(kDesignPoints).isValid()) {
        if (!window && !w.testAttribute(Qt::WA_SetFont)) return;  // it takes its parent's
        w.setProperty(kDesignPoints, w.font().pointSizeF());
    }
    QFont font = w.font();
    font.setPointSizeF(w.property(kDesignPoints).toReal() * pixelsPerInch / kDesignPixelsPerInch);
    w.setFont(font);
}

}  // namespace

// --- the error guard ---

Guard::Guard(Dialogs& dialogs, int language) : state_(std::make_shared<State>()) {
    state_->dialogs = &dialogs;
    state_->language = language;
}

Guard::Guard(const ProgramServices& services) : Guard(*services.dialogs, services.values->language.value) {}

void Guard::setRestore(std::function<void()> restoreButtons) { state_->restore = std::move(restoreButtons); }

void Guard::setQuietWhile(std::function<bool()> quiet) { state_->quiet = std::move(quiet); }

void Guard::run(const std::function<void()>& op) const noexcept { runIn(*state_, op); }

void Guard::runIn(const State& state, const std::function<void()>& op) noexcept {
    const bool quiet = state.quiet && state.quiet();
    const auto report = [&](const QString& text) {
        if (quiet) {
            state.dialogs->notice(text);
        } else {
            state.dialogs->error(text);
            if (state.restore) state.restore();
        }
    };
    const auto unexpected = [&](const QString& what) {
        report(FATisk(kUnexpectedErrorMessage, state.language) + QLatin1Char('\n') + what);
    };
    try {
        op();
    } catch (const FileError& e) {
        report(fileErrorText(e, state.language));
    } catch (const std::exception& e) {
        unexpected(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        unexpected(QString());
    }
}

void Guard::onClicked(QAbstractButton* button, std::function<void()> handler) const {
    connect(button, &QAbstractButton::clicked, button, std::move(handler));
}

std::unique_ptr<PumpTimer> Guard::timer(EventPump& pump, std::function<void()> handler) const {
    return pump.createTimer([state = state_, handler = std::move(handler)] { runIn(*state, handler); });
}

// --- place and colour ---

void showInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void centreOnDesktop(QWidget& window) {
    window.setProperty(kCentred, true);
    moveToDesktopCentre(window);
    FrameWatcher::watch(window);
}

QColor navyWhenDark(bool dark, const QColor& usual) { return dark ? kNavy : usual; }

double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& design, const QColor& background) {
    const auto mixed = [&design](const QColor& with, int percent) {
        const auto mix = [percent](int from, int to) { return from + (to - from) * percent / 100; };
        return QColor(mix(design.red(), with.red()), mix(design.green(), with.green()),
                      mix(design.blue(), with.blue()));
    };
    for (int percent = 0; percent <= 100; ++percent)
        for (const QColor& with : {QColor(Qt::white), QColor(Qt::black)}) {
            const QColor candidate = mixed(with, percent);
            if (contrast(candidate, background) >= kReadableContrast) return candidate;
        }
    return design;
}

void setCaptionColour(QWidget& window, std::span<const char* const> controls, const QColor& design,
                      const QColor& background) {
    const QColor colour = readableOn(design, background);
    for (const char* name : controls)
        if (QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name)))
            control->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

void setBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void showFieldsFromStart(QWidget& window) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        field->setCursorPosition(0);
        QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field](int, int now) {
            if (now != 0 && !field->hasFocus()) field->setCursorPosition(0);
        });
    }
}

// --- captions and point sizes ---

void setCaption(QWidget& control, const QString& text) {
    if (control.isWindow())
        control.setWindowTitle(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&control))
        group->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->setText(text);
    else
        qWarning("The control %s has no caption.", qPrintable(control.objectName()));
}

QStringList setCaptions(QWidget& window, std::span<const Caption> captions, int language) {
    QStringList missing;
    for (const Caption& caption : captions) {
        const QString name = QString::fromLatin1(caption.control);
        QWidget* control = name == window.objectName() ? &window : window.findChild<QWidget*>(name);
        if (!control) {
            missing.append(name);
            continue;
        }
        setCaption(*control, FATisk(caption.message, language));
    }
    return missing;
}

QStringList setPointSizes(QWidget& window, std::span<const char* const> controls, int points) {
    QStringList missing;
    for (const char* name : controls) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (!control) {
            missing.append(QString::fromLatin1(name));
            continue;
        }
        QFont font = control->font();
        font.setPointSize(points);
        control->setFont(font);
        control->setProperty(kOwnPoints, true);
    }
    return missing;
}

// --- the design scale ---

int scaled(int designValue, int pixelsPerInch) {
    return static_cast<int>(
        std::lround(static_cast<double>(designValue) * pixelsPerInch / kDesignPixelsPerInch));
}

void applyDesignScale(QWidget& window, int pixelsPerInch, std::optional<QSize> outerSize) {
    if (!window.property(kDesignSize).isValid()) window.setProperty(kDesignSize, window.size());
    QList<QWidget*> controls;
    collectDesigned(window, controls);
    // A control met for the first time is taken as designed (one made by code after an earlier
    // application, with its design values).
    for (QWidget* control : controls) {
        if (!control->property(kDesignGeometry).isValid())
            control->setProperty(kDesignGeometry, control->geometry());
        control->setGeometry(scaledRect(control->property(kDesignGeometry).toRect(), pixelsPerInch));
    }
    scaleFont(window, pixelsPerInch, true);
    for (QWidget* control : controls) scaleFont(*control, pixelsPerInch);

    if (outerSize) {
        setOuterSize(window, *outerSize);
    } else {
        // A window shown just before (the run log viewer, the settings window) may be framed by the
        // window system only after this, at the size it was shown with: the size is set again then.
        const QSize design = window.property(kDesignSize).toSize();
        const QSize size(scaled(design.width(), pixelsPerInch), scaled(design.height(), pixelsPerInch));
        window.setProperty(kClientSize, size);
        window.resize(size);
        FrameWatcher::watch(window);
    }
    centreOnDesktop(window);
}

void setOuterSize(QWidget& window, const QSize& outerSize) {
    window.setProperty(kOuterSize, outerSize);
    window.resize(outerSize - (window.frameGeometry().size() - window.geometry().size()));
    FrameWatcher::watch(window);
}

namespace {

int textWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

}  // namespace

int captionWidth(const QAbstractButton& button, const QFont& font) {
    const QStyle& style = *button.style();
    if (qobject_cast<const QRadioButton*>(&button))
        return style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button) +
               textWidth(font, button.text());
    if (qobject_cast<const QCheckBox*>(&button))
        return style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
               style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button) +
               textWidth(font, button.text());
    return textWidth(font, button.text()) + style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

void fitLabel(QLabel& label, int points) {
    QFont font = label.font();
    font.setPointSize(points);
    const int room = label.contentsRect().width() - 2 * label.margin();
    while (textWidth(font, label.text()) > room && font.pointSize() > kSmallestFittedPoints)
        font.setPointSize(font.pointSize() - 1);
    if (font != label.font()) label.setFont(font);
}

void fitCaption(QAbstractButton& button, int points) {
    QFont font = button.font();
    font.setPointSize(points);
    // A radio item is a row of its group's list: its letters must fit its height too.
    const bool row = qobject_cast<QRadioButton*>(&button);
    const auto fits = [&](const QFont& f) {
        return captionWidth(button, f) <= button.width() && (!row || inkLineHeight(f) <= button.height());
    };
    while (!fits(font) && font.pointSize() > kSmallestFittedPoints) font.setPointSize(font.pointSize() - 1);
    if (font != button.font()) button.setFont(font);
}

void fitButtonCaptions(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        fitCaption(*button, button->font().pointSize());
}

void fitTitle(QGroupBox& group, int points) {
    QFont font = group.font();
    font.setPointSize(points);
    const auto needed = [&group](const QFont& f) {
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.fontMetrics = QFontMetrics(f);
        option.text = group.title();
        option.textAlignment = group.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label =
            group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        return label.left() + textWidth(f, group.title());
    };
    while (needed(font) > group.width() && font.pointSize() > kSmallestFittedPoints)
        font.setPointSize(font.pointSize() - 1);
    if (font != group.font()) group.setFont(font);
}

// --- whole lines ---

namespace {

// The letters whose marks reach furthest above and below a line: the accented capitals of the five
// languages and the descenders.
const QString kTallLetters = QStringLiteral(u"ŘŽŠČĎŤŇÁÉÍÓÚÝŮÄÖÜÅÑЙЁ");
const QString kDeepLetters = QStringLiteral(u"gjpqyçşţąęДЦЩф");

// The room a line needs beyond the font's ascent and descent, in pixels, a free pixel included.
struct LineRoom {
    int above = 0;
    int below = 0;
};

// How far the ink of those letters reaches above and below the baseline.
struct InkReach {
    int top = 0;
    int bottom = 0;
};

InkReach inkReach(const QFont& font) {
    const QFontMetrics metrics(font);
    return {-metrics.tightBoundingRect(kTallLetters).top(), metrics.tightBoundingRect(kDeepLetters).bottom()};
}

LineRoom lineRoom(const QFont& font) {
    const QFontMetrics metrics(font);
    const InkReach ink = inkReach(font);
    return {std::max(0, ink.top - metrics.ascent()) + 1, std::max(0, ink.bottom - metrics.descent()) + 1};
}

// Rows of a list as tall as their letters need. A list of uniform rows measures a single row for all of
// them: it is given the width of the longest line, so that the horizontal scroll bar reaches its end.
class WholeLineDelegate : public QStyledItemDelegate {
public:
    static inline const QString kName = QStringLiteral("orvanaWholeLines");

    explicit WholeLineDelegate(QAbstractItemView& list) : QStyledItemDelegate(&list), list_(list) {
        setObjectName(kName);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), wholeLineHeight(option.font)));
        const auto* view = qobject_cast<const QListView*>(&list_);
        if (view && view->uniformItemSizes() && index.isValid())
            size.setWidth(std::max(size.width(), longestLine(option.font, index, size.width())));
        return size;
    }

private:
    // The width of the longest line of the model with the padding the style gives the sample line.
    static int longestLine(const QFont& font, const QModelIndex& sample, int sampleWidth) {
        const QFontMetrics metrics(font);
        const int padding = sampleWidth - metrics.horizontalAdvance(sample.data().toString());
        const QAbstractItemModel& model = *sample.model();
        int longest = 0;
        for (int row = 0, rows = model.rowCount(sample.parent()); row < rows; ++row)
            longest =
                std::max(longest, metrics.horizontalAdvance(
                                      model.index(row, sample.column(), sample.parent()).data().toString()));
        return longest + padding;
    }

    QAbstractItemView& list_;
};

}  // namespace

int wholeLineHeight(const QFont& font) {
    const QFontMetrics metrics(font);
    const LineRoom room = lineRoom(font);
    // The styles draw a row's text in the middle of the row, so the larger room goes on both sides.
    return metrics.ascent() + metrics.descent() + 2 * std::max(room.above, room.below);
}

int inkLineHeight(const QFont& font) {
    const InkReach ink = inkReach(font);
    return ink.top + 1 + ink.bottom + 2;
}

int inkBaseline(const QFont& font, int top, int height) {
    const InkReach ink = inkReach(font);
    return top + (height - (ink.top + 1 + ink.bottom)) / 2 + ink.top;
}

namespace {

constexpr const char* kFramelessForInk = "orvanaFramelessForInk";

int frameLine(const QLineEdit& field) {
    if (!field.hasFrame()) return 0;
    QStyleOptionFrame option;
    option.initFrom(&field);
    return field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
}

// The room a field gives its text: inside its frame, as its style draws it.
QRect textRoom(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = frameLine(field);
    return field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
}

// The free rows above and below `field` up to its nearest sibling beside it, a pixel kept to each.
std::pair<int, int> freeRoom(const QLineEdit& field) {
    const QRect place = field.geometry();
    int above = place.top() - 1;
    int below = field.parentWidget()->height() - 2 - place.bottom();
    for (const QWidget* other : field.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        if (other == &field || other->isHidden() || other->isWindow() || there.right() < place.left() ||
            there.left() > place.right())
            continue;
        // A sibling on the field's own rows (a field beside it or lying on it) leaves its height free.
        if (there.bottom() < place.top())
            above = std::min(above, place.top() - there.bottom() - 2);
        else if (there.top() > place.bottom())
            below = std::min(below, there.top() - place.bottom() - 2);
    }
    return {std::max(0, above), std::max(0, below)};
}

void setFramelessForInk(QLineEdit& field, bool frameless) {
    field.setFrame(!frameless);
    field.setProperty(kFramelessForInk, frameless);
}

// The field puts its font's line in the middle of its text rect and cuts what leaves that rect. The rect
// is set to reach as far above the line as below it, around the ink, so that the line lands where the
// ink sits in the middle of the room and nothing of it is cut.
void placeTextByInk(QLineEdit& field) {
    const QRect room = textRoom(field);
    const QFontMetrics metrics(field.font());
    const InkReach ink = inkReach(field.font());
    const int baseline = inkBaseline(field.font(), room.top(), room.height());
    const int lineTop = baseline - metrics.ascent();
    const int lineBottom = lineTop + metrics.height() - 1;
    int head = std::max(0, lineTop - (baseline - ink.top));
    head = std::max(head, baseline + ink.bottom - lineBottom);
    const int top = lineTop - head;
    const int bottom = lineBottom + head;
    field.setTextMargins(0, top - room.top(), 0, room.bottom() - bottom);
}

}  // namespace

void showWholeFieldLine(QLineEdit& field) {
    if (field.property(kFramelessForInk).toBool()) setFramelessForInk(field, false);
    int missing = inkLineHeight(field.font()) - (field.height() - 2 * frameLine(field));
    if (missing > 0 && field.parentWidget()) {
        // Labels stand above the fields: the field keeps its top where it can.
        const auto [above, below] = freeRoom(field);
        const int down = std::min(missing, below);
        const int up = std::min(missing - down, above);
        field.setGeometry(field.geometry().adjusted(0, -up, 0, down));
        missing -= up + down;
    }
    if (missing > 0 && field.hasFrame()) setFramelessForInk(field, true);
    placeTextByInk(field);
}

void showWholeFieldLines(QWidget& window) {
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    // A field lying on another (the cursor field on the first name's right end) keeps to its rows.
    QList<std::pair<QLineEdit*, QLineEdit*>> lying;
    for (QLineEdit* field : fields)
        for (QLineEdit* under : fields)
            if (under != field && under->parentWidget() == field->parentWidget() &&
                under->geometry().contains(field->geometry()) && under->width() > field->width()) {
                lying.append(std::pair(field, under));
                break;
            }
    for (QLineEdit* field : fields)
        if (std::none_of(lying.cbegin(), lying.cend(), [field](const auto& p) { return p.first == field; }))
            showWholeFieldLine(*field);
    for (const auto& [field, under] : lying) {
        field->setGeometry(field->x(), under->y(), field->width(), under->height());
        setFramelessForInk(*field, under->property(kFramelessForInk).toBool());
        placeTextByInk(*field);
    }
}

void showWholeLines(QAbstractItemView& list) {
    list.setTextElideMode(Qt::ElideNone);
    list.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (!list.findChild<QObject*>(WholeLineDelegate::kName, Qt::FindDirectChildrenOnly))
        list.setItemDelegate(new WholeLineDelegate(list));
}

void showWholeLines(QWidget& window) {
    for (QAbstractItemView* list : window.findChildren<QAbstractItemView*>()) showWholeLines(*list);
}

void setMemoText(QTextEdit& memo, const QString& text) {
    const LineRoom room = lineRoom(memo.font());
    memo.clear();
    // The margins of two lines that meet are not added up but the larger taken: all the room goes above,
    // as much as a list row has on each side, so that the middle between two lines cuts neither.
    QTextBlockFormat lines;
    lines.setTopMargin(2 * std::max(room.above, room.below));
    QTextCursor cursor(memo.document());
    cursor.setBlockFormat(lines);
    cursor.insertText(text);
    memo.moveCursor(QTextCursor::Start);
}

}  // namespace orvana::kit
