#pragma once

#include "platform/Settings.h"

#include <QSettings>

#include <filesystem>

/// The settings as a plain INI file through QSettings: "[RecentFiles]" and "File1=/home/...".
class QtSettings final : public Settings {
  public:
    /// The file `sorven.ini` in `directory`, made with it when a value is first stored.
    explicit QtSettings(const std::filesystem::path& directory);

    [[nodiscard]] std::optional<std::string> value(std::string_view key) const override;
    void setValue(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;

  private:
    /// Mutable for the reads: QSettings reloads a file that another editor has changed.
    mutable QSettings m_settings;
};
