#include "RadioGroup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "FormKit.h"

namespace orvana {

namespace {

// An item of the group. The styles centre a caption's line in its row, and Tahoma's carons on capitals
// reach above the line: in the group's rows (31 days in the smaller editor) they would be cut off. An
// item places its caption by its letters' ink instead, so a row as tall as the ink holds it whole.
class RadioItem : public QRadioButton {
public:
    RadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect whole = option.rect;
        option.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
        option.rect = whole;
        const QRect label = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(QPoint(label.left(), kit::inkBaseline(font(), label.top(), label.height())), text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) { group_.setExclusive(true); }

void RadioGroup::addItem(const QString& text) {
    auto* button = new RadioItem(text, this);
    button->setObjectName(objectName() + QStringLiteral("_") + QString::number(items_.size() + 1));
    group_.addButton(button);
    items_.append(button);
    connect(button, &QRadioButton::toggled, this, [this, button](bool checked) { toggled(button, checked); });
    arrange();
    button->show();
    keepOneTabStop();
}

void RadioGroup::setItems(const QStringList& texts) {
    clearItems();
    for (const QString& text : texts) addItem(text);
}

void RadioGroup::clearItems() {
    clearSelection();
    // The reaction that clears the items may run inside a signal of one of them: they go once it returns.
    for (QRadioButton* button : std::as_const(items_)) {
        group_.removeButton(button);
        button->disconnect(this);
        button->hide();
        button->deleteLater();
    }
    items_.clear();
}

QString RadioGroup::itemText(int index) const {
    const QRadioButton* button = itemButton(index);
    return button ? button->text() : QString();
}

QStringList RadioGroup::items() const {
    QStringList texts;
    for (const QRadioButton* button : items_) texts.append(button->text());
    return texts;
}

QRadioButton* RadioGroup::itemButton(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

void RadioGroup::setItemIndex(int index) {
    if (index == index_) return;
    if (QRadioButton* button = itemButton(index))
        button->setChecked(true);  // the reaction runs from its toggled signal, as for a click
    else
        clearSelection();
}

void RadioGroup::setColumns(int columns) {
    columns_ = std::max(1, columns);
    arrange();
}

// Every change of the selection comes through here, by click, by keyboard or by code.
void RadioGroup::toggled(QRadioButton* button, bool checked) {
    if (!checked) return;
    const int index = static_cast<int>(items_.indexOf(button));
    if (index < 0 || index == index_) return;
    index_ = index;
    keepOneTabStop();
    emit itemSelected(index);
}

void RadioGroup::clearSelection() {
    index_ = -1;
    // An exclusive group keeps one button checked; it lets go only while it is not exclusive.
    group_.setExclusive(false);
    for (QRadioButton* button : std::as_const(items_)) button->setChecked(false);
    group_.setExclusive(true);
    keepOneTabStop();
}

void RadioGroup::keepOneTabStop() {
    const int stop = index_ >= 0 && index_ < items_.size() ? index_ : 0;
    for (int k = 0; k < items_.size(); ++k)
        items_[k]->setFocusPolicy(k == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) arrange();
}

// The items fill the group below its title in equal rows, column by column.
void RadioGroup::arrange() {
    if (items_.isEmpty()) return;
    const int count = static_cast<int>(items_.size());
    const int perColumn = (count + columns_ - 1) / columns_;
    const int titleHeight = QFontMetrics(font()).height();
    const int width = std::max(0, (this->width() - 10) / columns_);
    const int space = std::max(0, height() - titleHeight - 5);
    const int rowHeight = space / perColumn;
    const int top = titleHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        items_[i]->setGeometry((i / perColumn) * width + 8, (i % perColumn) * rowHeight + top, width,
                               rowHeight);
    // A row too low for its letters (31 days in the smaller window) draws them smaller rather than
    // cutting the accents of "Čtvrtek" and "Úterý".
    for (QRadioButton* item : std::as_const(items_)) {
        QFont font = item->font();
        while (kit::inkLineHeight(font) > rowHeight && font.pointSize() > kit::kSmallestFittedPoints)
            font.setPointSize(font.pointSize() - 1);
        if (font != item->font()) item->setFont(font);
    }
}

}  // namespace orvana
