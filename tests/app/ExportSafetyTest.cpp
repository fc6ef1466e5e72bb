/*
 * Runs the `sorven` program as a child process to export scores in five formats, and checks its
 * exit status, its standard error and the files it leaves. Each test builds its input with
 * `scoreFile`; `exportTo` starts a run, waits for it and then reads its messages, while the kill
 * test uses the starting and waiting halves separately. The tests cover targets that refuse or
 * accept a file, a full disk, and exports killed part way. Results are compared with bytes read
 * before the export or with the output of undisturbed runs.
 */
#include "OrdinaryUser.h"
#include "ScoreFileBytes.h"
#include "SmallFileSystem.h"
#include "TemporaryDirectory.h"
#include "platform/FileError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to `posix_spawn` so that the child
// gets the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Three bytes long, so an export that leaves more than three bytes has replaced them.
const std::vector<std::uint8_t> oldBytes{'o', 'l', 'd'};
const char* const formats[] = {".srn", ".mid", ".pdf", ".png", ".wav"};

/// A score file of one part with `staves` staves of quarter notes and a hairpin each.
Bytes scoreFile(int staves, int notesPerStaff, int tempo = 120) {
    // The export to `.srn` is expected to equal these bytes exactly, so whatever is added here
    // must be in the form the program itself writes.
    Bytes bytes = ScoreFileBytes::start(tempo);
    for (int staff = 0; staff < staves; ++staff) {
        // Staves are 65 apart: three of them have their tops at 65, 130 and 195.
        ScoreFileBytes::putStaff(bytes, 65 + 65 * staff);
        // Positions repeat after 24 notes, running from x 10 to 470, so note 24 stands at x 10
        // again. The other value goes from 0 to 24 in steps of 3 and repeats after 9 notes.
        for (int note = 0; note < notesPerStaff; ++note)
            ScoreFileBytes::putNote(bytes, 10 + 20 * (note % 24), 3 * (note % 9));
        bytes.push_back(11);
        ScoreFileBytes::putShort(bytes, 10);
        ScoreFileBytes::putShort(bytes, 400);
        ScoreFileBytes::putShort(bytes, 1);
    }
    return bytes;
}

struct ExportRun {
    // Stays -1 for a run that could not be started or waited for, which no exit status can be.
    int status = -1;
    std::string err;
};

/// Starts `sorven -o output input` with standard error into the file `errors`.
pid_t startExport(const std::string& output, const std::string& input, const std::string& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output is dropped, so the tests see only what is written to standard error.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Truncated on opening, since runs share one errors file and each must show its own messages
    // only.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const std::string program = programBesideTest("sorven").string();
    // `posix_spawn` wants pointers to non-const characters, hence the casts. The strings must live
    // until the call returns, and the null pointer ends the list.
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("-o"),
                         const_cast<char*>(output.c_str()), const_cast<char*>(input.c_str()),
                         nullptr};
    pid_t child = -1;
    // On failure the child's id is unspecified, so it is set to -1, which `waitFor` recognises.
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Answers the exit status, or 128 plus the signal's number as a shell does: a child ended by
// SIGKILL, signal 9, gives 137.
int waitFor(pid_t child) {
    int status = 0;
    // The sign is tested first because `waitpid` with -1 would wait for any child instead of
    // reporting the failed start.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ExportRun exportTo(const std::string& output, const std::string& input, const fs::path& errors) {
    ExportRun run;
    // The wait comes before the file is read, so the messages are complete.
    run.status = waitFor(startExport(output, input, errors.string()));
    const Bytes text = fileBytes(errors);
    run.err.assign(text.begin(), text.end());
    return run;
}

/// What the command line says when it cannot make `path` for the reason.
std::string failureText(std::string_view format, const std::string& path, int error,
                        FileStep step) {
    const std::string reason = std::strerror(error);
    // Sound exports put the program's name in front; the `.srn`, `.pdf` and `.png` formats give
    // the path and reason alone.
    if (format == ".wav")
        return "sorven: " + path + ": " + reason + "\n";
    if (format != ".mid")
        return path + ": " + reason + "\n";
    // Only MIDI words the two steps differently: a failed opening gives two lines, a failed write
    // one.
    if (step == FileStep::Opening)
        return "TMidi::CreateFile : unable to open file\n" + path + ": " + reason + "\n";
    return "error writing: " + path + ": " + reason + "\n";
}

