#include "app/WindowProgram.h"

#include "app/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

std::filesystem::path windowProgramPath(const std::filesystem::path& commandDirectory) {
    std::filesystem::path beside = commandDirectory / WindowProgramName;
    std::error_code error;
    if (std::filesystem::exists(beside, error))
        return beside;
    return (commandDirectory / SORVEN_WINDOW_PROGRAM_FROM_COMMAND / WindowProgramName)
        .lexically_normal();
}

int runWindowProgram(char** argv, std::ostream& err) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path program = windowProgramPath(self.parent_path());
    ::execv(program.c_str(), argv);
    err << "sorven: cannot start " << program.string() << ": " << std::strerror(errno) << "\n";
    return ExitStatus::InvalidFile;
}
