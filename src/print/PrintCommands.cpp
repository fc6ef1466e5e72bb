#include "print/PrintCommands.h"

#include "print/ScorePrintout.h"
#include "print/ScoreSheetPrintout.h"
#include "print/TPrinter.h"

void printMelody(TPrinter& printer, const Melody& melody, Host& host) {
    ScorePrintout printout(melody, ScorePrintout::pageCount(melody));
    // The outcome has been shown to the user; the command has nothing more to do with it.
    static_cast<void>(printer.print(host, Window::Main, printout));
}

void printScore(TPrinter& printer, const Melody& melody, Host& host) {
    ScoreSheetPrintout printout(melody);
    static_cast<void>(printer.print(host, Window::Main, printout));
}

void printerSetup(TPrinter& printer, Host& host) {
    printer.setup(host, Window::Main);
}
