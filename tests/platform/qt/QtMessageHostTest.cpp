/*
 * Shows messages through QtMessageHost and checks the QMessageBox that comes up and the answer it
 * gives. answer() queues a timer before the blocking messageBox() call; inside the box's event
 * loop the timer copies what is shown and then presses a button or closes the box. The tests
 * compare that copy with the message, and the returned answer with the button.
 */
#include "platform/qt/QtMessageHost.h"

#include "platform/qt/QtWindowHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Shows the message; the box that comes up is described and then answered with `press`.
Answer answer(const Message& message, QMessageBox::StandardButton press, Shown& shown) {
    QtWindowHost windows;
    QtMessageHost host(windows);
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Copied before the box is answered, as it may be gone once messageBox() returns.
        shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // NoButton stands for closing the box without pressing anything.
        if (press == QMessageBox::NoButton)
            box->close();
        else
            box->button(press)->click();
    });
    return host.messageBox(message);
}

} // namespace

TEST(QtMessageHostTest, ShowsExactlyTheTextsIconAndButtonsPassed) {
    Shown shown;
    const Answer result =
        answer({.text = "Current melody has been modified. Do you wish to save it?",
                .caption = "Warning",
                .icon = Icon::Information,
                .buttons = Buttons::YesNoCancel},
               QMessageBox::No, shown);

    EXPECT_EQ(result, Answer::No);
    EXPECT_EQ(shown.title, "Warning");
    EXPECT_EQ(shown.text, "Current melody has been modified. Do you wish to save it?");
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    // The whole set is compared, so a button too many fails as well as one missing.
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

TEST(QtMessageHostTest, FileNamesAndReasonsInATextShowAsUtf8) {
    Shown shown;
    // No buttons are named here, so the default set has to include OK for the press to find it.
    // The bytes C3 A9 must come out as the one letter é.
    static_cast<void>(answer({.text = "Cannot read /tmp/M\xC3\xA9lodie.SRN:\nPermission denied"},
                             QMessageBox::Ok, shown));
    EXPECT_EQ(shown.text, QStringLiteral("Cannot read /tmp/M\u00E9lodie.SRN:\nPermission denied"));
}

TEST(QtMessageHostTest, EachIconAndButtonSetMapsOntoItsOwn) {
    struct Case {
        const char* name;
        Icon icon;
        Buttons buttons;
        QMessageBox::StandardButton press;
        QMessageBox::Icon shownIcon;
        Answer answer;
    };
    // Closing the box answers OK when that is its sole button and Cancel when there are three.
    const Case cases[] = {
        {"stop, OK", Icon::Stop, Buttons::Ok, QMessageBox::Ok, QMessageBox::Critical, Answer::Ok},
        {"exclamation, OK closed", Icon::Exclamation, Buttons::Ok, QMessageBox::NoButton,
         QMessageBox::Warning, Answer::Ok},
        {"none, Yes", Icon::None, Buttons::YesNoCancel, QMessageBox::Yes, QMessageBox::NoIcon,
         Answer::Yes},
        {"question closed", Icon::Information, Buttons::YesNoCancel, QMessageBox::NoButton,
         QMessageBox::Information, Answer::Cancel},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Shown shown;
        const Answer result =
            answer({.text = "File does not exist.", .icon = row.icon, .buttons = row.buttons},
                   row.press, shown);
        EXPECT_EQ(result, row.answer);
        EXPECT_EQ(shown.icon, row.shownIcon);
        // A message without a caption gives an empty title.
        EXPECT_EQ(shown.title, "");
    }
}
