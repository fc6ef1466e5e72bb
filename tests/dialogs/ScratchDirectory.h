#pragma once

#include <filesystem>
#include <string_view>

/// A fresh directory under the system's temporary directory, removed with everything in it.
class ScratchDirectory {
  public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    /// Writes the bytes, exactly, into the file of that name.
    void write(std::string_view name, std::string_view bytes) const;

  private:
    std::filesystem::path m_path;
};
