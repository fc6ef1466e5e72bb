/*
 * The state of all controls sits in one map by id. Setters that store something create the entry
 * on first use, while getters go through find, which creates none, so asking about an unknown id
 * leaves no trace and gives a new control's values. Selections and scroll positions are brought
 * into range as they are stored, which lets the getters return them unchecked.
 */
#include "platform/testing/ScriptedControls.h"

#include <algorithm>

// As an edit box does, a text set past the box's limit is cut to it.
void ScriptedControls::setText(int id, std::string_view text) {
    Control& control = m_controls[id];
    // With a limit of 3, "Allegro" is kept as "All"; without one, npos takes the whole text.
    control.text = text.substr(0, control.textLimit.value_or(std::string_view::npos));
}

std::string ScriptedControls::text(int id) const {
    const Control* control = find(id);
    return control ? control->text : std::string();
}

void ScriptedControls::limitText(int id, std::size_t length) {
    Control& control = m_controls[id];
    control.textLimit = length;
    // Text already present is shortened at once, and raising the limit later does not bring the
    // rest back.
    if (control.text.size() > length)
        control.text.resize(length);
}

std::optional<std::size_t> ScriptedControls::textLimit(int id) const {
    const Control* control = find(id);
    return control ? control->textLimit : std::nullopt;
}

void ScriptedControls::addString(int id, std::string_view text) {
    m_controls[id].entries.emplace_back(text);
}

// With entry 2 selected, deleting entry 0 moves the selection to 1, still the same entry; deleting
// entry 2 leaves none selected.
void ScriptedControls::deleteString(int id, int index) {
    Control& control = m_controls[id];
    if (index < 0 || std::size_t(index) >= control.entries.size())
        return;
    control.entries.erase(control.entries.begin() + index);
    // As in a list box, the selection goes with its entry.
    if (control.selection == index)
        control.selection = -1;
    else if (control.selection > index)
        --control.selection;
}

void ScriptedControls::clearList(int id) {
    Control& control = m_controls[id];
    control.entries.clear();
    // An index kept from the old list would point past the end of the empty one.
    control.selection = -1;
}

void ScriptedControls::setSelection(int id, int index) {
    Control& control = m_controls[id];
    // An index outside the list removes the selection instead of keeping the previous one.
    const bool inList = index >= 0 && std::size_t(index) < control.entries.size();
    control.selection = inList ? index : -1;
}

int ScriptedControls::selection(int id) const {
    const Control* control = find(id);
    return control ? control->selection : -1;
}

std::vector<std::string> ScriptedControls::entries(int id) const {
    const Control* control = find(id);
    return control ? control->entries : std::vector<std::string>();
}

void ScriptedControls::setChecked(int id, bool checked) {
    m_controls[id].checked = checked;
}

bool ScriptedControls::isChecked(int id) const {
    const Control* control = find(id);
    return control && control->checked;
}

void ScriptedControls::setScrollRange(int id, int minimum, int maximum) {
    Control& control = m_controls[id];
    control.scrollMinimum = minimum;
    // std::clamp needs its bounds in order, so a maximum below the minimum is raised to it: a
    // range of 10 to 5 becomes 10 to 10, and the position becomes 10.
    control.scrollMaximum = std::max(minimum, maximum);
    control.scrollPosition =
        std::clamp(control.scrollPosition, control.scrollMinimum, control.scrollMaximum);
}

// A scripted user moves a scroll bar straight to a position, so the steps play no part.
void ScriptedControls::setScrollSteps(int, int, int) {}

void ScriptedControls::setScrollPosition(int id, int position) {
    Control& control = m_controls[id];
    // The range has to be set first: on a new control 150 is stored as 99, and widening the range
    // later does not restore it.
    control.scrollPosition = std::clamp(position, control.scrollMinimum, control.scrollMaximum);
}

int ScriptedControls::scrollPosition(int id) const {
    const Control* control = find(id);
    return control ? control->scrollPosition : 0;
}

void ScriptedControls::setEnabled(int id, Enabled enabled) {
    m_controls[id].enabled = enabled == Enabled::Yes;
}

bool ScriptedControls::isEnabled(int id) const {
    const Control* control = find(id);
    return !control || control->enabled;
}

const ScriptedControls::Control* ScriptedControls::find(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : &found->second;
}
