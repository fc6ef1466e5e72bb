#pragma once

#include <vector>

class Melody;

/// Respaces parts as an engraver spaces a score, keeping every note's onset, length and pitch:
/// the MIDI export before and after is the same.
///
/// The symbols of the parts are read in time (the one walk) and set out again in columns, one
/// per onset, so that what sounds together on the staves of a system, and in the systems of
/// the parts side by side, stands at one x. A note or rest gets room by the time to the next
/// onset, by the rule of `noteSpace`; clefs, key signatures, time signatures and accidentals
/// get the room their marks cover (`roomOf`) and a gap. Whole measures (up to a bar line or the
/// end of a system as the page had it) are filled onto each system up to its staff width, and
/// every system but a short last one is spread to end there; a measure wider than a staff is
/// broken between its chords where no accidental would be lost. Every system starts with a
/// clef and the key in force; a system is added where the part needs more, and those left
/// empty are removed. Dynamics and texts stay with the chord they stood at, hairpins with the
/// times their ends stood at. Where two systems of the page are joined, the closing line the
/// page showed becomes a bar line, so that accidentals still end there.
///
/// `parts` are indices into the melody's parts; all of them are respaced together, system by
/// system, as the score display stacks them. An index outside the parts is skipped.
void reformatParts(Melody& melody, const std::vector<int>& parts);

/// Respaces what the edit window shows: the current part, or every part in score display.
/// Nothing happens when no melody is open.
void reformat(Melody& melody);
