#pragma once

class Melody;

/// A melody to print and look at: staff width 656, part 1 of ten single staves with a clef,
/// a time signature, notes, rests and bars on each, and part 2 of two systems of two staves
/// (treble and bass) with dynamics and a hairpin. Three pages: 8 and 2 staves, then 4.
void buildSampleMelody(Melody& melody);
