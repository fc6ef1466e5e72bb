#include "app/Menu.h"

#include <gtest/gtest.h>

#include <cctype>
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
        {'w', Command::CreateWav}, {'c', Command::CreateMidi},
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
