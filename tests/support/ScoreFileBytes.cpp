/*
 * Appends the raw records of a score file to a byte vector; `start` comes first, then each staff
 * followed by its notes.
 */
#include "ScoreFileBytes.h"

namespace ScoreFileBytes {

void putShort(Bytes& bytes, int value) {
    // Low byte first: 496 becomes 0xF0 0x01, and a negative y such as -6 becomes 0xFA 0xFF.
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

Bytes start(int tempo) {
    Bytes bytes{0};
    putShort(bytes, 496);
    putShort(bytes, tempo);
    bytes.insert(bytes.end(), {1, 'T', 'U', 'N', 'E', 0, 0, 0, 0, 0, 0, 0});
    putShort(bytes, 1);
    putShort(bytes, 0);
    return bytes;
}

void putStaff(Bytes& bytes, int top) {
    bytes.push_back(2);
    putShort(bytes, 32);
    putShort(bytes, top);
    putShort(bytes, 496);
}

void putNote(Bytes& bytes, int x, int y) {
    bytes.push_back(5);
    putShort(bytes, x);
    putShort(bytes, y);
    putShort(bytes, 64);
    putShort(bytes, 0);
}

} // namespace ScoreFileBytes
