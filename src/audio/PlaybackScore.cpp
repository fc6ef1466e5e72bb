// Stand-in for the conversion, replaced by its own source when it lands: an empty score, so
// that the editor links and Play ends at once.
#include "audio/PlaybackScore.h"

std::optional<MidiError> buildPlaybackScore(const Melody&, PlaybackScore& score) {
    score = {};
    return std::nullopt;
}
