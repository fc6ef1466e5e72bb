/*
 * Makes a uniquely named directory on construction and deletes it on destruction.
 */
#include "ScratchDirectory.h"

#include <cstdlib>
#include <fstream>
#include <string>

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sorven-dialogs-XXXXXX");
    // mkdtemp replaces the X characters in place, so it needs a writable buffer.
    if (mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void ScratchDirectory::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(m_path / name, std::ios::binary)
        .write(bytes.data(), std::streamsize(bytes.size()));
}
