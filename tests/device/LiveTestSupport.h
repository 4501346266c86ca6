#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_form.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeWindow.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "device/LinkGlobals.h"
#include "live/Form6.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "store/ParamRecord.h"

namespace livetest {

// A parameter file for a live test: 1-second samples, Continua frames, the given phases; the
// caller changes what its test needs before it is written.
inline store::Param_Record liveParams(const QString& pre, const QString& walk,
                                      const QString& post) {
    store::Param_Record p;
    p.Pre_Rest_Minutes = pre;
    p.Walk_Minutes = walk;
    p.Post_Rest_Minutes = post;
    p.Comm_Interval_Sec = 1;
    p.Rx_Threshold = 4;
    p.Run_Mode = 1;
    p.Walk_Wait_At_Start = 1;
    p.Retry_Window_Sec = 30;
    p.Lap_Timing_Off = 1;
    p.Rest_Timing_Off = 1;
    p.Borg_Chest_Mode = 1;
    p.Borg_Legs_Mode = 1;
    p.Rx_Error_Wait_Sec = 60;
    p.Alarm_Wait_Sec = 60;
    return p;
}

// The oximeter chosen by hand on COM3 at one sample a second, with no live test under way; the
// parameters are those of this test's program folder.
inline void idleLinkOnCom3() {
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    // The registry window is loaded as at start-up, so that no later window's loading of it
    // takes the registered port in place of the one chosen here.
    Forms::Form1();
    g_Com_Port = 3;
    g_Com_Port_By_Hand = 1;
    g_Dev_Slot = 0;
    g_Dev_Interval = {};
    g_Dev_Interval[0] = 1;
    g_Dev_Rx_Mode = {};
    g_Dev_Maker = QStringLiteral("***");
    g_Comm_Interval_Sec = 1;
    g_Connecting = 0;
    g_BT_Port_Error = 0;
    g_BT_Adapter_Off = 0;
    g_Live_Ended = 0;
    g_Live_Running = 0;
    g_Run_Mode = 0;
    g_Walk_Restarted = 0;
}

inline void writeParams(const store::Param_Record& p) {
    testsupport::writeProgramFile(QStringLiteral("System_data.FIL"), store::encodeParamRecord(p));
}

// What a modal box showed.
struct Shown {
    QString window;
    QString caption;
    QString text;
    bool stopEnabled = false;
};

// Answers the modal windows of a live test while it lives: the end-of-measurement box by a
// queue of answers (1 はい, 0 いいえ, 2 中止; none left: いいえ), the notices and warnings with
// their OK button, the remainder question with "は い" on its list's text. It keeps what each
// showed, in order.
class Dialogs {
public:
    Dialogs() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(2);
    }

    std::deque<int> endAnswers;
    QString remainder = QStringLiteral("0");
    // Runs while the end-of-measurement box is shown, before it is answered.
    std::function<void()> whileEndBoxShown;
    // Runs while a notice (MS_Form3) is shown, before it is answered.
    std::function<void()> whileNoticeShown;
    // Runs while the remainder question (Form6) is shown, before it is answered.
    std::function<void()> whileRemainderShown;
    QList<Shown> shown;

    int count(const QString& window) const {
        int n = 0;
        for (const Shown& s : shown) {
            n += s.window == window ? 1 : 0;
        }
        return n;
    }

private:
    void answer() {
        if (Forms::MS_form_Loaded() && Forms::MS_form().isModalShown()) {
            MS_form& box = Forms::MS_form();
            shown.append({QStringLiteral("MS_form"), box.caption(), box.Ms_bun->caption(),
                          box.中止->enabled()});
            if (whileEndBoxShown) {
                whileEndBoxShown();
            }
            const int a = endAnswers.empty() ? 0 : endAnswers.front();
            if (!endAnswers.empty()) {
                endAnswers.pop_front();
            }
            if (a == 1) {
                testsupport::click(*box.はい);
            } else if (a == 2) {
                testsupport::click(*box.中止);
            } else {
                testsupport::click(*box.キャンセル);
            }
        } else if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
            MS_Form3& box = Forms::MS_Form3();
            shown.append({QStringLiteral("MS_Form3"), box.caption(), box.Ms_bun->caption()});
            if (whileNoticeShown) {
                whileNoticeShown();
            }
            testsupport::click(*box.はい);
        } else if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            MS_Form2& box = Forms::MS_Form2();
            shown.append({QStringLiteral("MS_Form2"), box.caption(),
                          box.Ms_bun[0].caption() + u'|' + box.Ms_bun[1].caption()});
            testsupport::click(*box.はい);
        } else if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
            MS_Form4& box = Forms::MS_Form4();
            shown.append({QStringLiteral("MS_Form4"), box.caption(), box.Label1[0].caption()});
            testsupport::click(*box.はい);
        } else if (Forms::Form6_Loaded() && Forms::Form6().isModalShown() && !m_inRemainder) {
            Form6& question = Forms::Form6();
            shown.append({QStringLiteral("Form6"), question.caption(), question.Label6->caption()});
            if (whileRemainderShown) {
                // The question stays open, unanswered, while the hook lets time pass.
                m_inRemainder = true;
                whileRemainderShown();
                m_inRemainder = false;
            }
            question.Combo5->setText(remainder);
            testsupport::click(question.Command4[0]);
        }
    }

    QTimer m_timer;
    bool m_inRemainder = false;
};

// The live screen shown with a patient chosen and the start button idle, on the graph page as
// the launcher's live entry opens it.
inline void showLiveScreen(Form2& form) {
    // The fields as they stand count as unchanged, whatever test an earlier suite opened.
    form.testData().Check_Set();
    form.SSTab1->setTab(1);
    // Scaled to the screen as the launcher shows it on one smaller than its design size, and
    // active, so that its activation lays the Borg scale row out.
    shell::screen::applyScreenMode(form, *form.vsElasticLight1, QStringLiteral("Form2"), 0);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Frame4->setVisible(true);
    form.testData().Text2[1].setText(QStringLiteral("歩行 太郎"));
    form.live().SSCommand2->setCaption(QStringLiteral("開 始"));
}

}  // namespace livetest
