/*
 * Checks how two settings and the current prompt decide which part of the Borg table is offered,
 * when hovering is allowed and which label belongs to a button.
 */
#include "device/BorgPickMode.h"

#include <gtest/gtest.h>

using device::BorgPickMode;

// A setting of 1 takes its part out of the table, while 0 and 2 both leave it in. With both parts
// left the prompt decides: the chest prompt or an empty text puts the chest first, the legs prompt
// or a single blank means the legs are next.
TEST(BorgPickMode, ModeBySettingsAndPrompt) {
    const QString chestPrompt = QStringLiteral("胸部 修正ボルグ値を入力します");
    struct Case {
        int chest;
        int legs;
        QString prompt;
        BorgPickMode mode;
    } cases[] = {
        {1, 1, chestPrompt, BorgPickMode::NoTable},
        {0, 1, chestPrompt, BorgPickMode::ChestOnly},
        {2, 1, chestPrompt, BorgPickMode::ChestOnly},
        {1, 0, chestPrompt, BorgPickMode::LegsOnly},
        {1, 2, chestPrompt, BorgPickMode::LegsOnly},
        {0, 0, chestPrompt, BorgPickMode::ChestFirst},
        {0, 2, QString(), BorgPickMode::ChestFirst},
        {0, 0, device::kBorgLegsPrompt, BorgPickMode::LegsSecond},
        {2, 0, QStringLiteral(" "), BorgPickMode::LegsSecond},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::borgPickMode(c.chest, c.legs, c.prompt), c.mode)
            << c.chest << "/" << c.legs << " " << c.prompt.toStdString();
    }
}

TEST(BorgPickMode, HoverOnlyWhileAValueIsWanted) {
    EXPECT_TRUE(device::borgHoverAllowed(" "));
    EXPECT_TRUE(device::borgHoverAllowed(QStringLiteral("胸部 修正ボルグ値を入力します")));
    EXPECT_TRUE(device::borgHoverAllowed(device::kBorgLegsPrompt));
    EXPECT_FALSE(device::borgHoverAllowed(QStringLiteral("修正ボルグ スケール")));
    // Both pairs fit 23 minus the button index: 23 - 11 = 12.
    EXPECT_EQ(device::borgWindowButtonToLabel(0), 23);
    EXPECT_EQ(device::borgWindowButtonToLabel(11), 12);
}
