#!/usr/bin/env python3
"""Compares the notes of two MIDI files part by part: the parts are the channels in order,
each note its onset and length in quarter notes and its pitch. The second file's notes may
sound longer than the first's (one plays two thirds of the written length, the other nearly
all of it), so lengths are compared as written lengths within a tolerance.
Notes of one pitch that overlap in a part (on two staves, say) are left out on both sides: one
MIDI channel cannot tell them apart, and the importer's MIDI export merges them.
Usage: midi_notes.py SORVEN.mid IMPORTED.mid; exit status 1 with the differences."""

import sys

import mido


def notes(path):
    midi = mido.MidiFile(path)
    parts = {}
    for track in midi.tracks:
        time = 0
        sounding = {}
        for message in track:
            time += message.time
            if message.type == "note_on" and message.velocity > 0:
                sounding.setdefault((message.channel, message.note), []).append(time)
            elif message.type in ("note_off", "note_on"):
                starts = sounding.get((message.channel, message.note))
                if starts:
                    start = starts.pop(0)
                    parts.setdefault(message.channel, []).append(
                        (start / midi.ticks_per_beat, message.note,
                         (time - start) / midi.ticks_per_beat))
    return [sorted(parts[channel]) for channel in sorted(parts)]


def overlapping(part):
    """The spans, by pitch, where notes of that pitch overlap in the part."""
    spans = []
    by_pitch = {}
    for onset, pitch, length in part:
        by_pitch.setdefault(pitch, []).append((onset, onset + length * 1.5))
    for pitch, notes_of_pitch in by_pitch.items():
        notes_of_pitch.sort()
        for (a_start, a_end), (b_start, b_end) in zip(notes_of_pitch, notes_of_pitch[1:]):
            if b_start < a_end:
                spans.append((pitch, a_start, max(a_end, b_end)))
    return spans


def without(part, spans):
    return [n for n in part
            if not any(n[1] == pitch and start - 0.01 <= n[0] < end for pitch, start, end in spans)]


def main():
    ours, theirs = notes(sys.argv[1]), notes(sys.argv[2])
    for index in range(min(len(ours), len(theirs))):
        spans = overlapping(ours[index])
        ours[index], theirs[index] = without(ours[index], spans), without(theirs[index], spans)
    faults = []
    if len(ours) != len(theirs):
        faults.append(f"{len(ours)} parts against {len(theirs)}")
    for index, (a, b) in enumerate(zip(ours, theirs)):
        if len(a) != len(b):
            faults.append(f"part {index}: {len(a)} notes against {len(b)}")
        for (onset, pitch, length), (onset2, pitch2, length2) in zip(a, b):
            written = length * 1.5
            if abs(onset - onset2) > 0.01 or pitch != pitch2 or abs(written - length2) > 0.1 * written + 0.02:
                faults.append(f"part {index}: {onset:.3f} {pitch} {written:.3f} against "
                              f"{onset2:.3f} {pitch2} {length2:.3f}")
                break
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
