/*
 * Runs shell command lines, capturing their output, and composes the one that starts the program
 * without a display.
 */
#include "ShellCommand.h"

#include <cstdio>
#include <sys/wait.h>

CommandOutput runCommand(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {-1, {}};
    std::string text;
    char chunk[4096];
    std::size_t read = 0;
    // Reads to the end of the output before closing, so the command never stalls on a full pipe.
    while ((read = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
        text.append(chunk, read);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string offscreenProgram(const std::string& program, const std::string& home,
                             const std::string& arguments) {
    std::string environment;
    // Assignments before the program's name hold for that one command and leave the test's own
    // environment unchanged.
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment += std::string(name) + "=" + quoted(home) + " ";
    return environment + "QT_QPA_PLATFORM=offscreen " + quoted(program) + " " + arguments + " 2>&1";
}
