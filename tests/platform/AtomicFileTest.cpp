/*
 * Checks on real temporary directories that a write either puts the complete new bytes in place or
 * leaves the old file as it was, with its permissions kept and no stray file beside it. The usual
 * case lays out files, links and modes, writes, then compares bytes, mode and the directory's
 * listing, where a forgotten temporary shows up as an extra name. The later cases go through
 * AtomicFile's open, append and commit, or stop short of the commit. The cases with a full disk
 * run in a small file system and hand their findings out through a status and copied files. The
 * rows that expect EACCES need a user whom permission bits bind, which root is not.
 */
#include "platform/AtomicFile.h"

#include "SmallFileSystem.h"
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

// The two differ in length and in each byte, so a file that is cut short or half overwritten
// equals neither.
const std::vector<std::uint8_t> oldBytes{1, 2, 3};
const std::vector<std::uint8_t> newBytes{9, 8, 7, 6};

// The stat call follows links, so a link yields the mode of the file it names. The mask drops the
// file type: 0100640 becomes 0640. As the status starts zeroed, a path that cannot be examined
// gives 0.
mode_t modeOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// The umask can be read only by setting it, so it is set to 0 and put back at once. It belongs to
// the whole process: a file made by another thread in between would get unmasked permissions.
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
    // With a umask of 022 this is 0644. The umask is read here, so the test does not depend on the
    // one it is started with.
    EXPECT_EQ(modeOf(directory / "tune.SRN"), 0666 & ~currentUmask());
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"tune.SRN"});
}

TEST(AtomicFileTest, ReplacesAFileKeepingItsPermissions) {
    const TemporaryDirectory directory;
    writeBytes(directory / "tune.SRN", oldBytes);
    // Under the common umask of 022 a new file would get 0644, so finding 0640 afterwards shows
    // that the mode was carried over from the old file.
    fs::permissions(directory / "tune.SRN", fs::perms(0640));
    EXPECT_EQ(writeFileAtomically(directory / "tune.SRN", newBytes), std::nullopt);
    EXPECT_EQ(fileBytes(directory / "tune.SRN"), newBytes);
    EXPECT_EQ(modeOf(directory / "tune.SRN"), mode_t(0640));
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"tune.SRN"});
}

