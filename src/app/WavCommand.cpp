/*
 * Runs the WAV export and turns its outcome into an exit status: an error text becomes one line on
 * `err` and InvalidFile, no text becomes Success.
 */
#include "app/WavCommand.h"

#include "synth/SoundFont.h"
#include "synth/WavExport.h"

int convertToWav(Melody& melody, const std::filesystem::path& path, const OutputOptions& options,
                 std::ostream& err) {
    if (const std::optional<std::string> error =
            exportWav(melody, soundFontPath(options.soundFont), path)) {
        err << "sorven: " << *error << "\n";
        return ExitStatus::InvalidFile;
    }
    return ExitStatus::Success;
}
