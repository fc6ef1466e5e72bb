#include "platform/AtomicFile.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> oldBytes{1, 2, 3};
const std::vector<std::uint8_t> newBytes{9, 8, 7, 6};

std::vector<std::string> entries(const fs::path& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

TEST(AtomicFileTest, WritesANewFileWithTheUsualPermissionsAndLeavesNothingElse) {
    const TemporaryDirectory directory;
    EXPECT_EQ(writeFileAtomically(directory / "tune.SRN", newBytes), std::nullopt);
    EXPECT_EQ(fileBytes(directory / "tune.SRN"), newBytes);
    EXPECT_EQ(modeOf(directory / "tune.SRN"), 0666 & ~currentUmask());
    EXPECT_EQ(entries(directory.path()), std::vector<std::string>{"tune.SRN"});
}

TEST(AtomicFileTest, ReplacesAFileKeepingItsPermissions) {
    const TemporaryDirectory directory;
    writeBytes(directory / "tune.SRN", oldBytes);
    fs::permissions(directory / "tune.SRN", fs::perms(0640));
    EXPECT_EQ(writeFileAtomically(directory / "tune.SRN", newBytes), std::nullopt);
    EXPECT_EQ(fileBytes(directory / "tune.SRN"), newBytes);
    EXPECT_EQ(modeOf(directory / "tune.SRN"), mode_t(0640));
    EXPECT_EQ(entries(directory.path()), std::vector<std::string>{"tune.SRN"});
}

TEST(AtomicFileTest, SavingThroughALinkReplacesTheFileItPointsTo) {
    const TemporaryDirectory directory;
    fs::create_directory(directory / "scores");
    writeBytes(directory / "scores/tune.SRN", oldBytes);
    fs::create_symlink(directory / "scores/tune.SRN", directory / "link.SRN");
    EXPECT_EQ(writeFileAtomically(directory / "link.SRN", newBytes), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(directory / "link.SRN"));
    EXPECT_EQ(fileBytes(directory / "scores/tune.SRN"), newBytes);
    EXPECT_EQ(entries(directory / "scores"), std::vector<std::string>{"tune.SRN"});
}

TEST(AtomicFileTest, AFailureNamesTheTargetAndLeavesEverythingAsItWas) {
    const TemporaryDirectory directory;
    fs::create_directory(directory / "folder.SRN");
    writeBytes(directory / "folder.SRN/inside", oldBytes);
    struct Row {
        std::string name;
        std::string path;
        int errorNumber;
    };
    const Row rows[] = {
        {"directory that does not exist", directory / "missing/tune.SRN", ENOENT},
        {"target that is a directory", directory / "folder.SRN", EISDIR},
        {"directory that is a file", directory / "folder.SRN/inside/tune.SRN", ENOTDIR},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<FileError> error = writeFileAtomically(row.path, newBytes);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, row.path);
        EXPECT_EQ(error->errorNumber, row.errorNumber);
        EXPECT_EQ(error->reason(), std::strerror(row.errorNumber));
    }
    EXPECT_EQ(entries(directory.path()), std::vector<std::string>{"folder.SRN"});
    EXPECT_EQ(entries(directory / "folder.SRN"), std::vector<std::string>{"inside"});
    EXPECT_EQ(fileBytes(directory / "folder.SRN/inside"), oldBytes);
}

TEST(AtomicFileTest, ADirectoryThatCannotBeWrittenKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only directories";
    const TemporaryDirectory directory;
    writeBytes(directory / "tune.SRN", oldBytes);
    fs::permissions(directory.path(), fs::perms(0555));
    const std::optional<FileError> error = writeFileAtomically(directory / "tune.SRN", newBytes);
    fs::permissions(directory.path(), fs::perms(0755));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorNumber, EACCES);
    EXPECT_EQ(fileBytes(directory / "tune.SRN"), oldBytes);
    EXPECT_EQ(entries(directory.path()), std::vector<std::string>{"tune.SRN"});
}
