#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

/// Runs `body` in a child process with a file system of its own: a tmpfs of `bytes` bytes
/// mounted over `directory`, in private user and mount namespaces, so that an ordinary user
/// can fill a disk without touching the machine's. The mount is gone when the child ends, so
/// the body leaves what the test must see in another directory. Answers what the body
/// answered, or -1 when the system grants no such namespace.
[[nodiscard]] int inSmallFileSystem(const std::filesystem::path& directory, std::size_t bytes,
                                    const std::function<int()>& body);

/// Fills the file system of `directory` to its last byte, with a file "filler" in it.
void fillFileSystem(const std::filesystem::path& directory);
