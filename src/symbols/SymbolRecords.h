#pragma once

#include "model/ReadResult.h"
#include "model/SymbolReader.h"
#include "symbols/NewSymbol.h"

#include <optional>

class ByteCursor;

/// Builds the symbol whose record (tag byte and payload) starts at the cursor and moves the
/// cursor past it, for score files and clipboard blocks alike: an unknown tag answers nothing
/// with the cursor one byte on; a payload cut short answers nothing with the cursor at the end.
[[nodiscard]] std::optional<NewSymbol> readSymbolFromBuffer(ByteCursor& in);

/// The symbol reader that `Melody::read` is given for score files.
class RecordSymbolReader final : public SymbolReader {
  public:
    [[nodiscard]] ReadResult appendSymbol(ByteCursor& in, Staff& staff) const override;
};
