#pragma once

// What the main window does for printing. At start-up it makes the one printer object,
// `std::make_unique<TPrinter>(printHost)`, when the platform has a print backend, and no
// printer object otherwise (Print and Printer Setup then do nothing). The two commands
// call these with it.

class Host;
class Melody;
class TPrinter;

/// CmPrint: every part of the melody from a new page, titled "Sorven Print", with the
/// abort dialog over the main window. Failures have been reported to the user when it
/// returns.
void printMelody(TPrinter& printer, const Melody& melody, Host& host);
/// CmPrintScore: all parts together in systems, as the score display shows them, titled
/// "Sorven Score".
void printScore(TPrinter& printer, const Melody& melody, Host& host);
/// CmPrinterSetup: the printer selection dialog over the main window.
void printerSetup(TPrinter& printer, Host& host);
