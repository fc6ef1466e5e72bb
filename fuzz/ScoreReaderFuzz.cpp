#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "symbols/SymbolRecords.h"

#include <algorithm>
#include <cstdlib>

// Any bytes: the reader reports an invalid file exactly once, and a file it accepts writes
// back into bytes that read again into the same file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RecordSymbolReader symbols;
    Melody melody;
    ByteCursor in({data, size});
    int errors = 0;
    const ReadResult result = melody.read(in, symbols, [&errors] { ++errors; });
    if (result == ReadResult::Failure) {
        if (errors != 1)
            std::abort();
        return 0;
    }
    if (errors != 0)
        std::abort();

    ByteBuffer first;
    melody.write(first);
    Melody again;
    ByteCursor reread(first.bytes());
    if (again.read(reread, symbols, [] { std::abort(); }) != ReadResult::Success)
        std::abort();
    ByteBuffer second;
    again.write(second);
    if (!std::ranges::equal(first.bytes(), second.bytes()))
        std::abort();
    return 0;
}
