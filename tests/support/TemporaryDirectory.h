#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A fresh directory of its own under the system's temporary directory for one test's files,
/// removed with everything in it (also when a test took its permissions away).
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    /// The full path of a file in the directory.
    [[nodiscard]] std::string operator/(std::string_view name) const {
        return (m_path / name).string();
    }
    /// The bytes of the file of that name; empty when it cannot be read.
    [[nodiscard]] std::vector<std::uint8_t> bytes(std::string_view name) const;
    /// Writes the bytes, exactly, into the file of that name.
    void write(std::string_view name, std::string_view bytes) const;

  private:
    std::filesystem::path m_path;
};

/// The file's bytes; empty when it cannot be read.
[[nodiscard]] std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
/// The names in the directory, hidden ones included, in sorted order.
[[nodiscard]] std::vector<std::string> fileNames(const std::filesystem::path& directory);
