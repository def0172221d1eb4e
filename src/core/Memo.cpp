#include "core/Memo.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "core/Files.h"
#include "core/Windows1250.h"

namespace orvana {

QStringList Memo::splitLines(const QString& text) {
    // CR, LF and CR LF each end a line; a final line end adds no empty line.
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

namespace {

// The text after the file's own byte-order mark, decoded as it stands: a second mark at its start is a
// character of the text (U+FEFF), kept, so that loading and saving give back the same bytes.
QString decodeAfterMark(QStringConverter::Encoding encoding, const QByteArray& rest) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    return decoder(rest);
}

// The UTF-16 text after the mark; a last byte without its pair goes to `oddByte`.
QString decodeUtf16(QStringConverter::Encoding encoding, QByteArray rest, QByteArray& oddByte) {
    if (rest.size() % 2 != 0) {
        oddByte = rest.right(1);
        rest.chop(1);
    }
    return decodeAfterMark(encoding, rest);
}

}  // namespace

void Memo::load(const QString& storedPath, qint64 limit) {
    const QByteArray bytes = readPlainFile(storedPath, limit);
    Encoding encoding = Encoding::Ansi;
    QString text;
    QByteArray oddByte;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = Encoding::Utf8;
        text = decodeAfterMark(QStringConverter::Utf8, bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding = Encoding::Utf16LE;
        text = decodeUtf16(QStringConverter::Utf16LE, bytes.mid(2), oddByte);
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = Encoding::Utf16BE;
        text = decodeUtf16(QStringConverter::Utf16BE, bytes.mid(2), oddByte);
    } else {
        text = Windows1250::decode(bytes);
    }
    requireText(storedPath, text);
    encoding_ = encoding;
    oddByte_ = oddByte;
    lines_ = splitLines(text);
}

void Memo::loadIfExists(const QString& storedPath, qint64 limit) {
    if (fileExists(storedPath)) {
        load(storedPath, limit);
    } else {
        lines_.clear();
        oddByte_.clear();
        encoding_ = Encoding::Ansi;
    }
}

void Memo::save(const QString& storedPath) const {
    QString text;
    for (const QString& line : lines_) text += line + QStringLiteral("\r\n");
    QByteArray bytes;
    switch (encoding_) {
        case Encoding::Ansi:
            bytes = Windows1250::encode(text);
            break;
        case Encoding::Utf8:
            bytes = "\xEF\xBB\xBF" + text.toUtf8();
            break;
        case Encoding::Utf16LE: {
            QStringEncoder encoder(QStringEncoder::Utf16LE);
            bytes = QByteArray("\xFF\xFE", 2) + QByteArray(encoder(text)) + oddByte_;
            break;
        }
        case Encoding::Utf16BE: {
            QStringEncoder encoder(QStringEncoder::Utf16BE);
            bytes = QByteArray("\xFE\xFF", 2) + QByteArray(encoder(text)) + oddByte_;
            break;
        }
    }
    writeWholeFile(storedPath, bytes);
}

}  // namespace orvana
