/*
 * Checks that the custom controls load, that reporting them as loaded shows nothing, and that
 * reporting them as missing shows exactly one stop message, as recorded by the scripted host.
 */
#include "app/ControlLibrary.h"

#include "platform/testing/ScriptedHost.h"

#include <gtest/gtest.h>

TEST(ControlLibraryTest, OnlyMissingControlsAreReported) {
    EXPECT_EQ(loadCustomControls(), ControlLibrary::Loaded);
    ScriptedHost host;
    reportCustomControls(ControlLibrary::Loaded, host);
    EXPECT_TRUE(host.shownMessages().empty());
    reportCustomControls(ControlLibrary::Missing, host);
    EXPECT_EQ(host.shownMessages(),
              (std::vector<Message>{{.text = "Unable to load Borland Controls",
                                     .caption = "System Error",
                                     .icon = Icon::Stop}}));
}
