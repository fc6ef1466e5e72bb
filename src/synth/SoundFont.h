#pragma once

#include <filesystem>
#include <optional>

/// Where Debian's fluid-soundfont-gm puts its General MIDI sound font.
inline constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// The sound font to play with: the option's file when given, else $SORVEN_SOUNDFONT when it
/// is set and not empty, else the Debian package's. Whether the file exists is the loader's to
/// find out.
[[nodiscard]] std::filesystem::path
soundFontPath(const std::optional<std::filesystem::path>& option);
