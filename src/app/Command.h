#pragma once

/// The commands of the main window, by the numbers the menu and the accelerators send.
enum class Command : int {
    New = 1,
    Open = 2,
    Save = 3,
    SaveAs = 4,
    CreateMidi = 5,
    Exit = 6,
    MidiSetup = 7,
    Print = 14,
    PrinterSetup = 15,
    LayoutParts = 49,
    LayoutPage = 50,
    Reformat = 51,
    Notes = 65,
    Clefs = 66,
    Beats = 67,
    Bars = 68,
    Dynamics = 69,
    KeySignature = 70,
    About = 81,
    Cut = 101,
    Copy = 102,
    Paste = 103,
    Delete = 104,
};
