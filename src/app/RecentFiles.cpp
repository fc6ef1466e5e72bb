/*
 * Keeps the list in memory and writes it to the settings after a change. The constructor reads the
 * slots in order and drops repeats; add and remove edit the list, then store rewrites every slot.
 */
#include "app/RecentFiles.h"

#include "platform/Settings.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

std::string keyOf(std::size_t index) {
    return "RecentFiles/File" + std::to_string(index + 1);
}

// Resolves "." and ".." by text alone, so symbolic links stay; a path that cannot be made absolute
// is kept as given.
std::string fullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

} // namespace

RecentFiles::RecentFiles(Settings& settings) : m_settings(settings) {
    for (std::size_t i = 0; i < MaxFiles; ++i) {
        const std::optional<std::string> path = m_settings.value(keyOf(i));
        if (path && !path->empty() && std::ranges::find(m_files, *path) == m_files.end())
            m_files.push_back(*path);
    }
}

void RecentFiles::add(const std::string& path) {
    const std::string full = fullPath(path);
    std::erase(m_files, full);
    m_files.insert(m_files.begin(), full);
    if (m_files.size() > MaxFiles)
        m_files.resize(MaxFiles);
    store();
}

void RecentFiles::remove(const std::string& path) {
    // Compares the exact text, so the path must be spelled as files() gives it.
    if (std::erase(m_files, path) == 0)
        return;
    store();
}

void RecentFiles::store() {
    for (std::size_t i = 0; i < MaxFiles; ++i) {
        // Slots past the end are cleared, or a shortened list would bring old entries back on the
        // next run.
        if (i < m_files.size())
            m_settings.setValue(keyOf(i), m_files[i]);
        else
            m_settings.remove(keyOf(i));
    }
}
