#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

/// How a body run in a small file system ended.
struct SmallFileSystemRun {
    /// What the body answered, or -1 when it could not run.
    int status = -1;
    /// Why it could not run: the step the system refused and its reason, for example
    /// "unshare: Operation not permitted" where user namespaces are not granted (as in a chroot
    /// or a container); empty when the body ran.
    std::string why;
};

/// Runs `body` in a child process with a file system of its own: a tmpfs of `bytes` bytes
/// mounted over `directory`, in private user and mount namespaces, so that an ordinary user
/// can fill a disk without touching the machine's. The mount is gone when the child ends, so
/// the body leaves what the test must see in another directory.
[[nodiscard]] SmallFileSystemRun inSmallFileSystem(const std::filesystem::path& directory,
                                                   std::size_t bytes,
                                                   const std::function<int()>& body);

/// Fills the file system of `directory` to its last byte, with a file "filler" in it.
void fillFileSystem(const std::filesystem::path& directory);
