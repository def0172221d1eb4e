#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>

// The keys of a user who works without a mouse, for the windows' tests.
namespace orvana::test {

// Makes a window the active one, as the user's click on it would; on a real display the window manager
// activates it a moment later.
inline void activate(QWidget& window) {
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    do {
        QCoreApplication::processEvents();
        if (!window.isActiveWindow()) QThread::msleep(10);
    } while (!window.isActiveWindow() && waited.elapsed() < 3000);
    EXPECT_TRUE(window.isActiveWindow()) << window.objectName().toStdString();
}

// A key pressed and released where the keyboard focus is (or at `to`).
inline void pressKey(int key, QWidget* to = nullptr, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = to ? to : QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

// The objectName of the control with the focus.
inline QString focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The stops of Tab from the control that has the focus, `count` presses, as objectNames.
inline QStringList tabWalk(int count) {
    QStringList stops;
    for (int k = 0; k < count; ++k) {
        pressKey(Qt::Key_Tab);
        stops.append(focused());
    }
    return stops;
}

// Every control shown in a window's accessible tree that a screen reader could land on (it takes the
// focus, or it is a list or a group) but has no name, as "objectName (role)".
inline QStringList unnamedControls(QAccessibleInterface* node) {
    QStringList unnamed;
    if (!node) return unnamed;
    for (int k = 0; k < node->childCount(); ++k) {
        QAccessibleInterface* child = node->child(k);
        // What is not shown is not reached (a hidden button, a line scrolled out of view).
        if (!child || child->state().invisible) continue;
        const QAccessible::Role role = child->role();
        const bool reached = child->state().focusable || role == QAccessible::List ||
                             role == QAccessible::Grouping || role == QAccessible::Table;
        if (reached && child->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject* object = child->object();
            unnamed.append((object ? object->objectName() : QStringLiteral("?")) +
                           QStringLiteral(" (role %1)").arg(int(role)));
        }
        unnamed += unnamedControls(child);
    }
    return unnamed;
}

}  // namespace orvana::test
