#pragma once

#include <QHash>
#include <QMessageBox>
#include <QPointer>

#include "core/Seams.h"

namespace orvana {

// The real message boxes of the program.
class QtDialogs : public Dialogs {
public:
    QtDialogs() = default;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;
    ~QtDialogs() override;

    void message(const QString& text) override;
    bool confirm(const QString& text) override;
    void error(const QString& text) override;
    void notice(const QString& text) override;
    QString openFile(const QString& folder, const QString& filter) override;

private:
    QWidget* owner() const;
    // The notice boxes open now, by their text; a closed box deletes itself and drops out.
    QHash<QString, QPointer<QMessageBox>> notices_;
};

// The desktop's "Open" action for documents, and programs started directly (no shell, no arguments).
class QtLauncher : public Launcher {
public:
    void openDocument(const QString& storedPath) override;
    void startProgram(const QString& storedPath) override;
};

}  // namespace orvana
