#include "Unit1.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "Unit21.h"
#include "core/FileError.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "ui_Unit1.h"

namespace orvana {

TForm1::TForm1(TForm21* main, QWidget* parent) : QWidget(parent), ui(new Ui::TForm1), main_(main) {
    ui->setupUi(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    connect(ui->Save, &QPushButton::clicked, this, [this] {
        try {
            SaveClick();
        } catch (const FileError& e) {
            main_->services.dialogs->error(e.text());
        } catch (const std::exception& e) {
            main_->services.dialogs->error(QString::fromLocal8Bit(e.what()));
        }
    });
}

TForm1::~TForm1() { delete ui; }

int TForm1::selectedNumber() const {
    for (int k = 1; k <= 9; ++k)
        if (auto* b = findChild<QRadioButton*>(QStringLiteral("VyberPC_%1").arg(k)); b && b->isChecked())
            return k;
    return 1;
}

void TForm1::SaveClick() {
    using namespace files;
    const int k = selectedNumber();
    bool ok = false;
    const int current = main_->PCStanice.toInt(&ok);
    if (!ok || k != current) SettingsStore::writeLine(kTTNrPC, QString::number(k));
    close();
    deleteFile(privatePath(kTimingEmailAdr));
    deleteFile(privatePath(kWischesMeTim));
    deleteFile(enteredTimings(main_->AdrSmerP, kPlaceholderStation));
    deleteFile(stationSchedule(kPlaceholderStation));
    main_->services.endProgram();
}

}  // namespace orvana
