/*
 * Checks the order in which soundFontPath() picks a font: a given option, then a SORVEN_SOUNDFONT
 * that is not empty, then a fixed system path.
 */
#include "synth/SoundFont.h"

#include "EnvironmentGuard.h"

#include <gtest/gtest.h>

TEST(SoundFontTest, TheOptionComesFirstThenTheVariableThenDebiansFont) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> option;
        std::optional<std::string> variable;
        std::filesystem::path expected;
    };
    // The paths are only compared, so the fonts need not exist, and a relative option is expected
    // back unchanged.
    const Case cases[] = {
        {"nothing given", std::nullopt, std::nullopt, "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
        {"an empty variable counts as none", std::nullopt, "",
         "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
        {"the variable", std::nullopt, "/opt/fonts/piano.sf2", "/opt/fonts/piano.sf2"},
        {"the option over the variable", "my.sf2", "/opt/fonts/piano.sf2", "my.sf2"},
        {"the option alone", "my.sf2", std::nullopt, "my.sf2"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Has to be in place before soundFontPath() runs, and ends with the pass.
        const EnvironmentGuard guard("SORVEN_SOUNDFONT", row.variable);
        EXPECT_EQ(soundFontPath(row.option), row.expected);
    }
}
