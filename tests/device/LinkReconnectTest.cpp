/*
 * Checks the port settings text, the two kinds of reconnect failure message and the limit on how
 * long reopening may take.
 */
#include "device/LinkReconnect.h"

#include <gtest/gtest.h>

TEST(LinkReconnect, SettingsAndFailureTexts) {
    EXPECT_EQ(device::linkCheckSettings(), QStringLiteral("9600,N, 8, 1"));
    // The slot is counted from zero, so slot 0 prints as No_ 1.
    const QString missing = device::reconnectFailureText(8002, 0, 0);
    EXPECT_TRUE(missing.startsWith(
        QStringLiteral("No_ 1 Com Port番号  0　は 既に使用済み、又は存在しない番号です。\r\r")));
    EXPECT_TRUE(missing.endsWith(QStringLiteral(
        "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して下さい。　　　")));
    EXPECT_TRUE(device::reconnectFailureText(8005, 2, 7)
                    .startsWith(QStringLiteral("No_ 3 Com Port番号  7　は 既に使用済み")));
    EXPECT_EQ(device::reconnectFailureText(100, 9, 12),
              QStringLiteral("No_ 10 Com Port番号  12 は通信不能です。\r\r"
                             "接続機器、通信ケーブル 及び　通信設定を確認して下さい。"));
}

TEST(LinkReconnect, SlowReopeningFails) {
    // A difference of 6 still passes; 7 gives the too-slow code.
    EXPECT_EQ(device::reconnectDelayCode(100, 106), 0);
    EXPECT_EQ(device::reconnectDelayCode(100, 107), device::kReconnectTooSlow);
}
