/*
 * Checks which printers QtPrintHost lists, how its PDF printer asks for a file, and what
 * QtPrintDevice leaves on disk. A job goes from the host's loadDriver() to the driver's
 * createDevice(), which asks for the file, and on to startDocument(), startPage(), endPage() and
 * endDocument(). The host tests answer the questions from a script and read the log of what was
 * asked. The device tests construct QtPrintDevice directly on a path, without driver or questions.
 */
#include "platform/qt/QtPrintHost.h"

#include "platform/PrinterDriver.h"
#include "platform/Surface.h"
#include "platform/qt/QtPrintDevice.h"
#include "platform/qt/QtWindowHost.h"
#include "platform/testing/ScriptedHost.h"

#include "TemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

// Given to the hosts in place of the system's printer query, so the lists do not depend on the
// machine running the tests.
QList<QPrinterInfo> noSystemPrinters() {
    return {};
}

/// The number of pages of the PDF file, read by pdfinfo; -1 when it cannot say.
int pdfPages(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdfinfo"), {path});
    // A missing pdfinfo ends here too: findExecutable() answers an empty path, the process does
    // not start, and waitForFinished() is false.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        // The label is 6 characters long, so "Pages:   3" leaves 3 after trimming.
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

class QtPrintHostTest : public testing::Test {
  protected:
    QtWindowHost windows;
    // Passed twice to each host, to choose files and to answer questions, so both kinds of request
    // land in one log in their order.
    ScriptedHost files;
    QtPrintHost withPdf{windows, files, files, QtPrintHost::PdfPrinter::Listed, noSystemPrinters};
    QtPrintHost withoutPdf{windows, files, files, QtPrintHost::PdfPrinter::Omitted,
                           noSystemPrinters};
};

} // namespace

TEST_F(QtPrintHostTest, WithoutSystemPrintersThePdfPrinterIsListedAndTheDefault) {
    EXPECT_EQ(withPdf.printers(), (std::vector<PrinterEntry>{{"PDF", "PDF", {"FILE:"}}}));
    EXPECT_EQ(withPdf.defaultPrinter(), QtPrintHost::PdfFile);
    EXPECT_NE(withPdf.loadDriver(QtPrintHost::PdfFile), nullptr);
}

TEST_F(QtPrintHostTest, WithoutThePdfPrinterNothingIsListedAndNothingLoads) {
    EXPECT_TRUE(withoutPdf.printers().empty());
    EXPECT_EQ(withoutPdf.defaultPrinter(), std::nullopt);
    EXPECT_EQ(withoutPdf.loadDriver(QtPrintHost::PdfFile), nullptr);
    // This host does list a printer, but an entry that is not in its list gets no driver.
    EXPECT_EQ(withPdf.loadDriver({"HP LaserJet III", "HPPCL5A", "LPT1:"}), nullptr);
}

TEST_F(QtPrintHostTest, ThePdfPrinterAsksForItsFileAtEachJob) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath("job.pdf");
    const auto driver = withPdf.loadDriver(QtPrintHost::PdfFile);
    ASSERT_NE(driver, nullptr);

    // A cancelled chooser: no device is made, and the same driver can be asked again.
    files.queueFile(std::nullopt);
    EXPECT_EQ(driver->createDevice(), nullptr);
    files.queueFile(QFile::encodeName(path).toStdString());
    const auto device = driver->createDevice();
    ASSERT_NE(device, nullptr);
    const std::string chooser = "chooseFileToSave \"Print to File\" \"*.pdf\" \"\"";
    // Two entries for two calls: the file is asked for at each createDevice(), not once for the
    // driver.
    EXPECT_EQ(files.log(), (std::vector<std::string>{chooser, chooser}));
}

TEST_F(QtPrintHostTest, APdfFileNamedWithoutExtensionGetsPdf) {
    struct Case {
        const char* name;
        const char* typed;
        const char* written;
    };
    // The extension is recognised in capitals too, so job.PDF does not become job.PDF.pdf.
    const Case cases[] = {
        {"no extension", "job", "job.pdf"},
        {"extension of its own", "job.PDF", "job.PDF"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const auto driver = withPdf.loadDriver(QtPrintHost::PdfFile);
        ASSERT_NE(driver, nullptr);
        files.queueFile(QFile::encodeName(directory.filePath(row.typed)).toStdString());
        const auto device = driver->createDevice();
        ASSERT_NE(device, nullptr);
        // A job that is not ended leaves no file, so the whole job is run before the folder is
        // listed.
        ASSERT_EQ(device->startDocument("Sorven Print"), SpoolerStatus::Ok);
        ASSERT_EQ(device->startPage(), SpoolerStatus::Ok);
        ASSERT_EQ(device->endPage(), SpoolerStatus::Ok);
        ASSERT_EQ(device->endDocument(), SpoolerStatus::Ok);

        // The whole folder is compared, so a leftover beside the PDF would fail too.
        EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList{row.written});
    }
}

