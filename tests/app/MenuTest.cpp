#include "app/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// The letter the menu underlines: the one after a single '&' ("&&" shows an ampersand), in
/// lower case, since Alt with either case picks it. None when the text has no mnemonic; the
/// key hint after "\t" has none.
std::optional<char> mnemonicOf(std::string_view text) {
    text = text.substr(0, text.find('\t'));
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return std::nullopt;
}

struct NamedTexts {
    std::string menu;
    std::vector<std::string_view> texts;
};

/// The menu bar's titles, then each popup's item texts.
std::vector<NamedTexts> everyMenu() {
    std::vector<NamedTexts> menus{{"the menu bar", {}}};
    for (const MenuPopup& popup : mainMenu()) {
        menus[0].texts.push_back(popup.title);
        NamedTexts items{std::string(popup.title), {}};
        for (const MenuItem& item : popup.items) {
            if (item.command)
                items.texts.push_back(item.text);
        }
        menus.push_back(std::move(items));
    }
    return menus;
}

const MenuPopup& popupTitled(std::string_view title) {
    for (const MenuPopup& popup : mainMenu()) {
        if (popup.title == title)
            return popup;
    }
    ADD_FAILURE() << "no popup " << title;
    return mainMenu().front();
}

} // namespace

TEST(MenuTest, TheMnemonicIsTheLetterAfterASingleAmpersand) {
    struct Row {
        std::string_view text;
        std::optional<char> mnemonic;
    };
    const Row rows[] = {
        {"&File", 'f'},
        {"E&xit\tCtrl+X", 'x'},
        {"Save &as...", 'a'},
        {"Zoom &In\tCtrl++", 'i'},
        {"Parts...", std::nullopt},
        {"Rock && Roll", std::nullopt},
        {"&&&Save", 's'},
        {"Stop&", std::nullopt},
        {"Play\tCtrl+&P", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(mnemonicOf(row.text), row.mnemonic);
    }
}

// A letter that two items of one menu share only moves the highlight between them: Alt+F then
// X must end the editor, not stop at another item that has X.
TEST(MenuTest, NoTwoItemsOfOneMenuShareAMnemonic) {
    for (const NamedTexts& menu : everyMenu()) {
        SCOPED_TRACE(menu.menu);
        std::map<char, std::string_view> owners;
        for (std::string_view text : menu.texts) {
            const std::optional<char> letter = mnemonicOf(text);
            if (!letter)
                continue;
            const auto [owner, added] = owners.emplace(*letter, text);
            EXPECT_TRUE(added) << "\"" << text << "\" and \"" << owner->second << "\" share "
                               << *letter;
        }
    }
}

TEST(MenuTest, EachFileCommandHasItsOwnLetter) {
    struct Row {
        char letter;
        Command command;
    };
    const Row rows[] = {
        {'x', Command::Exit},      {'e', Command::ExportMusicXml}, {'m', Command::MidiSetup},
        {'w', Command::CreateWav}, {'c', Command::CreateMidi},     {'t', Command::PrintScore},
    };
    const MenuPopup& file = popupTitled("&File");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.letter);
        std::vector<Command> picked;
        for (const MenuItem& item : file.items) {
            if (item.command && mnemonicOf(item.text) == row.letter)
                picked.push_back(*item.command);
        }
        EXPECT_EQ(picked, std::vector<Command>{row.command});
    }
}

TEST(MenuTest, PrintScoreFollowsPrint) {
    const MenuPopup& file = popupTitled("&File");
    const auto print = std::find_if(file.items.begin(), file.items.end(), [](const MenuItem& item) {
        return item.command == Command::Print;
    });
    ASSERT_NE(print, file.items.end());
    ASSERT_NE(std::next(print), file.items.end());
    EXPECT_EQ(std::next(print)->command, Command::PrintScore);
    EXPECT_EQ(std::next(print)->text, "Prin&t Score...");
}

namespace {

/// The menu item of the command, in any popup.
const MenuItem* itemOf(Command command) {
    for (const MenuPopup& popup : mainMenu()) {
        for (const MenuItem& item : popup.items) {
            if (item.command == command)
                return &item;
        }
    }
    return nullptr;
}

std::vector<Command> commandsOfKey(AcceleratorModifier modifier, AcceleratorKey key) {
    std::vector<Command> commands;
    for (const Accelerator& accelerator : accelerators()) {
        if (accelerator.modifier == modifier && accelerator.key == key)
            commands.push_back(accelerator.command);
    }
    return commands;
}

} // namespace

// The desktop's keys of the File commands come beside the menu's own four, each with its hint
// after the tab; Exit keeps the menu's own text.
TEST(MenuTest, EachKeySendsOneCommandWhoseItemShowsItsHint) {
    using enum AcceleratorModifier;
    struct Row {
        const char* name;
        AcceleratorModifier modifier;
        AcceleratorKey key;
        Command command;
        std::string_view text;
    };
    const Row rows[] = {
        {"Ctrl+N", Control, AcceleratorKey::N, Command::New, "&New...\tCtrl+N"},
        {"Ctrl+O", Control, AcceleratorKey::O, Command::Open, "&Open...\tCtrl+O"},
        {"Ctrl+S", Control, AcceleratorKey::S, Command::Save, "&Save\tCtrl+S"},
        {"Ctrl+Shift+S", ControlShift, AcceleratorKey::S, Command::SaveAs,
         "Save &as...\tCtrl+Shift+S"},
        {"Ctrl+P", Control, AcceleratorKey::P, Command::Print, "&Print\tCtrl+P"},
        {"Ctrl+Q", Control, AcceleratorKey::Q, Command::Exit, "E&xit\tCtrl+X"},
        {"Shift+Del", Shift, AcceleratorKey::Delete, Command::Cut, "Cu&t\tShift+Del"},
        {"Ctrl+Ins", Control, AcceleratorKey::Insert, Command::Copy, "&Copy\tCtrl+Ins"},
        {"Shift+Ins", Shift, AcceleratorKey::Insert, Command::Paste, "&Paste\tShift+Ins"},
        {"Ctrl+Del", Control, AcceleratorKey::Delete, Command::Delete, "&Delete\tDel"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(commandsOfKey(row.modifier, row.key), std::vector<Command>{row.command});
        const MenuItem* item = itemOf(row.command);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text, row.text);
    }
    // Neither the letters without Ctrl nor Ctrl+X send anything: Ctrl+X is only Exit's text.
    EXPECT_TRUE(commandsOfKey(None, AcceleratorKey::N).empty());
    EXPECT_TRUE(commandsOfKey(Control, AcceleratorKey::Y) == std::vector<Command>{Command::Redo});
    EXPECT_EQ(accelerators().size(), 19u);
}
