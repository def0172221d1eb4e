#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace orvana {

// A titled group of radio buttons whose items are added and cleared from code, as the system's radio
// groups are. Its reaction (the signal itemSelected) runs whenever the selected index changes to an
// item, whether the user or the window's own code changes it; selecting the item already selected, or
// clearing the selection, runs nothing. Clearing the items clears the selection.
//
// The items are spread evenly over the group, column by column, and carry the objectName of the group
// followed by "_" and their position from 1 (VyberPC_1 ... VyberPC_9).
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void addItem(const QString& text);
    // Replaces the items; the selection is cleared.
    void setItems(const QStringList& texts);
    void clearItems();
    int count() const { return static_cast<int>(items_.size()); }
    QString itemText(int index) const;
    QStringList items() const;
    // The radio button of an item, for reading its look; null outside 0..count-1.
    QRadioButton* itemButton(int index) const;

    // The selected item, or -1 when none is.
    int itemIndex() const { return index_; }
    // Selects an item; -1 (or any index that names no item) clears the selection without a reaction.
    void setItemIndex(int index);

    int columns() const { return columns_; }
    void setColumns(int columns);

signals:
    // The selected index has changed to `index`.
    void itemSelected(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void toggled(QRadioButton* button, bool checked);
    void clearSelection();
    void arrange();
    // Tab stops once in the group, at the chosen item (the first while none is chosen); the arrows move
    // from item to item.
    void keepOneTabStop();

    QButtonGroup group_;
    QList<QRadioButton*> items_;
    int index_ = -1;
    int columns_ = 1;
};

}  // namespace orvana
