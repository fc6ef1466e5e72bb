#include "import/ImportFile.h"
#include "import/ImportWarnings.h"
#include "model/Melody.h"

#include <cstdlib>
#include <string_view>

// Any text: the import fails with a message, leaving no parts, or gives an open melody whose
// parts the score file can hold.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Melody melody;
    ImportWarnings warnings;
    const auto failure = importMusicXmlText(
        std::string_view(reinterpret_cast<const char*>(data), size), melody, warnings);
    if (failure) {
        if (failure->message.empty() || !melody.parts().isEmpty())
            std::abort();
        return 0;
    }
    if (melody.parts().isEmpty() || melody.parts().count() > Melody::MaxParts)
        std::abort();
    return 0;
}
