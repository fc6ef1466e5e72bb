#include "app/CommandLine.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const std::optional<int> status = runCommandLine(arguments, std::cout, std::cerr))
        return *status;
    // Until the editor window exists, asking for it only shows how to call the program.
    printUsage(std::cerr);
    return ExitStatus::Usage;
}
