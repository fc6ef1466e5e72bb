/*
 * Gives a test its own scratch directory: the constructor creates it, the accessors resolve names
 * inside it, and the destructor deletes the tree.
 */
#include "TemporaryDirectory.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// Together with the process id this keeps paths distinct: process 4711 makes sorven-midi-4711-0,
// then sorven-midi-4711-1.
int directoriesMade = 0;

} // namespace

TemporaryDirectory::TemporaryDirectory()
    : m_path(std::filesystem::temp_directory_path() / ("sorven-midi-" + std::to_string(::getpid()) +
                                                       "-" + std::to_string(directoriesMade++))) {
    std::filesystem::create_directories(m_path);
}

TemporaryDirectory::~TemporaryDirectory() {
    // Takes a failed removal's error, which would otherwise be thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryDirectory::path(const std::string& name) const {
    return (m_path / name).string();
}

Bytes TemporaryDirectory::bytes(const std::string& name) const {
    std::ifstream in(m_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
