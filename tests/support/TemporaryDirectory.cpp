/*
 * Creates a unique directory with mkdtemp, removes it when its owner is destroyed, and reads and
 * writes files as exact bytes. Reading through the class uses the free function, so both treat an
 * unreadable file alike.
 */
#include "TemporaryDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sorven-test-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure the path stays empty and the destructor has
    // nothing to remove.
    if (::mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    if (m_path.empty())
        return;
    // Passing an error code keeps these calls from throwing out of the destructor on a file system
    // error.
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::uint8_t> TemporaryDirectory::bytes(std::string_view name) const {
    return fileBytes(m_path / name);
}

void TemporaryDirectory::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(m_path / name, std::ios::binary)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // An unopened stream yields the end iterator at once, hence an empty vector.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> fileNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}
