#pragma once

#include <filesystem>
#include <optional>

/// The options of `-o`: `--scale N` (1 to 4) for the picture exports, `--soundfont FILE` for
/// the ones that sound. The editor's exports take the defaults.
struct OutputOptions {
    int scale = 1;
    std::optional<std::filesystem::path> soundFont;
};
