#pragma once

#include <cstdint>
#include <vector>

/// Score files written byte by byte, for the tests that hand the real program a file of a
/// shape no editor would save, or of millions of symbols, without building the melody first.
namespace ScoreFileBytes {

using Bytes = std::vector<std::uint8_t>;

/// Appends a little-endian 16-bit field.
void putShort(Bytes& bytes, int value);
/// The start of a score file: staff width 496, the tempo, and one part "TUNE" of one staff
/// a system playing program 0. Its staves follow.
[[nodiscard]] Bytes start(int tempo);
/// Appends a staff record at `top`, 496 wide; its symbols follow.
void putStaff(Bytes& bytes, int top);
/// Appends a quarter note at `x` on the line or space `y`.
void putNote(Bytes& bytes, int x, int y);

} // namespace ScoreFileBytes
