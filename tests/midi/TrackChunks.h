#pragma once

#include "HexBytes.h"
#include "midi/MidiEventTable.h"

#include <vector>

/// The bodies of the file's MTrk chunks, each up to and including its end of track, cut at the
/// lengths the chunk headers give; empty when the header chunk is missing.
std::vector<Bytes> trackBodies(const Bytes& file);
/// The note events of a part's track body, after its four opening events, with absolute times
/// and the status byte as written (channel included).
std::vector<MidiEvent> noteEvents(const Bytes& body);
