#include "app/CommandLine.h"
#include "app/CompressedMusicXmlFormat.h"
#include "app/WavCommand.h"

#include <malloc.h>

#include <iostream>
#include <string_view>
#include <vector>

// The .wav export that `sorven` hands over, with the same command line.
int main(int argc, char* argv[]) {
    // The synthesizer renders on up to eight threads, and each thread that allocates would get
    // a malloc arena of its own, reserving 64 MiB of address space apiece: under a modest
    // address-space limit (ulimit -v) the threads, then the sound font, could not be made. Two
    // arenas serve the renderer as well.
    mallopt(M_ARENA_MAX, 2);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const FormatWriterFor writers[] = {{".wav", &writeWav}};
    const FormatReaderFor readers[] = {{".mxl", &readCompressedMusicXml}};
    if (const std::optional<int> status =
            runCommandLine(arguments, fileFormatsWith(writers, readers), std::cout, std::cerr))
        return *status;
    printUsage(std::cerr);
    return ExitStatus::Usage;
}
