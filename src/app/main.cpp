#include "Unit21.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvana::TForm21 mainWindow;
    mainWindow.show();
    return app.exec();
}
