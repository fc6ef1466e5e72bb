#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A growable byte buffer that score-file and clipboard records are written into, integers
/// as 16-bit little-endian. The caller puts the bytes on the disk or the clipboard.
class ByteBuffer {
  public:
    void putByte(std::uint8_t value) { m_bytes.push_back(value); }
    void putInt16(std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        m_bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    void putBytes(std::span<const std::uint8_t> bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    void reserve(std::size_t size) { m_bytes.reserve(size); }

    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return m_bytes; }
    [[nodiscard]] std::size_t size() const { return m_bytes.size(); }

  private:
    std::vector<std::uint8_t> m_bytes;
};
