/*
 * Plays a user in the new-part and part-attributes dialogs and checks what is refused, in which
 * order, and what reaches the melody. Each table row gets its own melody, host and dialog, types
 * its input, presses OK and compares the result, messages, beeps, names and multiplicity. Both
 * dialogs share the controls and refusal texts of PartDialog. A refusal leaves the dialog without
 * a result, which is how the tests tell it from acceptance.
 */
#include "dialogs/NewPartDialog.h"
#include "dialogs/PartAttributesDialog.h"

#include "MelodyBuilder.h"
#include "PartNames.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedDialog.h"
#include "platform/testing/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

using D = PartDialog;

Message refusal(std::string_view text) {
    return {.owner = Window::CurrentDialog, .text = std::string(text), .icon = Icon::Exclamation};
}

/// What a user types into the two boxes before pressing OK; none leaves a box as it opened.
struct Input {
    std::optional<std::string_view> name;
    std::optional<std::string_view> multiplicity;
};

// An empty string is typed and clears the box, which is different from no value: {"Piano", {}}
// leaves the new-part dialog's multiplicity at its opening 1.
void typeAndPressOk(ScriptedDialog& user, const Input& input) {
    if (input.name)
        user.type(D::NameBox, *input.name);
    if (input.multiplicity)
        user.type(D::MultiplicityBox, *input.multiplicity);
    user.click(D::OkButton);
}

const Message multiplicityRefused = refusal(D::MultiplicityRefused);
const Message nameTaken = refusal(D::NameTaken);

} // namespace

TEST(NewPartDialogTest, OpensWithAnEmptyTenCharacterNameAndMultiplicityOne) {
    Melody melody;
    ScriptedHost host;
    NewPartDialog dialog(melody, host);
    ScriptedDialog user(dialog);
    EXPECT_EQ(user.controls().text(D::NameBox), "");
    // The box admits ten characters although OK keeps only nine; the table in the next test shows
    // the difference with "Contrabass".
    EXPECT_EQ(user.controls().textLimit(D::NameBox), 10u);
    EXPECT_EQ(user.controls().text(D::MultiplicityBox), "1");
}