/// Whether `bytes` is one of the files whole. PDF files carry the time they were made, so a
/// PDF counts as one of them when it has its length and the PDF's beginning and end.
bool isWhole(const Bytes& bytes, const std::vector<Bytes>& whole, std::string_view extension) {
    if (std::find(whole.begin(), whole.end(), bytes) != whole.end())
        return true;
    if (extension != ".pdf")
        return false;
    // The time inside a PDF alters bytes but not the length, so a file cut short fails on the
    // length or on the missing end mark.
    const std::string text(bytes.begin(), bytes.end());
    return std::any_of(whole.begin(), whole.end(),
                       [&](const Bytes& file) { return file.size() == bytes.size(); }) &&
           text.starts_with("%PDF-") && text.ends_with("%%EOF\n");
}

} // namespace

/// Every way a target can refuse, or not refuse, an export, for every format: the status, a
/// message that names the file and gives the system's reason and nothing else, the old file
/// as it was, and no temporary left behind.
TEST(ExportSafetyTest, EveryFormatMeetsEveryTargetTheSameWay) {
    // One row of the table. `file` is given without its extension, which the loop appends, and is
    // empty where there is no file to compare.
    struct Case {
        const char* name;
        /// Makes the target and what surrounds it; answers the name to give the command.
        std::function<std::string(const fs::path& directory, const std::string& extension)> prepare;
        /// The system's error, 0 when the export succeeds.
        int error;
        /// The file whose bytes the export must keep or replace, relative to the directory.
        std::string file;
    };
    // The permissions are set after the bytes are written, since a file made read-only first could
    // not be filled.
    const auto oldFile = [](const fs::path& path, fs::perms perms = fs::perms(0644)) {
        writeBytes(path, oldBytes);
        fs::permissions(path, perms);
    };
    const Case cases[] = {
        {"read-only target",
         [&](const fs::path& d, const std::string& e) {
             // The directory stays writable, so renaming a new file over this one would work; the
             // row demands that the file's own permission is respected. Like the locked
             // directories, it needs a user other than root, whom permissions don't stop.
             oldFile(d / ("tune" + e), fs::perms(0444));
             return (d / ("tune" + e)).string();
         },
         EACCES, "tune"},
        {"missing directory",
         [](const fs::path& d, const std::string& e) {
             return (d / "missing" / ("tune" + e)).string();
         },
         ENOENT, ""},
        {"read-only directory",
         [](const fs::path& d, const std::string& e) {
             fs::create_directory(d / "locked");
             fs::permissions(d / "locked", fs::perms(0555));
             return (d / "locked" / ("tune" + e)).string();
         },
         EACCES, ""},
        {"directory as target",
         [](const fs::path& d, const std::string& e) {
             // The name is taken by a directory, so there is nothing that could be opened for
             // writing.
             fs::create_directory(d / ("tune" + e));
             return (d / ("tune" + e)).string();
         },
         EISDIR, ""},
        {"dangling link into a missing directory",
         [](const fs::path& d, const std::string& e) {
             // A relative link is resolved from the directory that holds it, here to `missing`,
             // which is never made.
             fs::create_symlink("missing/tune" + e, d / ("link" + e));
             return (d / ("link" + e)).string();
         },
         ENOENT, ""},
        {"writable file in a read-only directory",
         [&](const fs::path& d, const std::string& e) {
             // The file goes in before the directory is locked. No temporary can be made beside
             // it, yet the export must succeed, so the file has to be written in place.
             fs::create_directory(d / "locked");
             oldFile(d / "locked" / ("tune" + e));
             fs::permissions(d / "locked", fs::perms(0555));
             return (d / "locked" / ("tune" + e)).string();
         },
         0, "locked/tune"},
        {"ordinary link",
         [&](const fs::path& d, const std::string& e) {
             // The bytes are checked behind the link: an export that replaced the link with a
             // plain file would leave the three old bytes in `scores`.
             fs::create_directory(d / "scores");
             oldFile(d / "scores" / ("tune" + e));
             fs::create_symlink("scores/tune" + e, d / ("link" + e));
             return (d / ("link" + e)).string();
         },
         0, "scores/tune"},
        {"dangling link",
         [](const fs::path& d, const std::string& e) {
             // Here the directory exists and only the file is absent, so the export must create it
             // where the link points.
             fs::create_directory(d / "scores");
             fs::create_symlink("scores/tune" + e, d / ("link" + e));
             return (d / ("link" + e)).string();
         },
         0, "scores/tune"},
        {"name in Latin-1 bytes",
         [](const fs::path& d, const std::string& e) { return (d / ("M\xE9lodie" + e)).string(); },
         0, "M\xE9lodie"},
    };
    // Kept apart from the target's directory, so the input and the errors file don't mix with what
    // the export leaves there.
    const TemporaryDirectory inputs;
    const Bytes input = scoreFile(3, 30);
    writeBytes(inputs / "in.SRN", input);
    for (const std::string extension : formats) {
        for (const Case& row : cases) {
            SCOPED_TRACE(extension + " " + row.name);
            // New for each format and row, so no row meets the files or permissions of another.
            const TemporaryDirectory directory;
            const std::string target = row.prepare(directory.path(), extension);
            const std::string file =
                row.file.empty() ? std::string() : directory / (row.file + extension);
            // Read after `prepare` has made the file and before the export can touch it.
            const Bytes before = file.empty() ? Bytes{} : fileBytes(file);

            const ExportRun run = exportTo(target, inputs / "in.SRN", inputs / "err");

            // Entries can't be removed from a directory without write permission, so it is given
            // back before the temporary directory is cleaned up, and ahead of the assertion that
            // may leave the test.
            for (const char* locked : {"locked", "scores"}) {
                if (fs::exists(directory / locked))
                    fs::permissions(directory / locked, fs::perms(0755));
            }
            if (row.error != 0) {
                // A MIDI file that cannot be opened ends the program with 255; the other formats
                // end with 1.
                const bool cannotOpen = extension == ".mid";
                EXPECT_EQ(run.status, cannotOpen ? 255 : 1);
                // The whole text is compared, so an extra line fails too. The path is the one
                // given on the command line, even when that is a link.
                EXPECT_EQ(run.err, failureText(extension, target, row.error, FileStep::Opening));
                if (!file.empty()) {
                    EXPECT_EQ(fileBytes(file), before);
                }
                continue;
            }
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
            ASSERT_FALSE(file.empty());
            const Bytes after = fileBytes(file);
            EXPECT_GT(after.size(), 3U);
            if (extension == std::string(".srn")) {
                EXPECT_EQ(after, input);
            }
            // The folder of the real file, not of the link, is searched for names that begin with
            // a dot.
            const fs::path folder = fs::path(file).parent_path();
            for (const std::string& name : fileNames(folder))
                EXPECT_FALSE(name.starts_with(".")) << name;
        }
    }
}

