#pragma once

#include "platform/Dialog.h"

#include <cstddef>
#include <string>
#include <string_view>

/// The "Melody text" dialog that asks for the text of a new text symbol. It keeps the text
/// last accepted with OK, the program's one text buffer, until OK is pressed again.
class TextDialog final : public Dialog {
  public:
    static constexpr std::string_view Caption = "Melody text";
    static constexpr std::string_view Label = "Enter the text string:";
    static constexpr int EditBox = 101;
    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    /// What the dialog closes with.
    static constexpr int Accepted = 0;
    static constexpr int Cancelled = 1;
    /// The box takes 15 characters, but OK keeps only 14 of them: the text is read into the
    /// 15 bytes of the buffer together with its NUL.
    static constexpr std::size_t BoxLength = 15;
    static constexpr std::size_t AcceptedLength = BoxLength - 1;

    [[nodiscard]] std::string_view resourceName() const override { return "D_TEXT"; }
    /// The box starts empty.
    void initialize(DialogControls& controls) override;
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override { return Cancelled; }

    /// The text last accepted, empty until the first OK.
    [[nodiscard]] const std::string& text() const { return m_text; }

  private:
    std::string m_text;
};
