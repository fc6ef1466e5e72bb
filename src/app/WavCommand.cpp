/*
 * Exports the melody through the sound font the options lead to and translates the exporter's
 * result into a WriteOutcome.
 */
#include "app/WavCommand.h"

#include "synth/SoundFont.h"
#include "synth/WavExport.h"

WriteOutcome writeWav(Melody& melody, const std::filesystem::path& path,
                      const OutputOptions& options, Progress& progress) {
    return fromExportOutcome(path,
                             exportWav(melody, soundFontPath(options.soundFont), path, progress));
}
