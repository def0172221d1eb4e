#pragma once

#include <QFileDialog>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <memory>

#include "core/Seams.h"

namespace orvana {

// The program's file-open dialog on a stored folder, listing the files that match `filter`; the caller
// shows it. What it lists is what the user can open.
std::unique_ptr<QFileDialog> openFileDialog(const QString& folder, const QString& filter, QWidget* parent);

// The real message boxes of the program.
class QtDialogs : public Dialogs {
public:
    QtDialogs() = default;
    // The language of the boxes' buttons (the program's, 0..4); Czech until set.
    explicit QtDialogs(int language) : language_(language) {}
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;
    ~QtDialogs() override;

    void message(const QString& text) override;
    bool confirm(const QString& text, DefaultAnswer byDefault = DefaultAnswer::No) override;
    void error(const QString& text) override;
    void notice(const QString& text) override;
    QString openFile(const QString& folder, const QString& filter) override;

    // The notices that are open come to the front: those of start-up, which opened before the main
    // window, would otherwise stay behind it unseen.
    void raiseNotices();

private:
    QWidget* owner() const;
    // A box with the buttons in the program's language; the caller shows it.
    QMessageBox* makeBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                         QWidget* parent) const;
    int language_ = 0;
    // The notice boxes open now, by their text; a closed box deletes itself and drops out.
    QHash<QString, QPointer<QMessageBox>> notices_;
};

// The desktop's "Open" action for documents, and programs started directly (no shell, no arguments).
// A document or program the desktop cannot open is reported (message 9113) instead of failing silently; a
// program the station starts on its own is reported once while the program runs, so the notice does not
// come back over every run.
class QtLauncher : public Launcher {
public:
    QtLauncher() = default;
    explicit QtLauncher(Dialogs* report, int language = 0) : report_(report), language_(language) {}
    void openDocument(const QString& storedPath) override;
    void startProgram(const QString& storedPath, StartedBy by = StartedBy::User) override;

private:
    void reportFailure(const QString& storedPath);
    Dialogs* report_ = nullptr;
    int language_ = 0;
    QSet<QString> reportedOnce_;
};

}  // namespace orvana
