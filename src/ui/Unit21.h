#pragma once

#include <QMainWindow>

namespace orvana {

// The main window.
class TForm21 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);
};

}  // namespace orvana
