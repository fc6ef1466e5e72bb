/*
 * Tries the file access functions on real files, directories, FIFOs and a device. readFile is held
 * to a size limit and to regular files, testReadable only asks whether a path can be opened, and
 * testNewFile asks whether a new file could be made under a name. The tests that take permissions
 * away need a user other than root, who could open those files anyway.
 */
#include "platform/FileAccess.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

TEST(FileAccessTest, ReadsARegularFileUpToItsLimitOrSaysWhyNot) {
    const TemporaryDirectory directory;
    std::vector<std::uint8_t> large(200000);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::uint8_t>(i * 7);
    writeBytes(directory / "large", large);
    writeBytes(directory / "empty", {});
    writeBytes(directory / "unreadable", {1});
    std::filesystem::permissions(directory / "unreadable", std::filesystem::perms(0200));
    std::filesystem::create_directory(directory / "folder");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A reader
    // that waited would hang the test.
    ASSERT_EQ(::mkfifo((directory / "fifo").c_str(), 0600), 0);
    const std::vector<std::uint8_t> cut(large.begin(), large.begin() + 1000);
    using Kind = ReadFailure::Kind;
    struct Row {
        std::string name;
        std::string path;
        std::size_t limit;
        Overflow overflow;
        std::optional<Kind> failure;
        int errorNumber;
        std::vector<std::uint8_t> bytes;
    };
    // The limit is inclusive: 200000 bytes pass with a limit of 200000 and are refused with
    // 199999. Cut turns an overflow into a success with the first bytes, but it does not admit a
    // FIFO or a device. The error number is set only for failures of the System kind.
    const Row rows[] = {
        {"large", directory / "large", large.size(), Overflow::Refuse, {}, 0, large},
        {"one byte too large",
         directory / "large",
         large.size() - 1,
         Overflow::Refuse,
         Kind::TooLarge,
         0,
         {}},
        {"cut at the limit", directory / "large", 1000, Overflow::Cut, {}, 0, cut},
        {"empty", directory / "empty", 10, Overflow::Refuse, {}, 0, {}},
        {"missing", directory / "missing", 10, Overflow::Refuse, Kind::System, ENOENT, {}},
        {"unreadable", directory / "unreadable", 10, Overflow::Refuse, Kind::System, EACCES, {}},
        {"folder", directory / "folder", 10, Overflow::Refuse, Kind::NotARegularFile, 0, {}},
        {"FIFO without a writer",
         directory / "fifo",
         10,
         Overflow::Cut,
         Kind::NotARegularFile,
         0,
         {}},
        {"device that never ends", "/dev/zero", 10, Overflow::Cut, Kind::NotARegularFile, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts with a byte in it, so the rows that expect no bytes also show that old content is
        // cleared, on failure too.
        std::vector<std::uint8_t> bytes{42};
        const std::optional<ReadFailure> failure =
            readFile(row.path, row.limit, row.overflow, bytes);
        EXPECT_EQ(failure ? std::optional(failure->kind) : std::nullopt, row.failure);
        EXPECT_EQ(failure ? failure->error.errorNumber : 0, row.errorNumber);
        EXPECT_EQ(bytes, row.bytes);
    }
}

TEST(FileAccessTest, TheExistenceTestOpensWithoutReadingOrWaiting) {
    const TemporaryDirectory directory;
    writeBytes(directory / "tune.SRN", {1});
    writeBytes(directory / "unreadable.SRN", {1});
    std::filesystem::permissions(directory / "unreadable.SRN", std::filesystem::perms(0200));
    ASSERT_EQ(::mkfifo((directory / "fifo.SRN").c_str(), 0600), 0);
    // A FIFO and a directory pass as well, although readFile refuses both, so a pass here does not
    // promise that the content can be read.
    EXPECT_EQ(testReadable(directory / "tune.SRN"), std::nullopt);
    EXPECT_EQ(testReadable(directory / "fifo.SRN"), std::nullopt);
    EXPECT_EQ(testReadable(directory.path().string()), std::nullopt);
    EXPECT_EQ(testReadable(directory / "missing.SRN")->errorNumber, ENOENT);
    EXPECT_EQ(testReadable(directory / "unreadable.SRN")->errorNumber, EACCES);
}

TEST(FileAccessTest, TheNewFileTestFailsForTakenNamesAndLeavesNothingBehind) {
    const TemporaryDirectory directory;
    writeBytes(directory / "taken.SRN", {1, 2});
    // The name must be free again afterwards, so a caller can ask first and create the file later.
    EXPECT_EQ(testNewFile(directory / "new.SRN"), NewFileTest::Passed);
    EXPECT_FALSE(std::filesystem::exists(directory / "new.SRN"));
    EXPECT_EQ(testNewFile(directory / "taken.SRN"), NewFileTest::Failed);
    // A test that opened the file with truncation would have emptied it.
    EXPECT_EQ(fileBytes(directory / "taken.SRN"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(testNewFile(directory / "missing/new.SRN"), NewFileTest::Failed);
    // A directory also counts as a taken name.
    EXPECT_EQ(testNewFile(directory.path().string()), NewFileTest::Failed);
}

TEST(FileAccessTest, ADirectoryThatRefusesNewFilesFailsTheNewFileTest) {
    const TemporaryDirectory directory;
    std::filesystem::permissions(directory.path(), std::filesystem::perms(0555));
    EXPECT_EQ(testNewFile(directory / "new.SRN"), NewFileTest::Failed);
    // Restored so that entries can be created and removed in the directory again.
    std::filesystem::permissions(directory.path(), std::filesystem::perms(0755));
}
