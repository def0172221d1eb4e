#pragma once

#include "core/Seams.h"

namespace orvana {

// The real message boxes of the program.
class QtDialogs : public Dialogs {
public:
    void message(const QString& text) override;
    bool confirm(const QString& text) override;
    void error(const QString& text) override;
    QString openFile(const QString& folder, const QString& filter) override;
};

// The desktop's "Open" action for documents, and programs started directly (no shell, no arguments).
class QtLauncher : public Launcher {
public:
    void openDocument(const QString& storedPath) override;
    void startProgram(const QString& storedPath) override;
};

}  // namespace orvana
