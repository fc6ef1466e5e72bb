/*
 * Serialises a melody and copies its page settings, so that two states compare by value.
 */
#include "MelodyState.h"

#include "model/ByteBuffer.h"

MelodyState stateOf(const Melody& melody) {
    ByteBuffer buffer;
    melody.write(buffer);
    return {{buffer.bytes().begin(), buffer.bytes().end()},
            melody.pixelsPerStaff(),
            melody.objectWidth(),
            melody.scoreDisplay()};
}
