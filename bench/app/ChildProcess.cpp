/*
 * Starts a program with posix_spawn, gathers its standard output through a pipe, then reaps it and
 * takes the wall time. The pipe is read to its end before waitpid: a child blocked on a full pipe
 * would never exit. Any failure to start returns the default ChildRun, whose exitedCleanly is
 * false.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildRun runChild(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    ChildRun run;
    int output[2];
    if (::pipe(output) != 0)
        return run;
    const std::string path = program.string();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's copy of the write end has to be closed before the read loop, or read would
    // never report end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return run;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(output[0], buffer, sizeof buffer);
        if (n > 0)
            run.output.append(buffer, std::size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(output[0]);
    int status = 0;
    const bool waited = ::waitpid(child, &status, 0) == child;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Death by a signal fails WIFEXITED; a child that could not execute the program exits with 127
    // and fails the status test.
    run.exitedCleanly = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::filesystem::path programDirectory() {
    std::error_code error;
    // On error read_symlink gives an empty path, so the result is empty too.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}
