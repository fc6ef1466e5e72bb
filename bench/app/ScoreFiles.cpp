#include "ScoreFiles.h"

#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"

#include <cstdlib>
#include <string>

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sorven-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

bool writeScore(const Melody& melody, const std::filesystem::path& path) {
    ByteBuffer bytes;
    melody.write(bytes);
    return !writeFileAtomically(path.string(), bytes.bytes());
}
