/*
 * Gives a callback a size-limited tmpfs by forking, entering new user and mount namespaces in the
 * child and mounting there before the callback runs. Only an exit code comes back, so changes the
 * callback makes to ordinary memory are lost to the parent. The filling helper writes zeros until
 * the file system accepts no more.
 */
#include "SmallFileSystem.h"

#include <array>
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
    const bool written = ::write(file, text.data(), text.size()) == ssize_t(text.size());
    ::close(file);
    return written;
}

/// Becomes root of a new user namespace, mapped to the caller's own user, with a mount
/// namespace of its own.
bool enterNamespaces() {
    // Read before unshare, because the new namespace shows an overflow id until a mapping is
    // written.
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // The kernel refuses an unprivileged gid_map until setgroups is denied, so this order matters.
    return writeText("/proc/self/setgroups", "deny") &&
           writeText("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
           writeText("/proc/self/gid_map", "0 " + std::to_string(group) + " 1") &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

int inSmallFileSystem(const std::filesystem::path& directory, std::size_t bytes,
                      const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string options = "size=" + std::to_string(bytes);
        if (!enterNamespaces() ||
            ::mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) != 0)
            ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    // Exit code 255 stands for a failed setup, so a body that returns 255 also reads as -1.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

void fillFileSystem(const std::filesystem::path& directory) {
    const int file =
        ::open((directory / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    const std::array<char, 4096> zeros{};
    while (::write(file, zeros.data(), zeros.size()) > 0) {
    }
    // The last partial block.
    while (::write(file, zeros.data(), 1) > 0) {
    }
    ::close(file);
}
