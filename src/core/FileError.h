#pragma once

#include <QString>
#include <stdexcept>

namespace orvana {

// A failed file operation: it abandons the operation in progress, and the window's guard shows
// the path and the reason in an error box.
class FileError : public std::runtime_error {
public:
    FileError(const QString& path, const QString& reason)
        : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()),
          path_(path),
          reason_(reason) {}

    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }
    QString text() const { return path_ + QStringLiteral("\n") + reason_; }

private:
    QString path_;
    QString reason_;
};

}  // namespace orvana
