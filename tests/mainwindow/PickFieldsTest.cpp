#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "shell/Globals.h"

namespace {

class PickFields : public ::testing::Test {
protected:
    void SetUp() override {
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
    }
    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(PickFields, FocusTrimsAndHighlightsAndLeavingGivesTheFieldsBackground) {
    form->Combo4->setText("  山田  ");
    emit form->Combo4->GotFocus();
    EXPECT_EQ(form->Combo4->text(), "山田");
    EXPECT_EQ(form->Combo4->backColor(), 12640511u);
    emit form->Combo4->LostFocus();
    EXPECT_EQ(form->Combo4->backColor(), 0xFFFFFFu);
    emit form->Combo1->DropDown();
    EXPECT_EQ(form->Combo1->backColor(), 12640511u);
    emit form->Combo1->LostFocus();
    EXPECT_EQ(form->Combo1->backColor(), platform::syscolor::kWindowBackground);
}

TEST_F(PickFields, EnterWalksTheChainAndOnlyTheStaffAndDiagnosisFieldsBeep) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const struct {
        platform::ComboBox* from;
        QWidget* to;
        int beeps;
    } chain[] = {
        {form->Combo1, form->Combo4, 1},           {form->Combo10, form->Combo15, 1},
        {&form->Combo11[0], &form->Combo11[1], 0}, {&form->Combo11[1], &form->Text12[0], 0},
        {&form->Combo12[1], &form->Text12[6], 0},
    };
    for (const auto& step : chain) {
        beeps.clear();
        int code = 13;
        emit step.from->KeyDown(code, 0);
        EXPECT_EQ(beeps.count(), step.beeps);
        EXPECT_TRUE(step.to->hasFocus() || step.to->isAncestorOf(QApplication::focusWidget()));
    }
    beeps.clear();
    int other = 40;
    emit form->Combo1->KeyDown(other, 0);
    EXPECT_EQ(beeps.count(), 0);
}

}  // namespace
