#pragma once

#include "platform/ClipboardHost.h"

class QString;

/// The system clipboard through QClipboard. A private format number travels as the MIME
/// type "application/x-sorven-" and the number in four hexadecimal digits (the block is
/// "application/x-sorven-0200"), so that two running editors exchange blocks and other
/// programs leave them alone.
class QtClipboardHost final : public ClipboardHost {
  public:
    void setData(std::uint16_t format, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>>
    data(std::uint16_t format) const override;

    [[nodiscard]] static QString mimeType(std::uint16_t format);
};
