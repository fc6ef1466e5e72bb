#pragma once

#include "platform/Dialog.h"

#include <array>
#include <cstdint>

/// File > New's "Select Staff Width": one of three fixed staff widths for the new melody.
/// Closes with the chosen width in pixels, or 0 for Cancel.
class StaffWidthDialog final : public Dialog {
  public:
    static constexpr std::string_view Caption = "Select Staff Width";
    static constexpr std::string_view Label = "Staff width";
    static constexpr int WidthList = 101;
    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    /// In the order the list offers them.
    static constexpr std::array<std::int16_t, 3> Widths{496, 656, 880};
    static constexpr int Cancelled = 0;

    [[nodiscard]] std::string_view resourceName() const override { return "D_FILENEW"; }
    /// Lists the widths and selects the first.
    void initialize(DialogControls& controls) override;
    /// OK or a double click in the list closes with the selected width.
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override { return Cancelled; }
};
