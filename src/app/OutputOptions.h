#pragma once

#include <filesystem>
#include <optional>

/// Whether a printout holds each part from a new page, or all parts together in systems.
enum class PrintedParts { EachPart, Score };

/// The options of `-o`: `--scale N` (1 to 4) for the picture exports, `--score` for the .pdf
/// printout, `--soundfont FILE` for the ones that sound. The editor's exports take the
/// defaults.
struct OutputOptions {
    int scale = 1;
    PrintedParts printed = PrintedParts::EachPart;
    std::optional<std::filesystem::path> soundFont;
};
