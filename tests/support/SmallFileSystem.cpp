/*
 * Runs a function in a forked child that has its own small tmpfs, and reports how it ended. The
 * child enters new namespaces, mounts the tmpfs, calls the body and exits with its answer; a
 * refused step goes to the parent as text through a pipe. The parent reads that pipe to its end,
 * then reaps the child and tells the two outcomes apart by whether any text came. `fillFileSystem`
 * can be called in the body to use up the space.
 */
#include "SmallFileSystem.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool writeText(const char* path, const std::string& text) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    // The kernel wants an ID map in a single write, so a partial write counts as a failure and is
    // not continued.
    const bool written = ::write(file, text.data(), text.size()) == ssize_t(text.size());
    ::close(file);
    return written;
}

/// Becomes root of a new user namespace, mapped to the caller's own user, with a mount
/// namespace of its own; answers the step that failed, or nothing.
const char* enterNamespaces() {
    // Read before `unshare`, because in the new namespace the IDs are unmapped and would read as
    // the overflow ID.
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return "unshare";
    // Without this the kernel refuses an unprivileged process the write to gid_map below.
    if (!writeText("/proc/self/setgroups", "deny"))
        return "/proc/self/setgroups";
    // ID inside, ID outside, length: for user 1000 the line is "0 1000 1", which makes that one
    // user root inside.
    if (!writeText("/proc/self/uid_map", "0 " + std::to_string(user) + " 1"))
        return "/proc/self/uid_map";
    if (!writeText("/proc/self/gid_map", "0 " + std::to_string(group) + " 1"))
        return "/proc/self/gid_map";
    // Private propagation keeps the later tmpfs mount from spreading to the namespace this one was
    // copied from.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "mount --make-rprivate /";
    return nullptr;
}

/// Tells the parent through the pipe why the child could not run the body, and ends it.
[[noreturn]] void refused(int pipe, const std::string& step) {
    const std::string why = step + ": " + std::strerror(errno);
    [[maybe_unused]] const ssize_t written = ::write(pipe, why.data(), why.size());
    ::_exit(255);
}

} // namespace

SmallFileSystemRun inSmallFileSystem(const std::filesystem::path& directory, std::size_t bytes,
                                     const std::function<int()>& body) {
    std::array<int, 2> reasons{};
    // Close-on-exec keeps the write end out of programs the body starts; one that outlived the
    // child would hold up the parent's read.
    if (::pipe2(reasons.data(), O_CLOEXEC) != 0)
        return {-1, std::string("pipe: ") + std::strerror(errno)};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(reasons[0]);
        const std::string options = "size=" + std::to_string(bytes);
        if (const char* step = enterNamespaces())
            refused(reasons[1], step);
        if (::mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) != 0)
            refused(reasons[1], "mount tmpfs on " + directory.string());
        ::_exit(body());
    }
    ::close(reasons[1]);
    std::string why;
    std::array<char, 256> buffer{};
    // Ends when no write end is left open: the parent has closed its own and the child's goes when
    // it exits. After a failed fork it ends at once.
    for (ssize_t got = 0; (got = ::read(reasons[0], buffer.data(), buffer.size())) > 0;)
        why.append(buffer.data(), static_cast<std::size_t>(got));
    ::close(reasons[0]);
    int status = 0;
    if (child < 0)
        return {-1, std::string("fork: ") + std::strerror(errno)};
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return {-1, "the child did not exit"};
    // The text marks a refusal, not the status, since a body may itself answer 255.
    if (!why.empty())
        return {-1, why + " (the system grants no user and mount namespaces here)"};
    return {WEXITSTATUS(status), {}};
}

void fillFileSystem(const std::filesystem::path& directory) {
    const int file =
        ::open((directory / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    // Blocks of 4096 bytes go in until a write fails; single bytes then take up what is left.
    const std::array<char, 4096> zeros{};
    while (::write(file, zeros.data(), zeros.size()) > 0) {
    }
    // The last partial block.
    while (::write(file, zeros.data(), 1) > 0) {
    }
    ::close(file);
}