TEST(AtomicFileTest, LinksAreFollowedToTheFileTheyName) {
    const TemporaryDirectory directory;
    fs::create_directory(directory / "scores");
    writeBytes(directory / "scores/tune.SRN", oldBytes);
    // The text stored in the link is pointsTo, while written is the file that must receive the
    // bytes, relative to the temporary directory.
    struct Case {
        const char* name;
        const char* link;
        std::string pointsTo;
        const char* written;
    };
    // The order matters: chained.SRN leads through absolute.SRN, which the first row creates. A
    // relative target counts from the directory that holds the link, not from the working
    // directory.
    const Case cases[] = {
        {"absolute link", "absolute.SRN", directory / "scores/tune.SRN", "scores/tune.SRN"},
        {"relative link", "relative.SRN", "scores/tune.SRN", "scores/tune.SRN"},
        {"link to a link", "chained.SRN", "absolute.SRN", "scores/tune.SRN"},
        {"dangling link", "dangling.SRN", "scores/new.SRN", "scores/new.SRN"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        fs::create_symlink(row.pointsTo, directory / row.link);
        EXPECT_EQ(writeFileAtomically(directory / row.link, newBytes), std::nullopt);
        // A rename onto the link's own name would turn the link into a plain file and leave the
        // file in scores with its old bytes.
        EXPECT_TRUE(fs::is_symlink(directory / row.link));
        EXPECT_EQ(fileBytes(directory / row.written), newBytes);
        // Puts the old bytes back, so that the next row cannot pass on what this one wrote.
        writeBytes(directory / "scores/tune.SRN", oldBytes);
    }
    EXPECT_EQ(fileNames(directory / "scores"), (std::vector<std::string>{"new.SRN", "tune.SRN"}));
}

TEST(AtomicFileTest, AFailureNamesTheTargetAndLeavesEverythingAsItWas) {
    const TemporaryDirectory directory;
    fs::create_directory(directory / "folder.SRN");
    writeBytes(directory / "folder.SRN/inside", oldBytes);
    fs::create_directory(directory / "locked");
    writeBytes(directory / "read-only.SRN", oldBytes);
    fs::permissions(directory / "read-only.SRN", fs::perms(0444));
    fs::create_symlink("loop.SRN", directory / "loop.SRN");
    // The link itself exists, but the directory it leads into does not, so there is no place to
    // create the file.
    fs::create_symlink("missing/tune.SRN", directory / "nowhere.SRN");
    // A directory with mode 0555 can still be searched and listed, but takes no new entries.
    fs::permissions(directory / "locked", fs::perms(0555));
    struct Row {
        std::string name;
        std::string path;
        int errorNumber;
    };
    // The read-only target lies in a directory that accepts new files. A rename asks for write
    // permission on the directory alone and would replace it, so EACCES has to come from the
    // permissions of the target itself.
    const Row rows[] = {
        {"directory that does not exist", directory / "missing/tune.SRN", ENOENT},
        {"target that is a directory", directory / "folder.SRN", EISDIR},
        {"directory that is a file", directory / "folder.SRN/inside/tune.SRN", ENOTDIR},
        {"read-only target", directory / "read-only.SRN", EACCES},
        {"new file in a read-only directory", directory / "locked/tune.SRN", EACCES},
        {"link into a directory that does not exist", directory / "nowhere.SRN", ENOENT},
        {"link to itself", directory / "loop.SRN", ELOOP},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<FileError> error = writeFileAtomically(row.path, newBytes);
        ASSERT_TRUE(error.has_value());
        // The error carries the path the caller passed: for nowhere.SRN that is the link, not the
        // missing/tune.SRN behind it, and not the name of a temporary.
        EXPECT_EQ(error->path, row.path);
        EXPECT_EQ(error->errorNumber, row.errorNumber);
        // Each of these failures has to surface before any byte is written, so the step is the
        // same for all rows.
        EXPECT_EQ(error->step, FileStep::Opening);
        EXPECT_EQ(error->reason(), std::strerror(row.errorNumber));
    }
    fs::permissions(directory / "locked", fs::perms(0755));
    EXPECT_EQ(fileNames(directory.path()),
              (std::vector<std::string>{"folder.SRN", "locked", "loop.SRN", "nowhere.SRN",
                                        "read-only.SRN"}));
    EXPECT_EQ(fileNames(directory / "folder.SRN"), std::vector<std::string>{"inside"});
    EXPECT_TRUE(fileNames(directory / "locked").empty());
    EXPECT_EQ(fileBytes(directory / "folder.SRN/inside"), oldBytes);
    EXPECT_EQ(fileBytes(directory / "read-only.SRN"), oldBytes);
}

// No temporary can be created beside the target here, yet the target itself may be written, so the
// bytes have to go into the existing file.
TEST(AtomicFileTest, AWritableFileInADirectoryThatRefusesNewFilesIsRewrittenInPlace) {
    const TemporaryDirectory directory;
    const std::vector<std::uint8_t> longer(10000, 5);
    for (const std::vector<std::uint8_t>& bytes : {longer, newBytes}) {
        SCOPED_TRACE(bytes.size());
        // Each round starts again from the three old bytes, so the second is not measured against
        // the 10,000 bytes of the first.
        writeBytes(directory / "tune.SRN", oldBytes);
        fs::permissions(directory.path(), fs::perms(0555));
        const std::optional<FileError> error = writeFileAtomically(directory / "tune.SRN", bytes);
        // Restored before the checks, since entries cannot be removed from a directory without
        // write permission, and the temporary directory has to be cleared at the end.
        fs::permissions(directory.path(), fs::perms(0755));
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(fileBytes(directory / "tune.SRN"), bytes);
        EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"tune.SRN"});
    }
}

