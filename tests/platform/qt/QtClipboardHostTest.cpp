/*
 * Puts byte blocks on the clipboard through QtClipboardHost and checks both what it reads back and
 * what Qt's process-wide clipboard then holds.
 */
#include "platform/qt/QtClipboardHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <array>

TEST(QtClipboardHostTest, BlockTravelsUnderItsPrivateMimeType) {
    QtClipboardHost clipboard;
    const std::array<std::uint8_t, 5> block{1, 0, 0, 0, 2};

    clipboard.setData(blockClipboardFormat, block);

    EXPECT_EQ(clipboard.data(blockClipboardFormat), (std::vector<std::uint8_t>{1, 0, 0, 0, 2}));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-sorven-0200"));
    // A format that was not written answers nullopt, not an empty block.
    EXPECT_EQ(clipboard.data(0x0201), std::nullopt);
}

TEST(QtClipboardHostTest, WritingReplacesEverythingOnTheClipboard) {
    QtClipboardHost clipboard;
    const std::array<std::uint8_t, 1> block{2};

    clipboard.setData(blockClipboardFormat, block);
    QGuiApplication::clipboard()->setText("from another program");
    EXPECT_EQ(clipboard.data(blockClipboardFormat), std::nullopt);

    // The text is still on the clipboard here, so hasText() turning false shows that the write
    // dropped it.
    clipboard.setData(blockClipboardFormat, block);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
    EXPECT_EQ(clipboard.data(blockClipboardFormat), (std::vector<std::uint8_t>{2}));
}
