#pragma once

#include <cstdint>
#include <optional>
#include <span>

/// A read position in bytes held in memory (a whole score file, or a clipboard block). Every
/// read is checked against the end: a read that finds too few bytes answers nothing and leaves
/// the cursor at the end, like a stream read that ran into the end of its file.
class ByteCursor {
  public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    [[nodiscard]] bool atEnd() const { return m_position == m_bytes.size(); }
    /// Bytes consumed so far.
    [[nodiscard]] std::size_t position() const { return m_position; }

    /// The next byte without consuming it; nothing at the end.
    [[nodiscard]] std::optional<std::uint8_t> peek() const {
        if (atEnd())
            return std::nullopt;
        return m_bytes[m_position];
    }

    [[nodiscard]] std::optional<std::uint8_t> getByte() {
        if (atEnd())
            return std::nullopt;
        return m_bytes[m_position++];
    }

    /// A 16-bit signed value, low byte first.
    [[nodiscard]] std::optional<std::int16_t> getInt16() {
        if (m_bytes.size() - m_position < 2) {
            m_position = m_bytes.size();
            return std::nullopt;
        }
        const auto low = static_cast<unsigned>(m_bytes[m_position]);
        const auto high = static_cast<unsigned>(m_bytes[m_position + 1]);
        m_position += 2;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }

    /// The next `count` bytes, viewed in place.
    [[nodiscard]] std::optional<std::span<const std::uint8_t>> getBytes(std::size_t count) {
        if (m_bytes.size() - m_position < count) {
            m_position = m_bytes.size();
            return std::nullopt;
        }
        const std::span<const std::uint8_t> bytes = m_bytes.subspan(m_position, count);
        m_position += count;
        return bytes;
    }

  private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};
