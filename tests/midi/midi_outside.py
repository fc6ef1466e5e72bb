"""Reads what the MIDI export wrote with the tools musicians use.

    midi_outside.py notes FILE.mid      the file as mido parses it, one line per fact
    midi_outside.py loudness FILE.wav START END
                                        root mean square of the samples between START and
                                        END seconds, 0 to 32767
"""
import array
import math
import sys
import wave


def notes(path):
    import mido

    midi = mido.MidiFile(path)
    print(f"header type {midi.type} tracks {len(midi.tracks)} ticks {midi.ticks_per_beat}")
    for index, track in enumerate(midi.tracks):
        time = 0
        for message in track:
            time += message.time
            if message.type == "set_tempo":
                print(f"tempo {index} {message.tempo}")
            elif message.type == "program_change":
                print(f"program {index} {message.channel} {message.program}")
            elif message.type in ("note_on", "note_off"):
                kind = "on" if message.type == "note_on" and message.velocity > 0 else "off"
                print(f"note {index} {message.channel} {time} {kind} {message.note} "
                      f"{message.velocity}")


def loudness(path, start, end):
    with wave.open(path) as audio:
        if audio.getsampwidth() != 2:
            sys.exit(f"expected 16-bit samples, got {audio.getsampwidth() * 8}-bit")
        rate = audio.getframerate()
        audio.setpos(min(int(start * rate), audio.getnframes()))
        frames = audio.readframes(max(0, int((end - start) * rate)))
    samples = array.array("h", frames)
    if sys.byteorder == "big":
        samples.byteswap()
    if not samples:
        print(0)
        return
    print(int(math.sqrt(sum(s * s for s in samples) / len(samples))))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "notes":
        notes(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "loudness":
        loudness(sys.argv[2], float(sys.argv[3]), float(sys.argv[4]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
