/*
 * Keeps the last block set together with its format; each new block replaces the one before.
 */
#include "platform/testing/ScriptedClipboardHost.h"

#include "platform/testing/CallLog.h"

#include <cstdio>

void ScriptedClipboardHost::setData(std::uint16_t format, std::span<const std::uint8_t> bytes) {
    char number[8];
    // The prefix, four digits and the terminator take 7 of the 8 bytes.
    std::snprintf(number, sizeof number, "0x%04X", unsigned(format));
    m_log.add(callLine("setData", number, bytes.size()));
    m_clip = Clip{format, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

std::optional<std::vector<std::uint8_t>> ScriptedClipboardHost::data(std::uint16_t format) const {
    if (!m_clip || m_clip->format != format)
        return std::nullopt;
    return m_clip->bytes;
}
