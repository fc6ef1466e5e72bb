#pragma once

#include <string>

class MessageHost;

enum class WriteConsent { Given, Withheld };

/// Before a file is written under a name the user chose: a name the write-if-new test passes
/// is free, any other (a file that exists, a directory that refuses new files) asks "File
/// already exists. Overwrite?" over the main window, and only Yes gives consent.
[[nodiscard]] WriteConsent askBeforeReplacing(MessageHost& messages, const std::string& path);
