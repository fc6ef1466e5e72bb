#pragma once

#include <filesystem>

class Melody;

/// Writes the melody as a score file, as Save does; false when it cannot be written.
[[nodiscard]] bool writeScore(const Melody& melody, const std::filesystem::path& path);
