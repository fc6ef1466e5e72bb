#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

/// A growable byte buffer that score-file and clipboard records are written into, integers
/// as 16-bit little-endian. The caller puts the bytes on the disk or the clipboard.
class ByteBuffer {
  public:
    void putByte(std::uint8_t value) { *extend(1) = value; }
    void putInt16(std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        std::uint8_t* field = extend(2);
        field[0] = static_cast<std::uint8_t>(bits & 0xFF);
        field[1] = static_cast<std::uint8_t>(bits >> 8);
    }
    void putBytes(std::span<const std::uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), extend(bytes.size()));
    }

    /// Makes room for `size` bytes in all, so that a writer who knows roughly how much it
    /// will write grows the storage once.
    void reserve(std::size_t size) {
        if (size > m_bytes.size())
            m_bytes.resize(size);
    }

    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {m_bytes.data(), m_size}; }
    [[nodiscard]] std::size_t size() const { return m_size; }

  private:
    /// Room for `count` more bytes at the end; a whole record is written in place there, so
    /// the storage grows by doubling rather than byte by byte.
    std::uint8_t* extend(std::size_t count) {
        if (m_bytes.size() - m_size < count)
            grow(count);
        std::uint8_t* field = m_bytes.data() + m_size;
        m_size += count;
        return field;
    }
    void grow(std::size_t count);

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_size = 0;
};
