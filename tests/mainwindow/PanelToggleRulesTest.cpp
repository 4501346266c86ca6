#include "mainwindow/PanelToggleRules.h"

#include <gtest/gtest.h>

TEST(PanelToggleRules, HelpRefusedAroundTheWalkStart) {
    struct Case {
        const char* status;
        bool refused;
    };
    const Case cases[] = {
        // Count-down: its last seconds of each minute (0 to 5) are refused.
        {" 歩行開始まで ： 02分03秒", true},
        {" 歩行開始まで ： 02分05秒", true},
        {" 歩行開始まで ： 02分06秒", false},
        {" 歩行開始まで ： 00分00秒", true},
        // Counting up: 55 to 59.
        {"歩行開始より ： 01分55秒", true},
        {"歩行開始より ： 01分59秒", true},
        {"歩行開始より ： 01分54秒", false},
        {"歩行開始より ： 01分00秒", false},
        // Neither: only the seconds 00.
        {"12分00秒", true},
        {"12分01秒", false},
        {"歩行開始 ：", false},
        {"", false},
        {"歩行開始まで ： 02分ab秒", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mainwindow::helpRefused(QString::fromUtf8(c.status)), c.refused) << c.status;
    }
}

TEST(PanelToggleRules, DiagnosisResetRemovesTheLastName) {
    struct Case {
        const char* box;
        const char* after;
    };
    const Case cases[] = {
        {"喘息  COPD  肺線維症", "喘息  COPD  "},
        {"喘息  COPD", "喘息  "},
        {"  喘息  COPD  ", "喘息  "},
        {"喘息", ""},
        {"", ""},
        // Only the ordinary blank separates names.
        {"喘息　COPD", ""},
        // A blank inside a name is part of it.
        {"COPD 重症", ""},
        {"喘息  COPD 重症", "喘息  "},
        {"気管支 喘息  COPD", "気管支 喘息  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mainwindow::diagnosisWithoutLastName(QString::fromUtf8(c.box)),
                  QString::fromUtf8(c.after))
            << c.box;
    }
}