TEST(ExportSafetyTest, AFullDiskFailsEveryFormatAndKeepsTheOldFile) {
    const TemporaryDirectory inputs;
    writeBytes(inputs / "in.SRN", scoreFile(3, 30));
    for (const std::string extension : formats) {
        SCOPED_TRACE(extension);
        const TemporaryDirectory directory;
        fs::create_directory(directory / "disk");
        // `disk` is the small file system's place and `seen` lies outside it: what the function
        // finds on the disk is copied there to be checked afterwards.
        fs::create_directory(directory / "seen");
        const std::string target = directory / ("disk/tune" + extension);
        const SmallFileSystemRun disk = inSmallFileSystem(directory / "disk", 64 * 1024, [&] {
            // The old file must be written before the disk is filled, while there is still room
            // for it.
            writeBytes(target, oldBytes);
            fillFileSystem(directory / "disk");
            const ExportRun run =
                exportTo(target, inputs / "in.SRN", directory.path() / "seen/err");
            writeBytes(directory / "seen/after", fileBytes(target));
            // Each name on the disk is kept as an empty file called `entry` and the name, so the
            // listing can be read later.
            for (const std::string& name : fileNames(directory / "disk"))
                writeBytes(directory.path() / "seen" / ("entry " + name), {});
            return run.status;
        });
        EXPECT_EQ(disk.status, 1) << disk.why;
        const Bytes err = directory.bytes("seen/err");
        // The file could be opened and only the writing failed, so MIDI gives its one-line message
        // here.
        EXPECT_EQ(std::string(err.begin(), err.end()),
                  failureText(extension, target, ENOSPC, FileStep::Writing));
        EXPECT_EQ(directory.bytes("seen/after"), oldBytes);
        // An exact list: a temporary left on the disk would show up as one more entry.
        EXPECT_EQ(
            fileNames(directory / "seen"),
            (std::vector<std::string>{"after", "entry filler", "entry tune" + extension, "err"}));
    }
}

