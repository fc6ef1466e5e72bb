#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Settings;

/// The files last opened or saved, newest first, as the File menu lists them, kept in the
/// settings ("[RecentFiles]", "File1" to "File4") so that the next run shows them too.
class RecentFiles {
  public:
    static constexpr std::size_t MaxFiles = 4;

    /// Reads the list the settings hold; empty and missing entries are skipped.
    explicit RecentFiles(Settings& settings);

    [[nodiscard]] const std::vector<std::string>& files() const { return m_files; }
    /// The file goes to the top of the list, once, by its full path; the oldest beyond
    /// `MaxFiles` leaves it.
    void add(const std::string& path);
    /// The file leaves the list; nothing happens when it is not on it.
    void remove(const std::string& path);

  private:
    void store();

    Settings& m_settings;
    std::vector<std::string> m_files;
};
