/*
 * Checks two helpers of the pretest panel, one that decides from a caption whether a comment is
 * refused and one that builds a fixed-width guide field.
 */
#include "device/PretestPanel.h"

#include <gtest/gtest.h>

TEST(PretestPanelRules, CommentRefusedBeforeTheMinuteChanges) {
    // Seconds 57, 00 and 03 refuse and 54, 06 and 30 do not, counting up or down; a time without
    // seconds refuses too.
    struct Case {
        const char* caption;
        bool refused;
    } cases[] = {
        {"歩行開始まで 2分03秒", true},
        {"歩行開始まで 2分06秒", false},
        {"歩行開始まで 2分00秒", true},
        {"歩行開始より 3分57秒", true},
        {"歩行開始より 3分54秒", false},
        {"回復 1分00秒", true},
        {"回復 1分30秒", false},
        {"測定待機中", false},
        {"歩行 6分", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::commentRefused(QString::fromUtf8(c.caption)), c.refused) << c.caption;
    }
}

TEST(PretestPanelRules, GuideFieldIsPaddedOrCutTo2000) {
    const QString shortText = device::pretestGuideField("abc");
    EXPECT_EQ(shortText.size(), 2000);
    EXPECT_TRUE(shortText.startsWith("abc "));
    const QString longText = device::pretestGuideField(QString(2100, u'あ'));
    EXPECT_EQ(longText, QString(2000, u'あ'));
}
