#pragma once

#include <string>
#include <string_view>

class ExportWarnings;

/// A text of the melody (a part's name, a text symbol) as UTF-8 that a MusicXML file may hold:
/// what is valid UTF-8 stays, every other byte is read as Latin-1, as the score file holds
/// it, and control characters become "?", counted in warnings as a shortened text.
[[nodiscard]] std::string fileText(std::string_view text, ExportWarnings& warnings);
