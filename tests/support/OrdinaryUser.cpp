/*
 * Started as root, puts links or copies of the running program and its companions in a scratch
 * directory and forks a child that runs the copy there through `setpriv`. The parent waits,
 * removes the directory and passes the exit status on. In the copy the same call finds no root and
 * answers none, so its tests run instead of forking again. `programBesideTest` looks beside the
 * running executable, so in the copy it finds the companions placed there.
 */
#include "OrdinaryUser.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The user and group "nobody" of Debian.
constexpr const char* NobodyUser = "--reuid=65534";
constexpr const char* NobodyGroup = "--regid=65534";
/// The programs a test may start, brought along when they are there.
constexpr const char* Companions[] = {"sorven", "sorven-gui", "sorven-audio", "list.txt"};

fs::path runningProgram() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

/// The file at `to`, as a link to `from` when both are on one file system, else a copy.
bool place(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    // A successful copy clears the error, so the result speaks for the last attempt made.
    if (error)
        fs::copy_file(from, to, error);
    return !error;
}

} // namespace

std::optional<int> rerunAsOrdinaryUser(char** argv) {
    if (::geteuid() != 0)
        return std::nullopt;
    // A mutable string, because `mkdtemp` writes the chosen name over the X's.
    std::string directory = (fs::temp_directory_path() / "sorven-as-user-XXXXXX").string();
    if (::mkdtemp(directory.data()) == nullptr)
        return EXIT_FAILURE;
    // `mkdtemp` grants access to the owner alone, root here; without this the other user could not
    // enter the directory.
    fs::permissions(directory, fs::perms(0755));
    const fs::path program = runningProgram();
    const fs::path copy = fs::path(directory) / program.filename();
    if (!place(program, copy))
        return EXIT_FAILURE;
    for (const char* name : Companions) {
        if (fs::exists(program.parent_path() / name))
            static_cast<void>(place(program.parent_path() / name, fs::path(directory) / name));
    }

    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> arguments{
            const_cast<char*>("setpriv"),   const_cast<char*>(NobodyUser),
            const_cast<char*>(NobodyGroup), const_cast<char*>("--clear-groups"),
            const_cast<char*>("--"),        const_cast<char*>(copy.c_str())};
        // Starts after argv[0], whose place the path of the copy takes.
        for (char** argument = argv + 1; *argument != nullptr; ++argument)
            arguments.push_back(*argument);
        arguments.push_back(nullptr);
        ::setenv("TMPDIR", "/tmp", 1);
        if (::chdir(directory.c_str()) != 0)
            ::_exit(127);
        ::execvp("setpriv", arguments.data());
        ::_exit(127);
    }
    int status = 0;
    const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
    // Removed only after the wait, since the child works in this directory.
    std::error_code error;
    fs::remove_all(directory, error);
    if (!waited)
        return EXIT_FAILURE;
    // A death by signal is reported as shells do: signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

fs::path programBesideTest(std::string_view name) {
    return runningProgram().parent_path() / name;
}
