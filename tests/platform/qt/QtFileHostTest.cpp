/*
 * Drives the modal file choosers of QtFileHost from inside their event loop and checks what they
 * show and hand back. The calls that open a chooser block until it closes, so the code that finds
 * it as the active modal widget is queued on a timer first. chooseTyped() accepts a typed name and
 * reports the path; the table test reads the chooser's settings and then rejects it.
 */
#include "platform/qt/QtFileHost.h"

#include "TemporaryDirectory.h"
#include "platform/qt/QtWindowHost.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/// What the chooser made of a name typed into it and accepted.
struct Outcome {
    std::optional<std::string> path;
    bool refusedByChooser = false;
};

Outcome chooseTyped(const std::string& typed) {
    QtWindowHost windows;
    QtFileHost files(windows);
    Outcome outcome;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        // A chooser that refuses the name says so in a box of its own and stays open; the
        // check goes with the chooser when it has closed.
        QTimer::singleShot(0, chooser, [&outcome, chooser] {
            // This check is queued before accept() runs, because a message box opened by accept()
            // would block there with its own loop.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                outcome.refusedByChooser = true;
                box->close();
                // accept() is still waiting on the box here, so the chooser is rejected in a later
                // turn of the loop, which then lets the blocked call in chooseTyped() return.
                QTimer::singleShot(0, chooser, &QFileDialog::reject);
            }
        });
        // QFileDialog::accept() is protected, hence the call by name below; the direct connection
        // runs it at once.
        chooser->selectFile(QString::fromStdString(typed));
        // accept() is the chooser's own OK, with its checks of the name.
        QMetaObject::invokeMethod(chooser, "accept", Qt::DirectConnection);
    });
    outcome.path = files.chooseFileToOpen({.title = "Open", .filter = "*.SRN"});
    return outcome;
}

} // namespace

TEST(QtFileHostTest, OpenHandsBackAMissingFileForTheEditorToReport) {
    const TemporaryDirectory directory;
    const std::string missing = directory / "missing.SRN";

    const Outcome outcome = chooseTyped(missing);

    EXPECT_FALSE(outcome.refusedByChooser);
    // The path comes back unchanged even though no such file exists.
    EXPECT_EQ(outcome.path, missing);
}

TEST(QtFileHostTest, OpenHandsBackAnExistingFile) {
    const TemporaryDirectory directory;
    directory.write("tune.SRN", "x");

    const Outcome outcome = chooseTyped(directory / "tune.SRN");

    EXPECT_FALSE(outcome.refusedByChooser);
    EXPECT_EQ(outcome.path, directory / "tune.SRN");
}

TEST(QtFileHostTest, EachChooserShowsItsTitleFilterAndName) {
    struct Case {
        const char* name;
        QFileDialog::AcceptMode mode;
        FileChoice choice;
        QStringList filters;
        QString file;
    };
    // One pattern becomes an upper-case and a lower-case one: "*.SRN" and "*.mid" both end up as
    // two, so names in either case are listed where the file system tells them apart.
    const Case cases[] = {
        {"open",
         QFileDialog::AcceptOpen,
         {.title = "Open", .filter = "*.SRN"},
         {"*.SRN *.srn"},
         ""},
        {"save as",
         QFileDialog::AcceptSave,
         {.title = "Save As", .filter = "*.SRN"},
         {"*.SRN *.srn"},
         ""},
        {"create MIDI with the melody's name",
         QFileDialog::AcceptSave,
         {.title = "Create MIDI", .filter = "*.mid", .name = "tune"},
         {"*.MID *.mid"},
         "tune"},
        {"a name in the file system's UTF-8",
         QFileDialog::AcceptSave,
         {.title = "Create MIDI", .filter = "*.mid", .name = "M\xC3\xA9lodie"},
         {"*.MID *.mid"},
         QStringLiteral("M\u00E9lodie")},
        {"print to file",
         QFileDialog::AcceptSave,
         {.title = "Print to File", .filter = "*.pdf"},
         {"*.PDF *.pdf"},
         ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QtWindowHost windows;
        QtFileHost files(windows);
        QString title;
        QStringList filters;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QString file;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            title = chooser->windowTitle();
            filters = chooser->nameFilters();
            mode = chooser->acceptMode();
            const QStringList selected = chooser->selectedFiles();
            // Reduced to the last part of the path, since the chooser answers absolute paths.
            file = selected.isEmpty() ? QString() : QFileInfo(selected.front()).fileName();
            chooser->reject();
        });
        const std::optional<std::string> chosen = row.mode == QFileDialog::AcceptOpen
                                                      ? files.chooseFileToOpen(row.choice)
                                                      : files.chooseFileToSave(row.choice);
        // Rejecting the chooser answers nullopt from the open call and the save call alike.
        EXPECT_EQ(chosen, std::nullopt);
        EXPECT_EQ(title.toStdString(), row.choice.title);
        EXPECT_EQ(filters, row.filters);
        EXPECT_EQ(mode, row.mode);
        // Without a name the chooser stands on its directory.
        if (!row.file.isEmpty()) {
            EXPECT_EQ(file, row.file);
        }
    }
}
