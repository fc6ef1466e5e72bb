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
    return std::nullopt;
}

} // namespace

std::optional<std::string> printErrorText(std::string_view title, SpoolerStatus status) {
    std::optional<std::string_view> why = reason(status);
    if (!why)
        return std::nullopt;
    // The format ends the reason's sentence; reasons that end their own would get two stops.
    if (why->ends_with('.'))
        why->remove_suffix(1);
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
