/*
 * Fills the two lists and the tempo controls from the melody, then turns the user's choices back
 * into changes to it. The part list's selection decides whose instrument is shown and which part a
 * picked instrument goes to. Instruments are written to the melody as they are picked, while the
 * tempo stays in the scroll bar until OK reads it from there. The melody is held by reference and
 * must outlive the dialog.
 */
#include "dialogs/MidiSetupDialog.h"

#include "dialogs/InstrumentList.h"
#include "model/Melody.h"
#include "platform/DialogControls.h"

#include <algorithm>
#include <array>

MidiSetupDialog::MidiSetupDialog(Melody& melody, std::string startDirectory,
                                 std::string programDirectory, std::string dataDirectory)
    : m_melody(melody), m_startDirectory(std::move(startDirectory)),
      m_programDirectory(std::move(programDirectory)), m_dataDirectory(std::move(dataDirectory)) {}

void MidiSetupDialog::initialize(DialogControls& controls) {
    // The order here is the search order: the first readable list file wins.
    const std::array<std::filesystem::path, 3> directories{m_startDirectory, m_programDirectory,
                                                           m_dataDirectory};
    const InstrumentList instruments = InstrumentList::load(directories);
    const auto& entries = instruments.entries();
    // Rows go in by entry number because the selected row's index is later stored as the part's
    // instrument.
    for (std::size_t k = 0; k < entries.size(); ++k)
        controls.addString(InstrumentListBox, InstrumentList::displayText(k, entries[k]));

    for (const Part& part : m_melody.parts())
        controls.addString(PartList, part.name());
    controls.setSelection(PartList, m_melody.currentPart());
    // Reads the part list's selection, so it must follow the line that sets it, and the instrument
    // rows must already be there to be selected.
    showInstrumentOfSelectedPart(controls);

    controls.setScrollSteps(TempoBar, 1, 1);
    controls.setScrollRange(TempoBar, MinPosition, MaxPosition);
    // The division rounds down to a step: 122 gives position 30, which stands for 120. A tempo of
    // 300 gives 75 and is held at 60, which stands for 240.
    controls.setScrollPosition(TempoBar,
                               std::clamp(m_melody.tempo() / TempoStep, MinPosition, MaxPosition));
    controls.setText(TempoField, std::to_string(m_melody.tempo()));
}

std::optional<int> MidiSetupDialog::command(DialogControls& controls, int id,
                                            Notification notification) {
    switch (id) {
    case TempoBar:
        // While the thumb is dragged the field keeps its text.
        if (notification == Notification::ScrollEnded)
            controls.setText(TempoField,
                             std::to_string(TempoStep * controls.scrollPosition(TempoBar)));
        return std::nullopt;
    case PartList:
        showInstrumentOfSelectedPart(controls);
        return std::nullopt;
    case InstrumentListBox:
        giveInstrumentToSelectedPart(controls);
        return std::nullopt;
    case OkButton: {
        // The tempo comes from the bar, not from the text field. With 122 stored and the bar
        // untouched, position 30 gives 120, which differs and is stored.
        const auto tempo = static_cast<std::int16_t>(TempoStep * controls.scrollPosition(TempoBar));
        if (tempo != m_melody.tempo()) {
            m_melody.setTempo(tempo);
            m_melody.setModified(true);
        }
        return Accepted;
    }
    case CancelButton:
        return Cancelled;
    default:
        return std::nullopt;
    }
}

void MidiSetupDialog::showInstrumentOfSelectedPart(DialogControls& controls) const {
    const int part = controls.selection(PartList);
    if (part < 0 || part >= m_melody.parts().count())
        return;
    controls.setSelection(InstrumentListBox, m_melody.parts().at(part).instrument());
}

void MidiSetupDialog::giveInstrumentToSelectedPart(const DialogControls& controls) {
    const int part = controls.selection(PartList);
    const int instrument = controls.selection(InstrumentListBox);
    if (part < 0 || part >= m_melody.parts().count() || instrument < 0)
        return;
    Part& chosen = m_melody.parts().at(part);
    // Picking the instrument the part already has must not mark the melody as modified.
    if (chosen.instrument() == instrument)
        return;
    chosen.setInstrument(static_cast<std::int16_t>(instrument));
    m_melody.setModified(true);
}
