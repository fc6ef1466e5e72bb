#include "platform/FileAccess.h"
#include "app/FilePath.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

TEST(FileAccessTest, ReadsTheWholeFileOrSaysWhyNot) {
    const TemporaryDirectory directory;
    std::vector<std::uint8_t> large(200000);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::uint8_t>(i * 7);
    writeBytes(directory / "large", large);
    writeBytes(directory / "empty", {});
    std::filesystem::create_directory(directory / "folder");
    struct Row {
        std::string name;
        std::vector<std::uint8_t> bytes;
        int errorNumber;
    };
    const Row rows[] = {
        {"large", large, 0},
        {"empty", {}, 0},
        {"missing", {}, ENOENT},
        {"folder", {}, EISDIR},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> bytes{42};
        const std::optional<FileError> error = readWholeFile(directory / row.name, bytes);
        EXPECT_EQ(error ? error->errorNumber : 0, row.errorNumber);
        EXPECT_EQ(bytes, row.bytes);
    }
}

TEST(FileAccessTest, TheNewFileTestFailsForTakenNamesAndLeavesNothingBehind) {
    const TemporaryDirectory directory;
    writeBytes(directory / "taken.SRN", {1, 2});
    EXPECT_EQ(testNewFile(directory / "new.SRN"), NewFileTest::Passed);
    EXPECT_FALSE(std::filesystem::exists(directory / "new.SRN"));
    EXPECT_EQ(testNewFile(directory / "taken.SRN"), NewFileTest::Failed);
    EXPECT_EQ(fileBytes(directory / "taken.SRN"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(testNewFile(directory / "missing/new.SRN"), NewFileTest::Failed);
    EXPECT_EQ(testNewFile(directory.path().string()), NewFileTest::Failed);
}

TEST(FileAccessTest, ADirectoryThatRefusesNewFilesFailsTheNewFileTest) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only directories";
    const TemporaryDirectory directory;
    std::filesystem::permissions(directory.path(), std::filesystem::perms(0555));
    EXPECT_EQ(testNewFile(directory / "new.SRN"), NewFileTest::Failed);
    std::filesystem::permissions(directory.path(), std::filesystem::perms(0755));
}
