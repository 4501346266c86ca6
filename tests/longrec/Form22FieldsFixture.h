#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QInputMethodEvent>
#include <QTest>
#include <array>
#include <utility>

#include "Form22Screen.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace testsupport {

// The long-recording window shown and active on its data page, its entry panels enabled as an
// opened test leaves them, with the boxes emptied and the program-wide field state of a fresh
// run; 10 April 2026 on a virtual clock.
class Form22Fields : public ::testing::Test {
protected:
    void SetUp() override {
        useVirtualClock(QDateTime(QDate(2026, 4, 10), QTime(10, 0)));
        g_Loading_Settings = 0;
        g_Live_Running = 0;
        g_Show_Download_Pending = 0;
        g_Activate_Request = QString();
        g_Form22_List_Refresh = 0;
        f = &Forms::Form22();
        f->showForm(false);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->SSTab1->setTab(0);
        f->dataPage().SSPanel4->setEnabled(true);
        f->dataPage().SSPanel7->setEnabled(true);
        g_Sex = 0;
        g_Birth_Era = 0;
        g_Sex_Set_By_Code = 0;
        g_Patient_Search_Key = -1;
        g_Show_Ref_Distance = 0;
        g_Walk_Minutes = "6";
        g_Distance_Entered = 0;
        g_Diagnosis_Text = QString();
        g_Free_Item_Kind.fill(0);
        f->Shown_Record() = {};
        for (auto* boxes : {&f->dataPage().Text2, &f->dataPage().Text9, &f->dataPage().Text11,
                            &f->dataPage().Text12, &f->dataPage().Text3}) {
            for (const auto& [i, box] : *boxes) {
                box->setText(QString());
            }
        }
        f->dataPage().Text8->setText(QString());
        for (platform::ComboBox* combo :
             {f->dataPage().Combo1, f->dataPage().Combo4, f->dataPage().Combo10,
              f->dataPage().Combo15, &f->dataPage().Combo11[0], &f->dataPage().Combo11[1],
              &f->dataPage().Combo12[0], &f->dataPage().Combo12[1]}) {
            combo->setText(QString());
        }
        f->dataPage().Option7[0].setValue(true);
        foldFrames();
    }

    // The fold frames as the window opens: any an earlier test left open is folded by its
    // button.
    void foldFrames() {
        for (const auto& [button, frame] : folds()) {
            if (!folded(*frame)) {
                EXPECT_TRUE(pressInView(*button));
            }
        }
    }
    std::array<std::pair<platform::CommandButton*, platform::Frame*>, 3> folds() const {
        return {{{f->dataPage().Command5, &f->dataPage().Frame48[2]},
                 {f->dataPage().Command11, &f->dataPage().Frame48[0]},
                 {f->dataPage().Command14, &f->dataPage().Frame24[5]}}};
    }
    bool folded(const platform::Frame& frame) const {
        return frame.height() == f->dataPage().Frame19[1].height();
    }
    // Opens the blood-pressure frame by its button, so its boxes show.
    void openPressures() {
        if (folded(f->dataPage().Frame24[5])) {
            ASSERT_TRUE(pressInView(*f->dataPage().Command14));
        }
    }

    void TearDown() override {
        foldFrames();
        f->hide();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    // Whether the control or one of its parts has the keyboard focus.
    static bool hasFocus(QWidget& w) { return focused() == &w || w.isAncestorOf(focused()); }

    void type(const QString& keys) { QTest::keyClicks(focused(), keys); }
    void press(Qt::Key key) { QTest::keyClick(focused(), key); }

    // Gives a control the focus, types into it and presses Enter; counts the beeps from the
    // typing on.
    void enterIn(QWidget& w, const QString& typed) {
        w.setFocus();
        beeps.clear();
        type(typed);
        press(Qt::Key_Return);
    }

    static void commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(focused(), &event);
    }

    Form22* f = nullptr;
    platform::BeepRecorder beeps;
};

// The back colour of an entry field while it has the focus.
constexpr std::uint32_t kForm22FocusColour = 0xC0E0FF;

}  // namespace testsupport
