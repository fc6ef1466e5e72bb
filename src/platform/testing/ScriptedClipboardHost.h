#pragma once

#include "platform/ClipboardHost.h"

class CallLog;

/// A clipboard kept in memory, holding one block as the system's does.
class ScriptedClipboardHost final : public ClipboardHost {
  public:
    explicit ScriptedClipboardHost(CallLog& log) : m_log(log) {}

    /// "setData 0x0200 12" (the number of bytes).
    void setData(std::uint16_t format, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>>
    data(std::uint16_t format) const override;

  private:
    struct Clip {
        std::uint16_t format;
        std::vector<std::uint8_t> bytes;
    };

    CallLog& m_log;
    std::optional<Clip> m_clip;
};
