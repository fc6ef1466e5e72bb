#pragma once

/// Makes Qt's windows offscreen unless QT_QPA_PLATFORM says otherwise: the benchmarks need no
/// screen. Call it before the application is made.
void useOffscreenUnlessTold();

/// Runs the benchmarks the arguments select, once the Qt application is made; answers the
/// exit status.
[[nodiscard]] int runBenchmarks(int argc, char** argv);
