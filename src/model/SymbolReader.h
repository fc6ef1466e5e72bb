#pragma once

#include "model/ReadResult.h"

class ByteCursor;
class Staff;

/// Reads the symbol records of a staff for `Melody::read`. The symbols library implements it,
/// because only it knows the kinds behind the record tags; the model reads the melody, part and
/// staff records around them.
class SymbolReader {
  public:
    virtual ~SymbolReader() = default;

    /// Reads the symbol record at the cursor and appends the symbol to the staff's list for its
    /// class. An unknown tag or a record cut short by the end answers Failure.
    [[nodiscard]] virtual ReadResult appendSymbol(ByteCursor& in, Staff& staff) const = 0;
};
