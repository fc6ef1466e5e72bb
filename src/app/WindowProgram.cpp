/*
 * Finds a helper program from the running executable's own location and replaces the process with
 * it.
 */
#include "app/WindowProgram.h"

#include "app/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

std::filesystem::path helperProgramPath(const std::filesystem::path& commandDirectory,
                                        const char* name) {
    std::filesystem::path beside = commandDirectory / name;
    std::error_code error;
    // With the error code this overload does not throw; a failed check counts as not found and
    // leads to the installed location.
    if (std::filesystem::exists(beside, error))
        return beside;
    // Normalising works on the text alone, so the path need not exist.
    return (commandDirectory / SORVEN_WINDOW_PROGRAM_FROM_COMMAND / name).lexically_normal();
}

int runHelperProgram(const char* name, char** argv, std::ostream& err) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path program = helperProgramPath(self.parent_path(), name);
    ::execv(program.c_str(), argv);
    // Reached only when execv fails, since on success it does not return.
    err << "sorven: cannot start " << program.string() << ": " << std::strerror(errno) << "\n";
    return ExitStatus::InvalidFile;
}
