/*
 * Puts private binary blocks on the system clipboard and reads them back, with mimeType giving
 * both directions the same key for a format number.
 */
#include "platform/qt/QtClipboardHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void QtClipboardHost::setData(std::uint16_t format, std::span<const std::uint8_t> bytes) {
    auto* content = new QMimeData;
    content->setData(mimeType(format), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                  qsizetype(bytes.size())));
    // The clipboard takes the data over and drops whatever it held in every format.
    QGuiApplication::clipboard()->setMimeData(content);
}

std::optional<std::vector<std::uint8_t>> QtClipboardHost::data(std::uint16_t format) const {
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    const QString type = mimeType(format);
    if (content == nullptr || !content->hasFormat(type))
        return std::nullopt;
    // A format that is present but holds no bytes gives an empty vector, not nullopt.
    const QByteArray bytes = content->data(type);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

QString QtClipboardHost::mimeType(std::uint16_t format) {
    // Four digits cover every 16-bit number; letters come out lowercase, so 0xAB gives "00ab".
    return QStringLiteral("application/x-sorven-%1").arg(unsigned(format), 4, 16, QLatin1Char('0'));
}
