/*
 * Checks the list of recent files first on its own, over scripted settings, and then through the
 * File menu of a whole editor. The list is newest first, holds a path once and stops at four. A
 * restart is played by ending one EditorRun and starting another on the same EditorMachine, which
 * carries the directory and the settings over.
 */
#include "app/RecentFiles.h"

#include "app/Command.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedSettings.h"

#include "EditorRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::string>;

/// The texts of the four slots of the File menu; "-" for a hidden one.
Files menuSlots(const ScriptedHost& host) {
    Files slots;
    // Counts through the command numbers, so the four RecentFile commands have to stay
    // consecutive. A visible slot without a text of its own gives "?".
    for (int command = int(Command::RecentFile1); command <= int(Command::RecentFile4); ++command) {
        if (host.menuItem(command) == MenuItemState::Hidden)
            slots.push_back("-");
        else
            slots.push_back(host.menuItemText(command).value_or("?"));
    }
    return slots;
}

} // namespace

TEST(RecentFilesTest, TheNewestComesFirstOnceAndTheOldestBeyondFourLeaves) {
    struct Step {
        const char* added;
        Files files;
    };
    // Adding e to a full list drops b, the oldest. The last path is normalized to /m/c.SRN before
    // the comparison, so c moves to the front instead of appearing twice.
    const Step steps[] = {
        {"/m/a.SRN", {"/m/a.SRN"}},
        {"/m/b.SRN", {"/m/b.SRN", "/m/a.SRN"}},
        {"/m/a.SRN", {"/m/a.SRN", "/m/b.SRN"}},
        {"/m/c.SRN", {"/m/c.SRN", "/m/a.SRN", "/m/b.SRN"}},
        {"/m/d.SRN", {"/m/d.SRN", "/m/c.SRN", "/m/a.SRN", "/m/b.SRN"}},
        {"/m/e.SRN", {"/m/e.SRN", "/m/d.SRN", "/m/c.SRN", "/m/a.SRN"}},
        {"/m/./x/../c.SRN", {"/m/c.SRN", "/m/e.SRN", "/m/d.SRN", "/m/a.SRN"}},
    };
    ScriptedSettings settings;
    RecentFiles recent(settings);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.added);
        recent.add(step.added);
        EXPECT_EQ(recent.files(), step.files);
        // Kept at once: the next run reads the same list.
        EXPECT_EQ(RecentFiles(settings).files(), step.files);
    }
    recent.remove("/m/e.SRN");
    // Removing a path that is not listed changes nothing.
    recent.remove("/m/never.SRN");
    EXPECT_EQ(RecentFiles(settings).files(), (Files{"/m/c.SRN", "/m/d.SRN", "/m/a.SRN"}));
    // The entries close up and the fourth key is gone, not left behind empty.
    EXPECT_EQ(settings.values().size(), 3u);
    EXPECT_EQ(settings.value("RecentFiles/File1"), "/m/c.SRN");
}

TEST(RecentFilesTest, ARelativePathIsKeptInFull) {
    ScriptedSettings settings;
    RecentFiles recent(settings);
    recent.add("tune.SRN");
    EXPECT_EQ(recent.files(), Files{(fs::current_path() / "tune.SRN").string()});
}

TEST(RecentFilesTest, TheFileMenuListsWhatWasOpenedAndSavedAcrossARestart) {
    EditorMachine machine;
    // An ampersand marks a mnemonic in a menu text, so the slot has to show this one doubled,
    // while the path keeps it single.
    const std::string first = machine.directory / "first & last.SRN";
    const std::string second = machine.directory / "second.SRN";
    {
        EditorRun run(machine, 1);
        run.window->UpdateMenu();
        EXPECT_EQ(menuSlots(run.host), (Files{"-", "-", "-", "-"}));
        run.newMelody();
        run.edit(65);
        run.host.queueFile(first);
        run.window->CmSaveAs();
        run.host.queueFile(second);
        run.window->CmSaveAs();
        EXPECT_EQ(menuSlots(run.host), (Files{"&1 second.SRN", "&2 first && last.SRN", "-", "-"}));
        run.window->endSession();
    }
    EditorRun next(machine, 2);
    next.window->UpdateMenu();
    EXPECT_EQ(menuSlots(next.host), (Files{"&1 second.SRN", "&2 first && last.SRN", "-", "-"}));
    // Opening from the second slot moves that file to the first, as any opened file would.
    next.window->dispatch(Command::RecentFile2);
    EXPECT_EQ(next.window->document().path(), first);
    EXPECT_TRUE(next.melody.melodyOpen());
    EXPECT_EQ(menuSlots(next.host), (Files{"&1 first && last.SRN", "&2 second.SRN", "-", "-"}));
}

TEST(RecentFilesTest, AMissingFileIsToldAndTakenOffTheList) {
    EditorMachine machine;
    const std::string kept = machine.directory / "kept.SRN";
    const std::string gone = machine.directory / "gone.SRN";
    {
        EditorRun run(machine, 1);
        run.newMelody();
        run.edit(65);
        for (const std::string& path : {kept, gone}) {
            run.host.queueFile(path);
            run.window->CmSaveAs();
        }
        run.window->endSession();
    }
    // Deleted between the runs, so the list still names it. It was saved last and therefore stands
    // in the first slot.
    fs::remove(gone);
    EditorRun next(machine, 2);
    next.window->dispatch(Command::RecentFile1);
    ASSERT_EQ(next.host.shownMessages().size(), 1u);
    EXPECT_EQ(next.host.shownMessages()[0].text,
              gone + " does not exist any more. It is taken off the list of recent files.");
    EXPECT_FALSE(next.melody.melodyOpen());
    EXPECT_EQ(menuSlots(next.host), (Files{"&1 kept.SRN", "-", "-", "-"}));
    // A new list read from the settings shows that the removal was stored, not just shown in the
    // menu.
    EXPECT_EQ(RecentFiles(machine.settings).files(), Files{kept});
}
