/*
 * Drives the printer selection and the print command through real Qt dialogs, while message boxes
 * and file choosers are answered from a script. The commands return only when their dialog or job
 * is done, so a test that has to press a button first queues a zero-delay timer; its callback runs
 * while the command processes events, copies what it sees into locals and clicks. The expectations
 * on those locals follow once the command has returned. File names and answers must likewise be
 * queued before the command starts.
 */
#include "print/qt/PrintForms.h"

#include "SampleMelody.h"
#include "model/Melody.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtPrintHost.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/testing/ScriptedPrintHost.h"
#include "print/PrintCommands.h"
#include "print/TPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "TemporaryDirectory.h"

namespace {

/// The Qt windows and dialogs, with message boxes and file choosers answered by script.
class QtHostWithScriptedMessages final : public Host {
  public:
    // The print forms have to be registered with the same Qt dialog host that dialogs() hands out,
    // before a test opens one.
    QtHostWithScriptedMessages() { registerPrintForms(qt.dialogs()); }

    // Messages and files go to the script, so no box waits for a person and shownMessages() can be
    // compared afterwards.
    MessageHost& messages() override { return scripted; }
    DialogHost& dialogs() override { return qt.dialogs(); }
    FileHost& files() override { return scripted; }
    CursorHost& cursors() override { return qt.cursors(); }
    WindowHost& windows() override { return qt.windows(); }
    ClipboardHost& clipboard() override { return qt.clipboard(); }

    QtHost qt;
    ScriptedHost scripted;
};

// The text must match exactly, mnemonic ampersand included: "&Setup" finds the button, "Setup"
// does not. Gives nullptr when there is no such button.
QPushButton* button(QWidget* window, const QString& text) {
    for (auto* candidate : window->findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Collects the text of nested labels too; the tests compare the whole list, so an extra label or
// another order fails them.
QStringList labels(QWidget* window) {
    QStringList texts;
    for (const auto* label : window->findChildren<QLabel*>())
        texts.push_back(label->text());
    return texts;
}

// Stands in for the system's printer list, so that results do not depend on the printers of the
// machine running the tests.
QList<QPrinterInfo> noSystemPrinters() {
    return {};
}

class PrintFormsTest : public testing::Test {
  protected:
    // The main window is shown as well as registered, because a widget has a windowHandle() to
    // compare with only once its native window exists.
    PrintFormsTest() {
        main.resize(400, 300);
        main.show();
        host.qt.windows().registerWindow(Window::Main, &main);
        buildSampleMelody(melody);
    }

    /// The file the user chooses for the next job on the PDF printer.
    QString choosePdfFile(const QString& name) {
        // Only queues the name; no file is created here.
        const QString path = directory.filePath(name);
        host.scripted.queueFile(QFile::encodeName(path).toStdString());
        return path;
    }

    // The declaration order matters: pdfOnly is built from parts of host, so host must come first,
    // and main is destroyed after the host it is registered with.
    QWidget main;
    QtHostWithScriptedMessages host;
    QtPrintHost pdfOnly{host.qt.windows(), host.scripted, host.scripted,
                        QtPrintHost::PdfPrinter::Listed, noSystemPrinters};
    QTemporaryDir directory;
    Melody melody;
};

} // namespace

TEST_F(PrintFormsTest, SelectPrinterListsDeviceOnPortInItsDropDown) {
    ScriptedHost log;
    ScriptedPrintHost backend(log.callLog());
    // Two devices with three ports between them make three entries, one for each device and port;
    // the default on LPT2: is entry 1.
    backend.setPrinters(
        {{"HP LaserJet III", "HPPCL5A", {"LPT1:", "LPT2:"}}, {"Epson FX-80", "EPSON9", {"COM1:"}}});
    backend.setDefaultPrinter(PrinterName{"HP LaserJet III", "HPPCL5A", "LPT2:"});
    TPrinter printer(backend);
    QString caption;
    QStringList entries;
    // Qt uses -1 for no selection, so -2 left here would mean that the callback never got as far
    // as reading the list.
    int current = -2;
    QStringList texts;
    bool buttonsThere = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        auto* printers = dialog->findChild<QComboBox*>();
        ASSERT_NE(printers, nullptr);
        for (int k = 0; k < printers->count(); ++k)
            entries.push_back(printers->itemText(k));
        current = printers->currentIndex();
        texts = labels(dialog);
        buttonsThere = button(dialog, "&Setup") && button(dialog, "Cancel") &&
                       button(dialog, "OK") && button(dialog, "OK")->isDefault();
        // Picks entry 2, the Epson on COM1:, in place of the default, to show that OK carries the
        // new choice into the TPrinter.
        printers->setCurrentIndex(2);
        button(dialog, "OK")->click();
    });

    printerSetup(printer, host);

    EXPECT_EQ(caption, "Select Printer");
    EXPECT_EQ(entries, (QStringList{"HP LaserJet III on LPT1:", "HP LaserJet III on LPT2:",
                                    "Epson FX-80 on COM1:"}));
    EXPECT_EQ(current, 1);
    EXPECT_EQ(texts, QStringList{"&Printer and port"});
    EXPECT_TRUE(buttonsThere);
    EXPECT_EQ(printer.printer(), (PrinterName{"Epson FX-80", "EPSON9", "COM1:"}));
}

