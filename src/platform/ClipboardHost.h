#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The format number of the editor's block of symbols (cut and copied selections).
inline constexpr std::uint16_t blockClipboardFormat = 0x0200;

/// The system clipboard, shared with every other program, other editors included.
class ClipboardHost {
  public:
    virtual ~ClipboardHost() = default;

    /// Empties the clipboard and puts the bytes on it under the private format number:
    /// whatever was there before, in any format, is gone.
    virtual void setData(std::uint16_t format, std::span<const std::uint8_t> bytes) = 0;
    /// The bytes on the clipboard under that format, or none when it holds no such data.
    [[nodiscard]] virtual std::optional<std::vector<std::uint8_t>>
    data(std::uint16_t format) const = 0;
};
