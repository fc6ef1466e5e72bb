// Prints a score file, or the sample melody of the print tests, to a PDF file the way
// `sorven -o OUT.pdf` does, for looking at the pages:
//
//   print_export_pdf OUT.pdf [IN.SRN]

#include "SampleMelody.h"
#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "print/qt/PdfExport.h"
#include "symbols/SymbolRecords.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: print_export_pdf OUT.pdf [IN.SRN]\n";
        return 2;
    }
    Melody melody;
    if (argc == 2) {
        buildSampleMelody(melody);
        return exportPdf(melody, argv[1], std::cerr);
    }
    std::ifstream file(argv[2], std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    ByteCursor in(bytes);
    if (melody.read(in, RecordSymbolReader()) != ReadResult::Success) {
        std::cerr << argv[2] << ": not a valid score file\n";
        return 1;
    }
    return exportPdf(melody, argv[1], std::cerr);
}
