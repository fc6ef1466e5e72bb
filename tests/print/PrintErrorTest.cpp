/*
 * Pins the wording a user sees when a print job fails. Spooler statuses go in and either a
 * complete message box or no text comes out, while the filling of placeholders is tried separately
 * with short formats. The tests share no state, so they can run in any order.
 */
#include "print/PrintError.h"

#include "print/PrintStrings.h"

#include <gtest/gtest.h>

TEST(PrintErrorTest, EachSpoolerErrorNamesItsReason) {
    const struct {
        SpoolerStatus status;
        const char* text;
    } cases[] = {
        {SpoolerStatus::OutOfMemory, "'Sorven Print' not printed. Out of memory."},
        {SpoolerStatus::OutOfDisk, "'Sorven Print' not printed. Out of disk space."},
        // The format adds its full stop after reasons that already end with one.
        {SpoolerStatus::AbortedInPrintManager,
         "'Sorven Print' not printed. Printing aborted in Print Manager.."},
        {SpoolerStatus::Canceled, "'Sorven Print' not printed. Printing canceled.."},
        {SpoolerStatus::GeneralError,
         "'Sorven Print' not printed. Error encountered during print.."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // The whole Message is compared, so a change of owner, icon or buttons fails here just as
        // a changed text does.
        EXPECT_EQ(printErrorMessage("Sorven Print", row.status), (Message{.owner = std::nullopt,
                                                                          .text = row.text,
                                                                          .caption = "Print Error",
                                                                          .icon = Icon::Stop,
                                                                          .buttons = Buttons::Ok}));
    }
}

TEST(PrintErrorTest, SuccessAndUnknownStatusesHaveNoMessage) {
    // An empty optional means there is nothing to report, which a caller must tell apart from an
    // empty text.
    EXPECT_EQ(printErrorText("Sorven Print", SpoolerStatus::Ok), std::nullopt);
    EXPECT_EQ(printErrorText("Sorven Print", SpoolerStatus(-6)), std::nullopt);
    EXPECT_EQ(printErrorText("Sorven Print", SpoolerStatus(0)), std::nullopt);
}

TEST(PrintErrorTest, FormatsAreFilledInOrder) {
    // Values go in from left to right. A missing value leaves its place empty, a surplus one is
    // dropped, and an inserted value is not searched again: %s%s with the values %s and x gives
    // %sx.
    const struct {
        const char* format;
        std::initializer_list<std::string_view> values;
        const char* text;
    } cases[] = {
        {"on the %s Printer", {"HP LaserJet"}, "on the HP LaserJet Printer"},
        {"%s", {"Sorven Print"}, "Sorven Print"},
        {"'%s' not printed. %s.", {"a", "b"}, "'a' not printed. b."},
        {"'%s' not printed. %s.", {"a"}, "'a' not printed. ."},
        {"no placeholder", {"a"}, "no placeholder"},
        {"%s%s", {"%s", "x"}, "%sx"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.format);
        EXPECT_EQ(printStrings::filled(row.format, row.values), row.text);
    }
}
