#pragma once

#include <filesystem>

class Melody;

/// A fresh directory under the system's temporary directory, removed with everything in it
/// when the object goes.
class ScratchDirectory {
  public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

/// Writes the melody as a score file, as Save does; false when it cannot be written.
[[nodiscard]] bool writeScore(const Melody& melody, const std::filesystem::path& path);
