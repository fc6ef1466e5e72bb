#pragma once

#include "view/Key.h"

#include <string>
#include <utility>

/// A key as one line of a test's log: its code as a number, its text in quotes, then its
/// modifiers by name: `66 "B" shift`.
inline std::string keyLine(const Key& key) {
    std::string line = std::to_string(static_cast<int>(key.code)) + " \"" + key.text + "\"";
    for (const auto& [modifier, name] :
         {std::pair{Modifier::Shift, " shift"}, std::pair{Modifier::Control, " control"},
          std::pair{Modifier::Alt, " alt"}}) {
        if (key.modifiers.has(modifier))
            line += name;
    }
    return line;
}
