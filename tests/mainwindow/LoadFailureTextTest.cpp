/*
 * Checks the exact wording built from an index, a port number and an error number.
 */
#include "mainwindow/LoadFailureText.h"

#include <gtest/gtest.h>

using mainwindow::loadFailureText;

TEST(LoadFailureText, MissingOrBusyPortAndOtherFailures) {
    const QString busy = QStringLiteral(
        "No_ 1 Com Port番号  3　は 既に使用済み、又は存在しない番号です。\r\r"
        "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して下さい。　　　");
    EXPECT_EQ(loadFailureText(0, 3, 8005), busy);
    EXPECT_EQ(loadFailureText(0, 3, 8002), busy);
    const QString other = QStringLiteral(
        "No_ 10 Com Port番号  0 は通信不能です。\r\r"
        "接続機器、通信ケーブル 及び　通信設定を確認して下さい。");
    EXPECT_EQ(loadFailureText(9, 0, 75), other);
    // The index is shown plus one, so -2 gives -1; a minus sign takes the place of the space
    // before non-negative numbers.
    EXPECT_TRUE(loadFailureText(-2, -1, 0).startsWith(QStringLiteral("No_-1 Com Port番号 -1 ")));
}
