#pragma once

#include "platform/Dialog.h"

#include <cstdint>
#include <string>

class Melody;

/// File > Midi Setup...: the melody's tempo on a scroll bar, 20 to 240 beats per minute in
/// steps of 4, and each part's instrument picked from the names of the instrument list file.
/// A stored tempo that is no step of the bar (122, 300) shows as it is until OK stores the
/// bar's tempo. An instrument picked goes to the part at once, also when the dialog is then
/// cancelled; a tempo only with OK. Either change sets `modified`, as every change to what
/// the score file stores does.
class MidiSetupDialog final : public Dialog {
  public:
    static constexpr std::string_view Caption = "Midi Setup";
    static constexpr std::string_view TempoLabel = "Set Tempo :";
    static constexpr std::string_view PartsLabel = "Parts List :";
    static constexpr std::string_view InstrumentsLabel = "Instruments List :";
    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    static constexpr int PartList = 103;
    static constexpr int InstrumentListBox = 104;
    static constexpr int TempoFrame = 105;
    static constexpr int TempoField = 196;
    static constexpr int TempoBar = 197;
    static constexpr int MinPosition = 5;
    static constexpr int MaxPosition = 60;
    static constexpr int TempoStep = 4;
    static constexpr int Accepted = 1;
    static constexpr int Cancelled = 0;

    /// The instrument list file comes from the start directory, or else from the program's
    /// own directory (where the build puts the one that comes with the editor), or else from
    /// the installed data directory (share/sorven); with none, the list is empty.
    MidiSetupDialog(Melody& melody, std::string startDirectory, std::string programDirectory,
                    std::string dataDirectory);

    [[nodiscard]] std::string_view resourceName() const override { return "D_MIDISETUP"; }
    void initialize(DialogControls& controls) override;
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override { return Cancelled; }

  private:
    void showInstrumentOfSelectedPart(DialogControls& controls) const;
    void giveInstrumentToSelectedPart(const DialogControls& controls);

    Melody& m_melody;
    std::string m_startDirectory;
    std::string m_programDirectory;
    std::string m_dataDirectory;
};
