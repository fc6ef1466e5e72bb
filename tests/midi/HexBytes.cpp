/*
 * Converts between bytes and readable hexadecimal text, so that expected MIDI data can be kept in
 * commented text files.
 */
#include "HexBytes.h"

#include <cstdio>
#include <fstream>
#include <sstream>

Bytes hexBytes(std::string_view text) {
    Bytes bytes;
    // Holds the first digit of a pair, or -1 between pairs. For "9F" it becomes 9, then 9 * 16 +
    // 15 gives 159. Other characters are skipped even within a pair, and a last digit without a
    // partner is dropped.
    int high = -1;
    bool inComment = false;
    for (char c : text) {
        if (c == '\n')
            inComment = false;
        if (c == '#')
            inComment = true;
        if (inComment)
            continue;
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
        high = -1;
    }
    return bytes;
}

Bytes hexFile(const std::string& name) {
    std::ifstream in(std::string(SORVEN_MIDI_TEST_DATA) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return hexBytes(text.str());
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t byte : bytes) {
        // Room for two digits, the blank and the terminating null.
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X ", byte);
        text += pair;
    }
    if (!text.empty())
        text.pop_back();
    return text;
}
