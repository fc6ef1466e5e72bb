#pragma once

#include <string>

/// How an export that the user may cancel ended.
struct ExportOutcome {
    enum class Kind {
        /// The file holds the export.
        Written,
        /// The user stopped it; the file is as it was.
        Cancelled,
        /// It failed with the message, which names the file; the file is as it was.
        Failed,
    };

    Kind kind = Kind::Written;
    std::string message{};

    [[nodiscard]] static ExportOutcome written() { return {}; }
    [[nodiscard]] static ExportOutcome cancelled() { return {Kind::Cancelled}; }
    [[nodiscard]] static ExportOutcome failed(std::string message) {
        return {Kind::Failed, std::move(message)};
    }

    friend bool operator==(const ExportOutcome&, const ExportOutcome&) = default;
};
