#include "Unit21.h"

namespace orvana {

TForm21::TForm21(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Orvana Timing 3.01"));
    resize(1052, 636);
}

}  // namespace orvana