// A bad multiplicity is reported before the name is looked at, so "Piano" with 9 gives only the
// multiplicity message. An empty name then ends the check without a message, and a taken name is
// refused last. Names are compared with regard to case.
TEST(NewPartDialogTest, OkChecksMultiplicityThenNameThenUniqueness) {
    struct Case {
        const char* name;
        Input input;
        std::vector<Message> messages;
        std::vector<std::string> parts;
        // Compared only in rows that add a part; the 0 in the other rows is a filler.
        std::int16_t newMultiplicity;
    };
    const std::vector<std::string> unchanged{"Piano", "Flute"};
    // 40000 does not fit a 16-bit multiplicity, whose largest value is 32767, and must be refused
    // rather than wrap round. "Contrabassoon" is cut to the ten letters of "Contrabass" by the box
    // and then to the nine of "Contrabas" by OK.
    const Case cases[] = {
        {"multiplicity 1", {"Oboe", "1"}, {}, {"Piano", "Flute", "Oboe"}, 1},
        {"multiplicity 4", {"Oboe", "4"}, {}, {"Piano", "Flute", "Oboe"}, 4},
        {"multiplicity 0", {"Oboe", "0"}, {multiplicityRefused}, unchanged, 0},
        {"multiplicity 5", {"Oboe", "5"}, {multiplicityRefused}, unchanged, 0},
        {"multiplicity not a number", {"Oboe", "two"}, {multiplicityRefused}, unchanged, 0},
        {"multiplicity 40000", {"Oboe", "40000"}, {multiplicityRefused}, unchanged, 0},
        {"the multiplicity goes first", {"Piano", "9"}, {multiplicityRefused}, unchanged, 0},
        {"empty name, silently", {"", "2"}, {}, unchanged, 0},
        {"empty name after a bad multiplicity", {"", "0"}, {multiplicityRefused}, unchanged, 0},
        {"a name taken", {"Piano", {}}, {nameTaken}, unchanged, 0},
        {"the same name in other letters", {"piano", {}}, {}, {"Piano", "Flute", "piano"}, 1},
        {"a tenth character is dropped",
         {"Contrabass", {}},
         {},
         {"Piano", "Flute", "Contrabas"},
         1},
        {"the box takes no eleventh",
         {"Contrabassoon", {}},
         {},
         {"Piano", "Flute", "Contrabas"},
         1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        MelodyBuilder(melody).parts({"Piano", "Flute"});
        ScriptedHost host;
        NewPartDialog dialog(melody, host);
        ScriptedDialog user(dialog);

        typeAndPressOk(user, row.input);

        // A row expects success exactly when its list is longer than the two starting names, as
        // with 3 > 2 for Oboe.
        const bool added = row.parts.size() > unchanged.size();
        EXPECT_EQ(user.result(), added ? std::optional<int>(D::Accepted) : std::nullopt);
        EXPECT_EQ(host.shownMessages(), row.messages);
        // One beep goes with each message, so the silent refusal of an empty name expects none.
        EXPECT_EQ(std::count(host.log().begin(), host.log().end(), "beep"),
                  std::ptrdiff_t(row.messages.size()));
        EXPECT_EQ(partNames(melody), row.parts);
        if (added) {
            // The builder made parts 0 and 1, so a new part lands at index 2.
            const Part& part = melody.parts().at(2);
            EXPECT_EQ(part.multiplicity(), row.newMultiplicity);
            EXPECT_TRUE(part.staves().isEmpty());
        }
    }
}

TEST(NewPartDialogTest, CancelAddsNothing) {
    Melody melody;
    MelodyBuilder(melody).parts({"Piano"});
    ScriptedHost host;
    NewPartDialog dialog(melody, host);
    ScriptedDialog user(dialog);
    // OK would accept this name, so it is the Cancel button that keeps the part out.
    user.type(D::NameBox, "Oboe");
    user.click(D::CancelButton);
    EXPECT_EQ(user.result(), D::Cancelled);
    EXPECT_EQ(partNames(melody), std::vector<std::string>{"Piano"});
}

TEST(PartAttributesDialogTest, OpensWithThePartsNameAndMultiplicity) {
    Melody melody;
    MelodyBuilder(melody).parts({"Piano", "Flute"});
    melody.parts().at(1).setNameAndMultiplicity("Flute", 3);
    ScriptedHost host;
    PartAttributesDialog dialog(melody, host, 1);
    ScriptedDialog user(dialog);
    EXPECT_EQ(user.controls().text(D::NameBox), "Flute");
    EXPECT_EQ(user.controls().text(D::MultiplicityBox), "3");
    // Unlike the new-part dialog, this one sets no limit on the box; a long name is cut when OK is
    // pressed.
    EXPECT_EQ(user.controls().textLimit(D::NameBox), std::nullopt);
}

// For a part with staves, a changed multiplicity is refused before anything else: "Oboe" with 0
// gives the fixed-multiplicity message, not the range or name one. The refused row with "Keys" and
// "2" shows that the name is not stored either.
TEST(PartAttributesDialogTest, OkChecksInItsOrderAndChangesThePart) {
    struct Case {
        const char* name;
        int index;
        Input input;
        std::vector<Message> messages;
        std::vector<std::string> parts;
        std::int16_t multiplicity; // of the part edited, afterwards
    };
    // Piano has a staff; Flute and Oboe have none.
    const std::vector<std::string> unchanged{"Piano", "Flute", "Oboe"};
    const Message fixed = refusal(PartAttributesDialog::MultiplicityFixed);
    // Oboe at index 2 may keep its own name while its multiplicity goes to 4, so the uniqueness
    // check has to leave out the part being edited.
    const Case cases[] = {
        {"nothing selected edits the first part",
         -1,
         {"Keys", {}},
         {},
         {"Keys", "Flute", "Oboe"},
         1},
        {"with staves, unchanged name and multiplicity", 0, {}, {}, unchanged, 1},
        {"with staves, a new name", 0, {"Keys", {}}, {}, {"Keys", "Flute", "Oboe"}, 1},
        {"with staves, a new multiplicity", 0, {"Keys", "2"}, {fixed}, unchanged, 1},
        {"with staves, the fixed multiplicity goes first", 0, {"Oboe", "0"}, {fixed}, unchanged, 1},
        {"without staves, a new multiplicity", 1, {{}, "2"}, {}, unchanged, 2},
        {"multiplicity 5", 1, {{}, "5"}, {multiplicityRefused}, unchanged, 1},
        {"multiplicity not a number", 1, {{}, "x"}, {multiplicityRefused}, unchanged, 1},
        {"empty name, silently", 1, {"", "2"}, {}, unchanged, 1},
        {"another part's name", 1, {"Oboe", {}}, {nameTaken}, unchanged, 1},
        {"its own name", 2, {"Oboe", "4"}, {}, unchanged, 4},
        {"another part's name in other letters", 1, {"oboe", {}}, {}, {"Piano", "oboe", "Oboe"}, 1},
        {"nine characters are taken", 1, {"Clarinetto", {}}, {}, {"Piano", "Clarinett", "Oboe"}, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        MelodyBuilder(melody).parts({"Piano", "Flute", "Oboe"});
        MelodyBuilder(melody).on(melody.parts().at(0)).staff();
        ScriptedHost host;
        PartAttributesDialog dialog(melody, host, row.index);
        ScriptedDialog user(dialog);
        // Follows the dialog's fallback to the first part, so that the checks below read the part
        // that was really edited.
        const int edited = row.index < 0 ? 0 : row.index;

        typeAndPressOk(user, row.input);

        // Having no messages is not enough, since an empty name is refused silently. A row that
        // types no name holds no value, which differs from "" and so counts as accepted.
        const bool accepted = row.messages.empty() && row.input.name != "";
        EXPECT_EQ(user.result(), accepted ? std::optional<int>(D::Accepted) : std::nullopt);
        EXPECT_EQ(host.shownMessages(), row.messages);
        EXPECT_EQ(std::count(host.log().begin(), host.log().end(), "beep"),
                  std::ptrdiff_t(row.messages.size()));
        EXPECT_EQ(partNames(melody), row.parts);
        EXPECT_EQ(melody.parts().at(edited).multiplicity(), row.multiplicity);
        // This refusal also puts the part's own values back in the boxes: "Keys" and "2" become
        // "Piano" and "1" again.
        if (row.messages == std::vector<Message>{fixed}) {
            EXPECT_EQ(user.controls().text(D::NameBox), melody.parts().at(edited).name());
            EXPECT_EQ(user.controls().text(D::MultiplicityBox), "1");
        }
    }
}
