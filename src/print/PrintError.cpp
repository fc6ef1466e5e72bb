/*
 * Turns a spooler status into the text and message box shown to the user. The box is built from
 * the text, and a status without a reason yields neither.
 */
#include "print/PrintError.h"

#include "print/PrintStrings.h"

namespace {

std::optional<std::string_view> reason(SpoolerStatus status) {
    switch (status) {
    case SpoolerStatus::Ok:
        return std::nullopt;
    case SpoolerStatus::GeneralError:
        return printStrings::GeneralError;
    case SpoolerStatus::Canceled:
        return printStrings::Canceled;
    case SpoolerStatus::AbortedInPrintManager:
        return printStrings::AbortedInPrintManager;
    case SpoolerStatus::OutOfDisk:
        return printStrings::OutOfDisk;
    case SpoolerStatus::OutOfMemory:
        return printStrings::OutOfMemory;
    }
    // Reached only by a number outside the listed enumerators; it counts as nothing to report.
    return std::nullopt;
}

} // namespace

// For the title "Song", OutOfDisk gives "'Song' not printed. Out of disk space." while Canceled
// gives "'Song' not printed. Printing canceled.." with two full stops.
std::optional<std::string> printErrorText(std::string_view title, SpoolerStatus status) {
    const std::optional<std::string_view> why = reason(status);
    if (!why)
        return std::nullopt;
    // The format adds its own full stop, also after reasons that end with one: the texts
    // stay exactly as users have always seen them.
    return printStrings::filled(printStrings::NotPrinted, {title, *why});
}

std::optional<Message> printErrorMessage(std::string_view title, SpoolerStatus status) {
    std::optional<std::string> text = printErrorText(title, status);
    if (!text)
        return std::nullopt;
    return Message{.owner = std::nullopt,
                   .text = std::move(*text),
                   .caption = std::string(printStrings::PrintErrorCaption),
                   .icon = Icon::Stop};
}
