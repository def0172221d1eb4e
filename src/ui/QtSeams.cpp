#include "QtSeams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>
#include <memory>

#include "core/DriveMap.h"
#include "l10n/Messages.h"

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

QMessageBox* QtDialogs::makeBox(QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons, QWidget* parent) const {
    auto* box = new QMessageBox(icon, kTitle, text, buttons, parent);
    const std::pair<QMessageBox::StandardButton, int> captions[] = {
        {QMessageBox::Yes, 9110}, {QMessageBox::No, 9111}, {QMessageBox::Ok, 9112}};
    for (const auto& [which, number] : captions)
        if (QAbstractButton* button = box->button(which)) button->setText(FATisk(number, language_));
    return box;
}

void QtDialogs::message(const QString& text) {
    std::unique_ptr<QMessageBox> box(makeBox(QMessageBox::Information, text, QMessageBox::Ok, owner()));
    box->exec();
}

bool QtDialogs::confirm(const QString& text) {
    std::unique_ptr<QMessageBox> box(
        makeBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, owner()));
    box->setDefaultButton(QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

void QtDialogs::error(const QString& text) {
    std::unique_ptr<QMessageBox> box(makeBox(QMessageBox::Critical, text, QMessageBox::Ok, owner()));
    box->exec();
}

QtDialogs::~QtDialogs() {
    for (const QPointer<QMessageBox>& box : std::as_const(notices_)) delete box.data();
}

void QtDialogs::notice(const QString& text) {
    notices_.removeIf([](const auto& open) { return open.value().isNull(); });
    if (notices_.contains(text)) return;
    // No parent: a notice outlives whichever window was active, and does not keep the program from
    // ending when the main window closes.
    QMessageBox* box = makeBox(QMessageBox::Information, text, QMessageBox::Ok, nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowModality(Qt::NonModal);
    box->show();
    notices_.insert(text, box);
}

QString QtDialogs::openFile(const QString& folder, const QString& filter) {
    // A file on a drive is named as the program stores paths: the card hands it over in a file.
    return DriveMap::fromNative(
        QFileDialog::getOpenFileName(owner(), QString(), DriveMap::toNative(folder), filter));
}

void QtLauncher::openDocument(const QString& storedPath) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(DriveMap::toNative(storedPath))))
        reportFailure(storedPath);
}

void QtLauncher::startProgram(const QString& storedPath) {
    if (!QProcess::startDetached(DriveMap::toNative(storedPath), QStringList())) reportFailure(storedPath);
}

void QtLauncher::reportFailure(const QString& storedPath) {
    if (report_) report_->notice(FATisk(9113, language_).arg(storedPath));
}

}  // namespace orvana
