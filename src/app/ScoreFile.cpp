/*
 * Loads a score in two stages, the whole file into memory and then the parse, and opens the melody
 * only after both succeed.
 */
#include "app/ScoreFile.h"

#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "platform/FileAccess.h"
#include "symbols/SymbolRecords.h"

#include <cstdint>
#include <vector>

std::optional<ScoreReadFailure> readScoreFile(const std::string& path, Melody& melody) {
    std::vector<std::uint8_t> bytes;
    if (const std::optional<ReadFailure> failure =
            readFile(path, Melody::MaxFileSize, Overflow::Refuse, bytes)) {
        // Only a system error has a cause to pass on; other refusals return an empty systemError,
        // like a failed parse.
        if (failure->kind == ReadFailure::Kind::System)
            return ScoreReadFailure{failure->error};
        return ScoreReadFailure{};
    }
    ByteCursor in(bytes);
    if (melody.read(in, RecordSymbolReader()) == ReadResult::Failure) {
        melody.clearParts();
        return ScoreReadFailure{};
    }
    melody.setMelodyOpen(true);
    return std::nullopt;
}
