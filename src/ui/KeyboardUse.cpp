#include "KeyboardUse.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>

#include "l10n/Messages.h"

namespace orvana::kit {

namespace {

// Marks a window prepared here, so that it reports itself as a window.
constexpr const char* kKeyboardWindow = "orvanaKeyboardWindow";

// One band of the mark: a frame `width` pixels wide along the inside of `r`.
void band(QPainter& p, const QRect& r, int width, const QColor& colour) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// The platform's style with the program's focus mark. The styles draw the focus of a push button, a
// radio item or a check box as the frame PE_FrameFocusRect, so does a style sheet's button; that frame
// becomes the mark, around the whole control rather than its caption alone. A scroll bar draws no focus
// of its own: it gets the mark around it.
class FocusMarkStyle : public QProxyStyle {
public:
    explicit FocusMarkStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool wholeControl = qobject_cast<const QAbstractButton*>(widget) != nullptr;
        drawFocusMark(*painter, wholeControl ? widget->rect() : option->rect);
    }

    // Some styles draw a push button's focus their own way, without the frame.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            drawFocusMark(*painter, widget ? widget->rect() : option->rect);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if ((control == CC_ScrollBar || control == CC_Slider) && (option->state & State_HasFocus))
            drawFocusMark(*painter, option->rect);
    }
};

// The windows are plain widgets, which a screen reader would take for a pane of something else.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow() || !widget->property(kKeyboardWindow).toBool() ||
        className != QLatin1String(widget->metaObject()->className()))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

// Escape reaches the window when the focused control has not used it.
class EscapeCloses : public QObject {
public:
    EscapeCloses(QWidget& window, QAbstractButton& close) : QObject(&window), close_(close) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        Q_UNUSED(watched)
        if (close_.isVisible() && close_.isEnabled()) close_.click();
        return true;
    }

private:
    QAbstractButton& close_;
};

// A control and, for a group that takes no focus itself, its items, in their order: the group's one
// stop of Tab moves among them with the choice.
void appendTabStops(QWidget& control, QList<QWidget*>& into) {
    if (control.focusPolicy() & Qt::TabFocus) {
        into.append(&control);
        return;
    }
    for (QObject* object : control.children()) {
        auto* item = qobject_cast<QWidget*>(object);
        // Items taken away are hidden until they are gone.
        if (item && !item->isHidden() && item->focusPolicy() != Qt::NoFocus) into.append(item);
    }
}

}  // namespace

// Black outside, white inside: the window blue and the lime and yellow faces show the black band, navy
// and the dark greys the white one. A small control (a radio item in a row of 18 pixels) gets one pixel
// of each, so that its caption stays clear of the mark.
void drawFocusMark(QPainter& p, const QRect& r) {
    if (r.width() < 4 || r.height() < 4) return;
    const int width = std::min(r.width(), r.height()) >= 22 ? 2 : 1;
    p.save();
    p.setClipping(false);
    band(p, r, width, Qt::black);
    band(p, r.adjusted(width, width, -width, -width), width, Qt::white);
    p.restore();
}

void installFocusMark() {
    if (dynamic_cast<FocusMarkStyle*>(QApplication::style())) return;
    QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

void prepareForKeyboard(QWidget& window) {
    installFocusMark();
    static const bool factory = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(factory)
    window.setProperty(kKeyboardWindow, true);

    // A push button outside a dialog takes Return and Enter only as an automatic default button.
    for (QPushButton* button : window.findChildren<QPushButton*>()) button->setAutoDefault(true);
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (field->isReadOnly() && (field->focusPolicy() & Qt::TabFocus))
            field->setFocusPolicy(Qt::ClickFocus);
}

void closeByEscape(QWidget& window, QAbstractButton& close) {
    window.installEventFilter(new EscapeCloses(window, close));
}

QStringList setTabChain(QWidget& window, std::span<const char* const> controls) {
    QStringList missing;
    QList<QWidget*> chain;
    for (const char* name : controls) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (control)
            appendTabStops(*control, chain);
        else
            missing.append(QString::fromLatin1(name));
    }
    for (qsizetype k = 1; k < chain.size(); ++k) QWidget::setTabOrder(chain[k - 1], chain[k]);
    return missing;
}

QStringList setAccessibleNames(QWidget& window, std::span<const Caption> names, int language) {
    QStringList missing;
    for (const Caption& name : names) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name.control));
        if (control)
            control->setAccessibleName(FATisk(name.message, language));
        else
            missing.append(QString::fromLatin1(name.control));
    }
    return missing;
}

QStringList tieLabels(QWidget& window, std::span<const LabelFor> labels) {
    QStringList missing;
    for (const LabelFor& pair : labels) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(pair.label));
        QWidget* field = window.findChild<QWidget*>(QString::fromLatin1(pair.field));
        if (label && field)
            label->setBuddy(field);
        else
            missing.append(QString::fromLatin1(label ? pair.field : pair.label));
    }
    return missing;
}

}  // namespace orvana::kit
