#include "app/CommandLine.h"
#include "app/WavCommand.h"

#include <iostream>
#include <string_view>
#include <vector>

// The .wav export that `sorven` hands over, with the same command line.
int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const FormatWriterFor writers[] = {{".wav", &writeWav}};
    if (const std::optional<int> status =
            runCommandLine(arguments, fileFormatsWith(writers), std::cout, std::cerr))
        return *status;
    printUsage(std::cerr);
    return ExitStatus::Usage;
}
