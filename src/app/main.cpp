#include "app/CommandLine.h"
#include "app/WindowProgram.h"

#include <iostream>
#include <string_view>
#include <vector>

// The command line without the window system or the synthesizer: the editor window and the
// exports that paint are the window program's, the .wav export the audio program's.
int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const std::optional<int> status =
            runCommandLine(arguments, fileFormats(), std::cout, std::cerr))
        return *status;
    const FileFormat* format = requestedOutputFormat(arguments, fileFormats());
    if (format != nullptr && format->maker == Maker::AudioProgram)
        return runHelperProgram(AudioProgramName, argv, std::cerr);
    return runWindowProgram(argv, std::cerr);
}
