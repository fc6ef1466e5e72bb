#pragma once

#include "platform/MessageHost.h"
#include "platform/PrintDevice.h"

#include <optional>
#include <string>
#include <string_view>

/// The text that reports a print job ending with `status`: "'<title>' not printed." and the
/// reason; none for a status without a message (success, unknown numbers).
[[nodiscard]] std::optional<std::string> printErrorText(std::string_view title,
                                                        SpoolerStatus status);
/// That text in its message box: no owner, the stop icon, caption "Print Error".
[[nodiscard]] std::optional<Message> printErrorMessage(std::string_view title,
                                                       SpoolerStatus status);
