#pragma once

#include "app/CommandLine.h"

#include <filesystem>
#include <ostream>

class Melody;
class Progress;

/// `sorven -o OUT.png`: the first part as the edit window shows it, unscrolled, on white, in an
/// image just large enough for its staves and what is drawn below the last one, times
/// `options.scale` in width and height, drawn from the picture set for that scale (at 1, the
/// edit window's very pixels). Needs no display. Answers the exit status, with the reason for
/// a failure on `err`; an image whose side would pass 16384 pixels is refused.
[[nodiscard]] int exportPng(Melody& melody, const std::filesystem::path& path,
                            const OutputOptions& options, std::ostream& err);
/// The same export as the format table's writer.
[[nodiscard]] WriteOutcome writePng(Melody& melody, const std::filesystem::path& path,
                                    const OutputOptions& options, Progress& progress);
