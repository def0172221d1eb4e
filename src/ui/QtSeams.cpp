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

bool QtDialogs::confirm(const QString& text, DefaultAnswer byDefault) {
    std::unique_ptr<QMessageBox> box(
        makeBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, owner()));
    box->setDefaultButton(byDefault == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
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

void QtDialogs::raiseNotices() {
    for (const QPointer<QMessageBox>& box : std::as_const(notices_))
        if (box) box->raise();
}

std::unique_ptr<QFileDialog> openFileDialog(const QString& folder, const QString& filter, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), DriveMap::toNative(folder), filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

QString QtDialogs::openFile(const QString& folder, const QString& filter) {
    const std::unique_ptr<QFileDialog> dialog = openFileDialog(folder, filter, owner());
    if (dialog->exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog->selectedFiles();
    // A file on a drive is named as the program stores paths: the card hands it over in a file.
    return chosen.isEmpty() ? QString() : DriveMap::fromNative(chosen.constFirst());
}

void QtLauncher::openDocument(const QString& storedPath) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(DriveMap::toNative(storedPath))))
        reportFailure(storedPath);
}

void QtLauncher::startProgram(const QString& storedPath, StartedBy by) {
    if (QProcess::startDetached(DriveMap::toNative(storedPath), QStringList())) return;
    if (by == StartedBy::Station) {
        if (reportedOnce_.contains(storedPath)) return;
        reportedOnce_.insert(storedPath);
    }
    reportFailure(storedPath);
}

void QtLauncher::reportFailure(const QString& storedPath) {
    if (!report_) return;
    QString text = FATisk(9113, language_);
    // A language the catalogue lacks gives a text without the place for the path: the path is still said.
    if (!text.contains(QLatin1String("%1"))) text += QStringLiteral(" %1");
    report_->notice(text.arg(storedPath));
}

}  // namespace orvana
