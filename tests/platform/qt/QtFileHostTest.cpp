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
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                outcome.refusedByChooser = true;
                box->close();
                QTimer::singleShot(0, chooser, &QFileDialog::reject);
            }
        });
        chooser->selectFile(QString::fromStdString(typed));
        // accept() is the chooser's own OK, with its checks of the name.
        QMetaObject::invokeMethod(chooser, "accept", Qt::DirectConnection);
    });
    outcome.path = files.chooseFileToOpen("*.SRN");
    return outcome;
}

} // namespace

TEST(QtFileHostTest, OpenHandsBackAMissingFileForTheEditorToReport) {
    const TemporaryDirectory directory;
    const std::string missing = directory / "missing.SRN";

    const Outcome outcome = chooseTyped(missing);

    EXPECT_FALSE(outcome.refusedByChooser);
    EXPECT_EQ(outcome.path, missing);
}

TEST(QtFileHostTest, OpenHandsBackAnExistingFile) {
    const TemporaryDirectory directory;
    directory.write("tune.SRN", "x");

    const Outcome outcome = chooseTyped(directory / "tune.SRN");

    EXPECT_FALSE(outcome.refusedByChooser);
    EXPECT_EQ(outcome.path, directory / "tune.SRN");
}

TEST(QtFileHostTest, AFileNameToStartWithIsTakenAsTheFileSystemsUtf8) {
    QtWindowHost windows;
    QtFileHost files(windows);
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        offered = QFileInfo(chooser->selectedFiles().value(0)).fileName();
        chooser->reject();
    });
    EXPECT_EQ(files.chooseFileToSave("M\xC3\xA9lodie"), std::nullopt);
    EXPECT_EQ(offered, QStringLiteral("M\u00E9lodie"));
}
