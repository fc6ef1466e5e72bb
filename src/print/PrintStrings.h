#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// The texts of the printer object's string table.
namespace printStrings {

inline constexpr std::string_view On = " on ";
inline constexpr std::string_view NotPrinted = "'%s' not printed. %s.";
inline constexpr std::string_view OutOfMemory = "Out of memory";
inline constexpr std::string_view OutOfDisk = "Out of disk space";
inline constexpr std::string_view Canceled = "Printing canceled.";
inline constexpr std::string_view AbortedInPrintManager = "Printing aborted in Print Manager.";
inline constexpr std::string_view GeneralError = "Error encountered during print.";
inline constexpr std::string_view PrintErrorCaption = "Print Error";

/// The format with each "%s" replaced by the next of `values`; a "%s" without a value left
/// becomes nothing.
[[nodiscard]] std::string filled(std::string_view format,
                                 std::initializer_list<std::string_view> values);

} // namespace printStrings
