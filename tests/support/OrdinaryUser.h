#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// For tests of what the system refuses an ordinary user (read-only files, directories that
/// refuse new files), which the superuser is never refused. Started as the superuser, runs
/// the test program again as the unprivileged user "nobody", from a directory of its own
/// that nobody can reach, with the programs beside it, and answers its exit status; started
/// as anyone else, answers none and the tests run as they are.
[[nodiscard]] std::optional<int> rerunAsOrdinaryUser(char** argv);

/// A program built beside the running test program, such as the editor itself.
[[nodiscard]] std::filesystem::path programBesideTest(std::string_view name);