TEST_F(PrintFormsTest, TheAbortDialogTakesCancelWhileTheMainWindowIsDisabled) {
    TPrinter printer(pdfOnly);
    const QString pdf = choosePdfFile("canceled.pdf");
    QString caption;
    QStringList texts;
    bool mainEnabled = true;
    bool cancelEnabled = false;
    bool closable = true;
    bool inFrontOfMain = false;
    // The abort dialog is looked up by its title among the visible windows, and its state is read
    // before Cancel is clicked, while the job is still running.
    QTimer::singleShot(0, [&] {
        QDialog* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == "Print")
                dialog = qobject_cast<QDialog*>(window);
        }
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        texts = labels(dialog);
        mainEnabled = main.isEnabled();
        cancelEnabled = button(dialog, "Cancel")->isEnabled();
        closable = dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        inFrontOfMain = dialog->windowHandle()->transientParent() == main.windowHandle();
        button(dialog, "Cancel")->click();
    });

    printMelody(printer, melody, host);

    EXPECT_EQ(texts, (QStringList{"Printing", "Sorven Print", "on the PDF Printer",
                                  "connected to FILE:"}));
    // Read during the job; the later check of main.isEnabled() shows that the window is enabled
    // again afterwards.
    EXPECT_FALSE(mainEnabled);
    EXPECT_TRUE(cancelEnabled);
    EXPECT_FALSE(closable);
    EXPECT_TRUE(inFrontOfMain);
    EXPECT_TRUE(main.isEnabled());
    ASSERT_EQ(host.scripted.shownMessages().size(), 1u);
    EXPECT_EQ(host.scripted.shownMessages()[0].text,
              "'Sorven Print' not printed. Printing canceled..");
    // A canceled job must not leave a partial PDF behind.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintFormsTest, PrintGoesToThePdfPrinterWhenNoOtherIsConfigured) {
    TPrinter printer(pdfOnly);
    const QString pdf = choosePdfFile("printed.pdf");

    printMelody(printer, melody, host);

    EXPECT_TRUE(host.scripted.shownMessages().empty());
    // QFile::size() is 0 for a missing file, so this checks both that the file exists and that it
    // has content.
    EXPECT_GT(QFile(pdf).size(), 0);
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(PrintFormsTest, WithoutAnyPrinterPrintShowsTheGeneralError) {
    QtPrintHost backend(host.qt.windows(), host.scripted, host.scripted,
                        QtPrintHost::PdfPrinter::Omitted, noSystemPrinters);
    TPrinter printer(backend);

    printMelody(printer, melody, host);

    // Compares the complete list, so a second message, an owner window or another icon would fail
    // too.
    EXPECT_EQ(host.scripted.shownMessages(),
              (std::vector<Message>{{.owner = std::nullopt,
                                     .text = "'Sorven Print' not printed. Error encountered "
                                             "during print..",
                                     .caption = "Print Error",
                                     .icon = Icon::Stop}}));
}

TEST_F(PrintFormsTest, ACanceledPrintOverAFileLeavesItAsItWas) {
    TPrinter printer(pdfOnly);
    const QString pdf = choosePdfFile("old.pdf");
    writeBytes(QFile::encodeName(pdf).toStdString(), {'o', 'l', 'd'});
    // Agrees to the overwrite question, so it is the later Cancel alone that has to preserve the
    // three old bytes.
    host.scripted.queueAnswer(Answer::Yes);
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == "Print")
                button(window, "Cancel")->click();
        }
    });

    printMelody(printer, melody, host);

    ASSERT_EQ(host.scripted.shownMessages().size(), 2u);
    EXPECT_EQ(host.scripted.shownMessages()[0].text, "File already exists. Overwrite?");
    EXPECT_EQ(host.scripted.shownMessages()[1].text,
              "'Sorven Print' not printed. Printing canceled..");
    EXPECT_EQ(fileBytes(QFile::encodeName(pdf).toStdString()),
              (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

TEST_F(PrintFormsTest, APrintToAFileThatCannotBeWrittenSaysWhichAndWhy) {
    TPrinter printer(pdfOnly);
    // The directory "missing" is never created, so the file cannot be opened for writing.
    const QString pdf = choosePdfFile("missing/job.pdf");
    // A name the write-if-new test fails is asked about as a file that exists.
    host.scripted.queueAnswer(Answer::Yes);

    printMelody(printer, melody, host);

    ASSERT_EQ(host.scripted.shownMessages().size(), 2u);
    // Message 0 is the overwrite question; the error that follows carries the path and the
    // system's reason on a second line.
    EXPECT_EQ(host.scripted.shownMessages()[1].text,
              "'Sorven Print' not printed. Error encountered during print..\n" +
                  QFile::encodeName(pdf).toStdString() + ": No such file or directory");
}
