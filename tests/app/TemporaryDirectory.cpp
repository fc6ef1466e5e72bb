/*
 * Gives a test a directory of its own under the system's temporary directory, named from the
 * running test and the run's random seed, and has two helpers that move whole files as bytes.
 */
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

TemporaryDirectory::TemporaryDirectory() {
    // Null outside a running test, so the object can be built only while one runs.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_path = std::filesystem::temp_directory_path() /
             ("sorven-app-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
              std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A run that was cut short can leave this name behind with old files.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code neither call throws out of the destructor.
    std::error_code error;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(m_path, error);
}

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
