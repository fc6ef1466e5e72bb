#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "symbols/SymbolRecords.h"

#include <algorithm>
#include <cstdlib>

// Any bytes: the reader fails or succeeds without a crash, what a failure built is discarded
// cleanly, and a file it accepts writes back into bytes that read again into the same file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RecordSymbolReader symbols;
    Melody melody;
    ByteCursor in({data, size});
    if (melody.read(in, symbols) == ReadResult::Failure) {
        melody.clearParts();
        return 0;
    }

    ByteBuffer first;
    melody.write(first);
    Melody again;
    ByteCursor reread(first.bytes());
    if (again.read(reread, symbols) != ReadResult::Success)
        std::abort();
    ByteBuffer second;
    again.write(second);
    if (!std::ranges::equal(first.bytes(), second.bytes()))
        std::abort();
    return 0;
}
