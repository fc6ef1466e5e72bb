/*
 * Grows the storage at least twofold, so small appends rarely reallocate.
 */
#include "model/ByteBuffer.h"

#include <algorithm>

void ByteBuffer::grow(std::size_t count) {
    constexpr std::size_t smallestStorage = 256;
    m_bytes.resize(std::max({m_bytes.size() * 2, m_size + count, smallestStorage}));
}
