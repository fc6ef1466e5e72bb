#pragma once

#include "view/EditingMode.h"
#include "view/Point.h"
#include "view/SymbolAt.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class EditHistory;
class EditingState;
class Host;
class Melody;
class Part;
class PointObject;
class Staff;
class StaffEditor;
class StaffHitTest;

/// Where the keyboard enters the next note: a staff of the displayed part and an x from the
/// staff's left end.
struct Caret {
    std::int16_t staff = 0;
    std::int16_t x = 0;

    friend bool operator==(const Caret&, const Caret&) = default;
};

/// The sign a note carries: its class.
enum class NoteSign { None, Sharp, Flat, Natural };

/// Whether note input closes each measure it fills with a bar line.
enum class AutomaticBarLines { On, Off };

/// Note input from the keyboard, and the selected note or rest that the keys edit. While the
/// mode is on a caret stands on one staff of the displayed part: the letters place notes of
/// the current length there, 0 a rest, and each entry moves the caret on by the room its
/// length takes (`noteSpace`). Each key that changes the melody is one step of the history,
/// named for what it did; a bar line or a system that an entry brings belongs to its step.
///
/// Pitches: a letter goes on the line or space of that letter nearest to the note before the
/// caret on its staff (on a staff without one, nearest to the middle line), read in the clef
/// in force; what it sounds is the walk's affair, as for a note placed with the mouse.
class NoteInput final : public EditingMode {
  public:
    NoteInput(Melody& melody, EditingState& state, StaffEditor& editor, const StaffHitTest& hits,
              EditHistory& history, Host& host);

    [[nodiscard]] bool isOn() const;
    /// Turns the mode on. The caret goes where the last click on a staff was since the mode
    /// was last on (after the symbol it hit, or at its column), else after the last symbol of
    /// staff `firstShownStaff`; a staff that is not the part's gives staff 0.
    void start(int firstShownStaff);
    /// Turns the mode off (Escape, the menu item, N); the selection stays.
    void stop();

    /// The keys of the mode; those it does not know go on (Ctrl and Alt with a letter, N).
    [[nodiscard]] KeyResult keyDown(const Key& key) override;
    /// A tool was chosen: the mode is off and nothing stays selected.
    void ended() override;
    /// Outside the mode, the keys that act on the selected note or rest: the lengths and the
    /// dot change it, the arrows move it or the selection, +, - and = give it an accidental,
    /// Escape selects nothing. Ignored when nothing is selected.
    [[nodiscard]] KeyResult selectionKeyDown(const Key& key);

    /// A click at the score point `at`. The note or rest under it (less than half a column
    /// away; in a chord the head nearest the click) is selected, or nothing when there is none.
    /// In the mode the caret moves to the click: after the symbol hit, else to the clicked
    /// column; outside it the place is kept for the mode's start. Answers whether a symbol is
    /// selected now; a click beside every staff changes nothing and answers false.
    bool click(Point at);

    /// Where the caret stands; none while the mode is off.
    [[nodiscard]] std::optional<Caret> caret() const;
    /// The selected note or rest, while it is still one of the part's; none otherwise.
    [[nodiscard]] std::optional<SymbolAt> selected() const;
    void clearSelection() { m_selected.reset(); }

    [[nodiscard]] AutomaticBarLines automaticBarLines() const { return m_barLines; }
    void setAutomaticBarLines(AutomaticBarLines barLines) { m_barLines = barLines; }

    /// "Note Input: quarter", "Note Input: dotted eighth"; empty while the mode is off.
    [[nodiscard]] std::string statusText() const;
    /// Called when the mode turns on or off and when the current length or dot changes, for
    /// the menu's check mark, the status bar and the Notes palette.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

  private:
    [[nodiscard]] Part& part() const;
    [[nodiscard]] Staff& staff(int index) const;
    [[nodiscard]] int staffCount() const;
    /// The x after every symbol of the staff: where entering goes on.
    [[nodiscard]] std::int16_t endOf(int staffIndex) const;
    [[nodiscard]] bool fits(int staffIndex, int x) const;

    /// Runs a key's edit as one step of the history and shows its result.
    void step(std::string_view name, const std::function<void()>& edit);
    void changed();
    void repaint();
    /// Keys shared by the mode and the selection: the arrows and the accidentals.
    [[nodiscard]] std::optional<KeyResult> editSelected(const Key& key);

    void setLength(std::int16_t length);
    void toggleDot();
    /// A caret past the staff's end (left there by an undo) goes on to the next system first.
    void makeRoom();
    void addNote(int letter);
    void addRest();
    void addToChord(int letter);
    /// Inserts the symbol after those at its x on staff `staffIndex`, selects it when it is a
    /// note or rest, and answers its index.
    int insert(int staffIndex, std::unique_ptr<PointObject> symbol);
    /// After an entry at `index`: the bar line that closes a full measure, then the move to
    /// the next system when nothing more fits.
    void advancePast(int index);
    void closeMeasure(int index);
    void moveToNextSystem();
    void addSystemAfter(int lastSystemStart);

    void moveSelected(int steps);
    void giveAccidental(NoteSign sign);
    void changeSelectedLength(std::optional<std::int16_t> length);
    void selectNeighbour(int direction);
    void deleteSelected();
    void moveToStaff(int direction);

    Melody& m_melody;
    EditingState& m_state;
    StaffEditor& m_editor;
    const StaffHitTest& m_hits;
    EditHistory& m_history;
    Host& m_host;
    Caret m_caret;
    std::optional<SymbolAt> m_selected;
    /// Where a click outside the mode asks the caret to start.
    std::optional<Caret> m_startPlace;
    AutomaticBarLines m_barLines = AutomaticBarLines::On;
    std::function<void()> m_changed;
};
