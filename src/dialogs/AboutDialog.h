#pragma once

#include "platform/Dialog.h"

/// Help > About...: the about picture on a large bitmap button, and OK.
class AboutDialog final : public Dialog {
  public:
    static constexpr std::string_view Caption = "About Sorven 2";
    static constexpr int OkButton = 1;
    /// The picture button; its face is bitmap 1700. Pressing it does nothing.
    static constexpr int PictureButton = 700;
    static constexpr int Closed = 1;

    [[nodiscard]] std::string_view resourceName() const override { return "D_ABOUT"; }
    void initialize(DialogControls&) override {}
    /// OK and the Escape key close it.
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override { return Closed; }
};