TEST(AtomicFileTest, TemporariesThatAKilledWriteLeftAreRemovedByTheNextWrite) {
    const TemporaryDirectory directory;
    // Only names made of a dot, the target's own name, ".sorven-" and six characters may go. The
    // leftover of other.SRN and the .swp file each match just a part of that and have to stay.
    writeBytes(directory / ".tune.SRN.sorven-Ab12Cd", oldBytes);
    writeBytes(directory / ".tune.SRN.sorven-Zz99zz", oldBytes);
    writeBytes(directory / ".other.SRN.sorven-Ab12Cd", oldBytes);
    writeBytes(directory / ".tune.SRN.swp", oldBytes);
    EXPECT_EQ(writeFileAtomically(directory / "tune.SRN", newBytes), std::nullopt);
    EXPECT_EQ(fileNames(directory.path()),
              (std::vector<std::string>{".other.SRN.sorven-Ab12Cd", ".tune.SRN.swp", "tune.SRN"}));
}

TEST(AtomicFileTest, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
    const TemporaryDirectory directory;
    fs::create_directory(directory / "disk");
    // This directory lies outside the small file system and carries what was found there to the
    // checks after the run.
    fs::create_directory(directory / "seen");
    const SmallFileSystemRun disk = inSmallFileSystem(directory / "disk", 64 * 1024, [&] {
        writeBytes(directory / "disk/tune.SRN", oldBytes);
        // The old file is written first, so it has its space before the rest is used up.
        fillFileSystem(directory / "disk");
        const std::vector<std::uint8_t> large(8192, 7);
        const std::optional<FileError> error =
            writeFileAtomically(directory / "disk/tune.SRN", large);
        const fs::path full = directory / "disk";
        // The filler is copied as an empty file, because only its name is checked later.
        for (const std::string& name : fileNames(full))
            writeBytes(directory.path() / "seen" / name,
                       name == "filler" ? std::vector<std::uint8_t>{} : fileBytes(full / name));
        // The status tells the failures apart: 1 for no error or one with the wrong step or path,
        // 2 for the right step with another error number.
        if (!error || error->step != FileStep::Writing ||
            error->path != directory / "disk/tune.SRN")
            return 1;
        return error->errorNumber == ENOSPC ? 0 : 2;
    });
    EXPECT_EQ(disk.status, 0) << disk.why;
    EXPECT_EQ(fileNames(directory / "seen"), (std::vector<std::string>{"filler", "tune.SRN"}));
    EXPECT_EQ(fileBytes(directory / "seen/tune.SRN"), oldBytes);
}

/// The file given block by block: the target keeps its old bytes until the commit and keeps
/// them for good when the file is given up or dropped; nothing else is left beside it. Also
/// where the directory refuses new files and the blocks wait in a spool.
TEST(AtomicFileTest, BlocksReplaceTheTargetOnlyAtTheCommit) {
    // Drop means that the object goes out of scope with neither commit nor discard, so its
    // destructor has to clean up.
    enum class End { Commit, Discard, Drop };
    struct Row {
        const char* name;
        fs::perms directory;
        End end;
    };
    const Row rows[] = {
        {"commit", fs::perms(0755), End::Commit},
        {"discard", fs::perms(0755), End::Discard},
        {"drop", fs::perms(0755), End::Drop},
        {"commit in place", fs::perms(0555), End::Commit},
        {"discard in place", fs::perms(0555), End::Discard},
        {"drop in place", fs::perms(0555), End::Drop},
    };
    // More than one block of the copy from the spool, and not a whole number of them.
    std::vector<std::uint8_t> block(50'000);
    // The pattern repeats every 256 bytes, and 50,000 is no multiple of 256, so it also breaks at
    // each seam between blocks. A piece lost or moved there changes the comparison.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> whole;
    for (int i = 0; i < 3; ++i)
        whole.insert(whole.end(), block.begin(), block.end());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TemporaryDirectory directory;
        const fs::path target = directory / "tune.wav";
        writeBytes(target, oldBytes);
        fs::permissions(target, fs::perms(0640));
        // This comes after the target is written, because a directory with mode 0555 would refuse
        // to create it.
        fs::permissions(directory.path(), row.directory);
        {
            // The inner scope destroys the object before the checks below, which is all that the
            // drop rows do to end the file.
            AtomicFile file;
            ASSERT_EQ(file.open(target), std::nullopt);
            for (int i = 0; i < 3; ++i) {
                ASSERT_EQ(file.append(block), std::nullopt);
                // Checked after each block, so bytes that reach the target early are noticed at
                // the block that let them through.
                EXPECT_EQ(fileBytes(target), oldBytes);
            }
            switch (row.end) {
            case End::Commit:
                EXPECT_EQ(file.commit(), std::nullopt);
                break;
            case End::Discard:
                file.discard();
                break;
            case End::Drop:
                break;
            }
        }
        fs::permissions(directory.path(), fs::perms(0755));
        EXPECT_EQ(fileBytes(target), row.end == End::Commit ? whole : oldBytes);
        EXPECT_EQ(modeOf(target), 0640U);
        EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"tune.wav"});
    }
}

