#pragma once

#include "platform/Dialog.h"

#include <cstdint>

/// Symbols > Key Signature: a number of sharps or flats for the key signature tool. Each
/// radio button click writes the caller's key code at once (1 to 7 sharps, 11 to 17 for 1 to
/// 7 flats); nothing clicked leaves it as it was, 0 from the caller. Closes with 1 for OK
/// and 0 for Cancel, which the caller takes as "keep the old pending key".
class KeySignatureDialog final : public Dialog {
  public:
    static constexpr std::string_view Caption = "Key Signature";
    static constexpr std::string_view SharpHeading = "Sharp Keys #";
    static constexpr std::string_view FlatHeading = "Flat Keys  b";
    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    static constexpr int Frame = 1000;
    static constexpr int Divider = 109;
    /// The radio button for n sharps is FirstSharpButton + n - 1; for n flats
    /// FirstFlatButton + n - 1. A button's key code is its id minus 1000.
    static constexpr int FirstSharpButton = 1001;
    static constexpr int FirstFlatButton = 1011;
    static constexpr int MaxAccidentals = 7;
    static constexpr int Accepted = 1;
    static constexpr int Cancelled = 0;

    explicit KeySignatureDialog(std::int16_t& code);

    [[nodiscard]] std::string_view resourceName() const override { return "D_KEY_SIG"; }
    /// No button is on at opening.
    void initialize(DialogControls& controls) override;
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override { return Cancelled; }

  private:
    std::int16_t& m_code;
};