TEST_F(QtPrintHostTest, ThePdfPrinterAsksBeforeReplacingAFile) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const std::string path = QFile::encodeName(directory.filePath("old.pdf")).toStdString();
    writeBytes(path, {'o', 'l', 'd'});
    const auto driver = withPdf.loadDriver(QtPrintHost::PdfFile);
    ASSERT_NE(driver, nullptr);
    struct Case {
        const char* name;
        Answer answer;
        bool jobGoesOn;
    };
    const Case cases[] = {
        {"No", Answer::No, false},
        {"Cancel", Answer::Cancel, false},
        {"Yes", Answer::Yes, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The log belongs to the fixture and would otherwise grow from row to row; the two entries
        // expected are the chooser and then the question.
        files.clearLog();
        files.queueFile(path);
        files.queueAnswer(row.answer);
        EXPECT_EQ(driver->createDevice() != nullptr, row.jobGoesOn);
        ASSERT_EQ(files.log().size(), 2U);
        EXPECT_NE(files.log()[1].find("File already exists. Overwrite?"), std::string::npos);
        // Even after Yes the old bytes stay, as no document has been started or ended on the
        // device.
        EXPECT_EQ(fileBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    }
}

namespace {

// Stops short of endDocument(), so that callers can abort, delete or end the job themselves.
void printOnePage(PrintDevice& device) {
    ASSERT_EQ(device.startDocument("Sorven Print"), SpoolerStatus::Ok);
    ASSERT_EQ(device.startPage(), SpoolerStatus::Ok);
    device.surface().moveTo(0, 0);
    device.surface().lineTo(100, 50);
    ASSERT_EQ(device.endPage(), SpoolerStatus::Ok);
}

} // namespace

TEST(QtPrintDeviceTest, APdfJobWritesOnePagePerStartedPage) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is needed to count the pages";
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath("three.pdf");
    QtPrintDevice device(QFile::encodeName(path).toStdString(), QtPrintHost::defaultPdfLayout());
    // A4 or Letter inside 10 mm margins, at 300 dots per inch.
    EXPECT_GT(device.pageSize().width, 2200);
    EXPECT_LT(device.pageSize().width, 2300);
    EXPECT_GT(device.pageSize().height, 3000);

    ASSERT_EQ(device.startDocument("Sorven Print"), SpoolerStatus::Ok);
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(device.startPage(), SpoolerStatus::Ok);
        device.surface().moveTo(0, 0);
        device.surface().lineTo(100, 0);
        ASSERT_EQ(device.endPage(), SpoolerStatus::Ok);
    }
    ASSERT_EQ(device.endDocument(), SpoolerStatus::Ok);

    EXPECT_EQ(pdfPages(path), 3);
}

TEST(QtPrintDeviceTest, ADroppedPdfJobLeavesTheFileAsItWas) {
    const TemporaryDirectory directory;
    writeBytes(directory / "old.pdf", {'o', 'l', 'd'});
    for (const char* name : {"old.pdf", "new.pdf"}) {
        SCOPED_TRACE(name);
        {
            QtPrintDevice dropped(directory / name, QtPrintHost::defaultPdfLayout());
            printOnePage(dropped);
            dropped.abortDocument();
            // Neither ended nor aborted: the destructor at the closing brace has to drop this job
            // before the files are checked.
            QtPrintDevice deleted(directory / name, QtPrintHost::defaultPdfLayout());
            printOnePage(deleted);
        }
    }
    EXPECT_EQ(fileBytes(directory / "old.pdf"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(std::filesystem::exists(directory / "new.pdf"));
}

TEST(QtPrintDeviceTest, AFileThatCannotBeWrittenFailsTheEndAndSaysWhy) {
    const TemporaryDirectory directory;
    const std::string path = directory / "missing/folder.pdf";
    QtPrintDevice device(path, QtPrintHost::defaultPdfLayout());
    // Starting and printing succeed although the folder is missing; the failure comes out at
    // endDocument().
    printOnePage(device);

    EXPECT_EQ(device.endDocument(), SpoolerStatus::GeneralError);
    // Stops the test here if there is no error, since the lines below dereference it.
    ASSERT_TRUE(device.fileError().has_value());
    EXPECT_EQ(device.fileError()->path, path);
    EXPECT_EQ(device.fileError()->errorNumber, ENOENT);
}
