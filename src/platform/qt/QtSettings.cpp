/*
 * Stores UTF-8 strings through QSettings, syncing before each read and after each change, so the
 * file is current without waiting for the event loop.
 */
#include "platform/qt/QtSettings.h"

#include <QString>

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QtSettings::QtSettings(const std::filesystem::path& directory)
    : m_settings(QString::fromStdString((directory / "sorven.ini").string()),
                 QSettings::IniFormat) {}

std::optional<std::string> QtSettings::value(std::string_view key) const {
    m_settings.sync();
    const QVariant stored = m_settings.value(fromUtf8(key));
    // Only a missing key gives nullopt; one stored with empty text answers an empty string.
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString().toStdString();
}

void QtSettings::setValue(std::string_view key, std::string_view value) {
    m_settings.setValue(fromUtf8(key), fromUtf8(value));
    m_settings.sync();
}

void QtSettings::remove(std::string_view key) {
    // Takes the keys below it too: removing "RecentFiles" also drops "RecentFiles/File1".
    m_settings.remove(fromUtf8(key));
    m_settings.sync();
}
