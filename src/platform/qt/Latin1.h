#pragma once

#include <QString>

#include <string_view>

/// The editor's texts are Latin-1, one byte a character, as its score files store them.
inline QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
