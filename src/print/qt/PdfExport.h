#pragma once

#include <filesystem>
#include <ostream>

class Melody;

/// What the PDF holds: the part printout, each part from a new page, or the full score.
enum class PdfContent { Parts, Score };

/// `sorven -o OUT.pdf`: the printout of the melody, as Print sends it to the PDF printer, in
/// the file at `path` (A4 or Letter with the locale, upright). Needs no display: without a
/// Qt application it makes one on the offscreen platform for the time of the export.
/// Answers the exit status, 0 or 1, with the reason for a failure on `err`.
[[nodiscard]] int exportPdf(const Melody& melody, const std::filesystem::path& path,
                            std::ostream& err, PdfContent content = PdfContent::Parts);
