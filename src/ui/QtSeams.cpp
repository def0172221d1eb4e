#include "QtSeams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "core/DriveMap.h"

namespace orvana {

namespace {
const QString kTitle = QStringLiteral("Orvana Timing");
}

// The window a box belongs to: the active one, unless that is a notice, which the user may close (and
// so delete) while a box over it still waits.
QWidget* QtDialogs::owner() const {
    QWidget* active = QApplication::activeWindow();
    for (const QPointer<QMessageBox>& box : notices_)
        if (box == active) return nullptr;
    return active;
}

void QtDialogs::message(const QString& text) { QMessageBox::information(owner(), kTitle, text); }

bool QtDialogs::confirm(const QString& text) {
    return QMessageBox::question(owner(), kTitle, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void QtDialogs::error(const QString& text) { QMessageBox::critical(owner(), kTitle, text); }

QtDialogs::~QtDialogs() {
    for (const QPointer<QMessageBox>& box : std::as_const(notices_)) delete box.data();
}

void QtDialogs::notice(const QString& text) {
    notices_.removeIf([](const auto& open) { return open.value().isNull(); });
    if (notices_.contains(text)) return;
    // No parent: a notice outlives whichever window was active, and does not keep the program from
    // ending when the main window closes.
    auto* box = new QMessageBox(QMessageBox::Information, kTitle, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowModality(Qt::NonModal);
    box->show();
    notices_.insert(text, box);
}

QString QtDialogs::openFile(const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(owner(), QString(), DriveMap::toNative(folder), filter);
}

void QtLauncher::openDocument(const QString& storedPath) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(DriveMap::toNative(storedPath)));
}

void QtLauncher::startProgram(const QString& storedPath) {
    QProcess::startDetached(DriveMap::toNative(storedPath), QStringList());
}

}  // namespace orvana
