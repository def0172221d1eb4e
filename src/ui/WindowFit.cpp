/*
 * Keeps filled line edits scrolled to their first character, and gives a window a size measured
 * over its frame. fitOuterSize resizes and runs the callback at once; for a window not yet visible
 * it also leaves an OuterSizeOnShow child that catches the first Show event, resizes again with
 * the real frame, runs the callback again and deletes itself.
 */
#include "WindowFit.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace orvana {

void showFieldsFromStart(QWidget& form) {
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
        field->setCursorPosition(0);
        QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field](int, int now) {
            // A focused field keeps the user's cursor, and any other move away from 0 is undone at
            // once.
            if (now != 0 && !field->hasFocus()) field->setCursorPosition(0);
        });
    }
}

namespace {

void resizeOuter(QWidget& window, QSize outer) {
    // Before the first show this difference may be zero, which is why the resize is repeated when
    // the window is shown.
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(outer - frame);
}

// Sets the outer size again when the window is first shown, the frame then known, and goes.
class OuterSizeOnShow : public QObject {
public:
    OuterSizeOnShow(QWidget& window, QSize outer, std::function<void()> placed)
        : QObject(&window), window_(window), outer_(outer), placed_(std::move(placed)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            // Removing the filter first makes it one-shot, so later shows keep whatever size the
            // user gives the window.
            window_.removeEventFilter(this);
            resizeOuter(window_, outer_);
            if (placed_) placed_();
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QSize outer_;
    std::function<void()> placed_;
};

}  // namespace

void fitOuterSize(QWidget& window, QSize outer, const std::function<void()>& placed) {
    resizeOuter(window, outer);
    if (placed) placed();
    if (!window.isVisible()) new OuterSizeOnShow(window, outer, placed);
}

}  // namespace orvana
