/*
 * Serialises the melody in memory, then writes it atomically; the writer's result converts to true
 * on failure.
 */
#include "ScoreFiles.h"

#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"

bool writeScore(const Melody& melody, const std::filesystem::path& path) {
    ByteBuffer bytes;
    melody.write(bytes);
    return !writeFileAtomically(path.string(), bytes.bytes());
}
