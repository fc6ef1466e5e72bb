#include "app/WindowProgram.h"

#include "app/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

int runWindowProgram(char** argv, std::ostream& err) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path program = self.parent_path() / WindowProgramName;
    ::execv(program.c_str(), argv);
    err << "sorven: cannot start " << program.string() << ": " << std::strerror(errno) << "\n";
    return ExitStatus::InvalidFile;
}