/// Exports killed at random moments, many times: the target is always the whole old file or
/// the whole new one, and the next export that runs to its end leaves no temporary behind.
TEST(ExportSafetyTest, AKilledExportLeavesTheOldFileOrTheNewOneWhole) {
    const TemporaryDirectory directory;
    // Tempo and note count both differ between the two scores, so that their exports can be told
    // apart.
    writeBytes(directory / "first.SRN", scoreFile(6, 40, 100));
    writeBytes(directory / "second.SRN", scoreFile(6, 41, 90));
    // A fixed seed repeats the same fractions on each run, though the moments still vary with the
    // measured time.
    std::mt19937 random(20261225);
    for (const std::string extension : formats) {
        SCOPED_TRACE(extension);
        const std::string target = directory / ("tune" + extension);
        const std::string inputs[] = {directory / "first.SRN", directory / "second.SRN"};
        std::vector<Bytes> whole;
        for (const std::string& input : inputs) {
            const auto start = std::chrono::steady_clock::now();
            ASSERT_EQ(exportTo(target, input, directory.path() / "err").status, 0);
            const auto took = std::chrono::steady_clock::now() - start;
            whole.push_back(fileBytes(target));
            // Killing starts once both whole results are known. It stays inside the loop to use
            // `took`, the time of the second export.
            if (whole.size() == 2) {
                ASSERT_NE(whole[0], whole[1]);
                for (int kill = 0; kill < 15; ++kill) {
                    // The inputs alternate, beginning with the first while the target still holds
                    // the second's export, so that a kill can fall in a real change of content.
                    const pid_t child = startExport(target, inputs[kill % 2], directory / "err");
                    // Up to 1.2 times a full run: if that took 200 ms, the kill comes within 240
                    // ms, sometimes after the export has finished.
                    std::this_thread::sleep_for(took *
                                                std::uniform_real_distribution(0.0, 1.2)(random));
                    ::kill(child, SIGKILL);
                    // The child must be gone before the target is read. Its status is dropped,
                    // since both 0 and 137 are expected.
                    static_cast<void>(waitFor(child));
                    EXPECT_TRUE(isWhole(fileBytes(target), whole, extension)) << "kill " << kill;
                }
            }
        }
        // Runs to its end over whatever the kills left, and must clear that away as well as
        // replace the target.
        ASSERT_EQ(exportTo(target, inputs[0], directory.path() / "err").status, 0);
        EXPECT_TRUE(isWhole(fileBytes(target), {whole[0]}, extension));
    }
    // The complete contents of the directory after all formats, so one leftover temporary fails
    // the comparison. The names are sorted because `formats` is not in alphabetical order.
    std::vector<std::string> expected{"err", "first.SRN", "second.SRN"};
    for (const std::string extension : formats)
        expected.push_back("tune" + extension);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fileNames(directory.path()), expected);
}
