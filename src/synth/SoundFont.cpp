/*
 * Resolves which sound font to load; a given option wins even when its path is empty.
 */
#include "synth/SoundFont.h"

#include <cstdlib>

std::filesystem::path soundFontPath(const std::optional<std::filesystem::path>& option) {
    if (option)
        return *option;
    if (const char* variable = std::getenv("SORVEN_SOUNDFONT"); variable && *variable)
        return variable;
    return DefaultSoundFont;
}
