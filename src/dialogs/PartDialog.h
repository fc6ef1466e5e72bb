#pragma once

#include "platform/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class Melody;
class MessageHost;

/// What the New Part and Part Attributes dialogs share: the form "D_NEWPART" with a name box
/// and a staff multiplicity box, OK and Cancel, and the checks of the two boxes. OK closes
/// with 1 once the melody has been changed, Cancel with 0.
class PartDialog : public Dialog {
  public:
    static constexpr std::string_view Caption = "New Part";
    static constexpr std::string_view NameLabel = "Enter part name:";
    static constexpr std::string_view MultiplicityLabel = "Enter staff multiplicity:";
    static constexpr std::string_view MultiplicityRefused = "Staff multiplicity cannot exceed 4";
    static constexpr std::string_view NameTaken = "Name allready Exist !!!";
    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    static constexpr int NameBox = 101;
    static constexpr int MultiplicityBox = 102;
    static constexpr int Accepted = 1;
    static constexpr int Cancelled = 0;
    /// The box takes 10 characters, but OK keeps only the first 9: the name is read into a
    /// 10-byte buffer together with its NUL.
    static constexpr std::size_t NameBoxLength = 10;
    static constexpr std::size_t TakenNameLength = NameBoxLength - 1;

    [[nodiscard]] std::string_view resourceName() const override { return "D_NEWPART"; }
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override { return Cancelled; }

  protected:
    PartDialog(Melody& melody, MessageHost& messages);

    /// OK: checks the boxes in the dialog's order and changes the melody, or refuses.
    [[nodiscard]] virtual std::optional<int> accept(DialogControls& controls) = 0;

    /// The multiplicity box as a number, signed 16-bit; text that is no number reads as 0.
    [[nodiscard]] static std::int16_t multiplicity(const DialogControls& controls);
    /// False, after refusing, for a multiplicity outside 1 to 4.
    [[nodiscard]] bool acceptsMultiplicity(std::int16_t multiplicity);
    /// The name as OK takes it; none for an empty box, which OK ignores without a word.
    [[nodiscard]] static std::optional<std::string> name(const DialogControls& controls);
    /// True, after refusing, when a part other than `except` (an index, -1 for none) has
    /// exactly this name; names that differ in case only are different names.
    [[nodiscard]] bool refusesTakenName(std::string_view name, int except);
    /// Beeps and shows the refusal, with the exclamation icon.
    void refuse(std::string_view text);

    [[nodiscard]] Melody& melody() const { return m_melody; }

  private:
    Melody& m_melody;
    MessageHost& m_messages;
};