TEST(AtomicFileTest, BlocksToANewFileMakeItOnlyAtTheCommit) {
    const TemporaryDirectory directory;
    const fs::path target = directory / "tune.wav";
    AtomicFile file;
    ASSERT_EQ(file.open(target), std::nullopt);
    ASSERT_EQ(file.append(newBytes), std::nullopt);
    ASSERT_EQ(file.append(oldBytes), std::nullopt);
    // Until the commit the target must not exist at all, not even as an empty file.
    EXPECT_FALSE(fs::exists(target));
    // The object lives on through the checks below, so the commit alone has to finish the file,
    // without help from the destructor.
    EXPECT_EQ(file.commit(), std::nullopt);
    std::vector<std::uint8_t> both = newBytes;
    both.insert(both.end(), oldBytes.begin(), oldBytes.end());
    EXPECT_EQ(fileBytes(target), both);
    EXPECT_EQ(modeOf(target), 0666 & ~currentUmask());
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"tune.wav"});
}

TEST(AtomicFileTest, ABlockThatDoesNotFitFailsTheFileAndKeepsTheOldOne) {
    const TemporaryDirectory directory;
    fs::create_directory(directory / "disk");
    fs::create_directory(directory / "seen");
    const SmallFileSystemRun disk = inSmallFileSystem(directory / "disk", 64 * 1024, [&] {
        const fs::path target = directory / "disk/tune.wav";
        writeBytes(target, oldBytes);
        fillFileSystem(directory / "disk");
        AtomicFile file;
        // Opening has to succeed even on the full disk; the failure is expected from a later
        // append.
        if (file.open(target))
            return 1;
        const std::vector<std::uint8_t> block(8192, 7);
        std::optional<FileError> error;
        // A hundred blocks of 8192 bytes are 819,200, more than twelve times the 65,536 asked for
        // the file system, so some append has to fail even if earlier ones found room. The loop
        // stops at the first error.
        for (int i = 0; i < 100 && !error; ++i)
            error = file.append(block);
        // The object is still alive and was not discarded, so the listing shows whether the failed
        // append itself removed what it had begun. A leftover would appear by name, though with
        // the target's bytes.
        for (const std::string& name : fileNames(directory / "disk"))
            writeBytes(directory.path() / "seen" / name,
                       name == "filler" ? std::vector<std::uint8_t>{} : fileBytes(target));
        if (!error || error->step != FileStep::Writing || error->path != target)
            return 2;
        return error->errorNumber == ENOSPC ? 0 : 3;
    });
    EXPECT_EQ(disk.status, 0) << disk.why;
    EXPECT_EQ(fileNames(directory / "seen"), (std::vector<std::string>{"filler", "tune.wav"}));
    EXPECT_EQ(fileBytes(directory / "seen/tune.wav"), oldBytes);
}
