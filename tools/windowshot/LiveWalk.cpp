#include "LiveWalk.h"

#include "ProgramStart.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

#include "analysis/Module1_BorgInput.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form4.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/LinkGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form9.h"
#include "patients/PatientFileList.h"
#include "patients/PatientFileRegister.h"
#include "platform/Clock.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

// 3 minutes of rest, 6 of walking, 3 of recovery at one sample a second; the picture is taken
// at the middle of the walk.
constexpr int kTestSamples = 720;
constexpr int kWalkStart = 180;
constexpr int kShotSample = 360;
constexpr int kRestFrom = 250;
constexpr int kRestTo = 275;
constexpr int kLiveEntry = 12;
// Samples of a measurement that still waits for the check's samples.
constexpr int kWaitingShotSample = 8;

QString record(int spo2, int pulse) {
    return QStringLiteral("LINK#001\n\nSpO2=%1 HR=%2  \n\n")
        .arg(spo2, 3, 10, QLatin1Char('0'))
        .arg(pulse, 3, 10, QLatin1Char('0'));
}

// SpO2 falls and the pulse rate rises while walking; both hold during the rest.
std::pair<int, int> reading(int i) {
    const double ripple = std::sin(i * 0.7) * 0.8;
    if (i < kWalkStart) {
        return {static_cast<int>(std::lround(97 + ripple)),
                static_cast<int>(std::lround(74 + ripple * 2))};
    }
    const double walked = std::min(1.0, (i - kWalkStart) / 120.0);
    const bool resting = i >= kRestFrom && i < kRestTo;
    const double spo2 = 97 - 7 * walked + (resting ? 3 : 0) + ripple;
    const double pulse = 74 + 42 * walked - (resting ? 10 : 0) + ripple * 3;
    return {static_cast<int>(std::lround(spo2)), static_cast<int>(std::lround(pulse))};
}

// A patient registered before the test whose name fills the whole name box (twelve full-width
// characters), so the live panel shows the longest name it has to.
void registerWalkPatient() {
    patients::PatientEntry e;
    e.id = QStringLiteral("P-2024-000731");
    e.name = QStringLiteral("ワタナベ　アレクサンドラ");
    e.department = QStringLiteral("呼吸器内科");
    e.doctor = QStringLiteral("高橋 医師");
    e.therapist = QStringLiteral("田中 PT");
    e.height = QStringLiteral("158.0");
    e.weight = QStringLiteral("52.5");
    e.birthYear = QStringLiteral("1950");
    e.birthMonth = QStringLiteral("6");
    e.birthDay = QStringLiteral("3");
    e.age = QStringLiteral("73");
    e.sex = 1;
    patients::registerPatient(g_Data_Folder, e, QDateTime(QDate(2024, 4, 30), QTime(9, 0)), 0);
}

// The clinician presses "患者名 選択" on the live panel, double-clicks the patient in the
// registration window's list of pre-registered patients and confirms the choice.
void chooseWalkPatient(Form2& form) {
    bool picked = false;
    QElapsedTimer waited;
    waited.start();
    // The confirmation comes up inside the double click, so its own hand answers it: a timer
    // does not fire again while its own tick is still running.
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [] {
        if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
            Forms::MS_Form4().はい_Click();
        }
    });
    confirm.start(20);
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        if (picked || !Forms::Form9_Loaded() || !Forms::Form9().isModalShown()) {
            return;
        }
        Form9& list = Forms::Form9();
        // A list that never comes closes the window, so the picture is still taken.
        if (waited.elapsed() > 10000) {
            list.hideForm();
            return;
        }
        // The window's activation lists the pre-registered patients first.
        if (list.vsFlexGrid3->rows() <= 1 ||
            store::trimBlanks(list.Label47[0].caption()) !=
                patients::patientListTitle(patients::PatientListKind::PreRegistered, QString())) {
            return;
        }
        picked = true;
        list.Grid_Pointer_Y = list.vsFlexGrid3->rowHeight(0) + 1;
        list.vsFlexGrid3->setRow(1);
        list.vsFlexGrid3_Click();
        list.vsFlexGrid3_DblClick();
    });
    hand.start(20);
    form.live().SSPanel16_Click(1);
}

// The pointer rests over the SpO2 graph at two fifths of its width.
void pointAtSpo2Graph(Form2& form) {
    platform::VSDraw& graph = *form.graph().VSDraw1;
    const QPointF at(graph.width() * 0.4, graph.height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, graph.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&graph, &move);
}

// What the start of a live walk test leaves for the sample step; a measurement that waits for
// its check's samples runs without a planned length.
void prepareWalk(Form2& form, bool waiting) {
    g_Comm_Interval_Sec = 1;
    g_Sample_Interval = 1;
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
    Module1::Borg_Input_Enable();
    g_Test_Samples = kTestSamples;
    g_Continuous_Samples = kTestSamples;
    g_Run_Mode = waiting ? 4 : 3;
    g_After_Test_Phase = 0;
    g_Window_First = 0;
    g_Live_Sample_No = 0;
    g_Sample_Spo2.assign(kTestSamples + 3600, 0);
    g_Sample_Pulse.assign(kTestSamples + 3600, 0);
    g_Sample_Time.assign(kTestSamples + 3600, QString());
    g_Link_Active.fill(0);
    g_Link_Active[1] = 1;
    g_Rest_Marker_Count = 0;
    g_Rest_Marker_Start.fill(0);
    g_Rest_Marker_End.fill(0);
    g_Rest_Edge = 0;
    g_Comment_Time.fill(0);
    g_Plot_X_Built = 0;
    g_Spo2_Upper_Line = 101;
    g_Spo2_Lower_Line = 90;
    g_Pulse_Upper_Line = 130;
    g_Pulse_Lower_Line = 40;
    g_Show_Spo2_Lower_Line = 1;
    g_Show_Comment_Mark = 1;
    // The standard scale the parameter file gives the axes.
    form.graph().Label2->setCaption(QStringLiteral("100"));
    form.graph().Label1->setCaption(QStringLiteral("70"));
    form.graph().Label9->setCaption(QStringLiteral("150"));
    form.graph().Label10->setCaption(QStringLiteral("50"));
    form.Label23[5].setCaption(QStringLiteral("〔 Blu_ File 〕"));
    form.live().SSCommand2->setCaption(QStringLiteral("測定中"));
    form.Frame15->setVisible(true);
    form.Frame15->raise();
    form.graph().Label19[12].setVisible(true);
    form.graph().Label35[0].setVisible(true);
    for (platform::VSDraw* strip : {&form.VSDraw7[3], &form.VSDraw7[4]}) {
        strip->setVisible(true);
    }
    g_Rx_Time = platform::clockText();
    live::programSampleClock().reset(platform::clock().secondsOfDay());
}

// The Borg values the operator has entered by the middle of the walk.
void enterBorgValues(Form2& form, int sample) {
    const int minute = sample / 60;
    if (sample % 60 != 0 || minute == 0) {
        return;
    }
    const char* chest[] = {"0", "0", "0.5", "1", "2", "3", "4"};
    const char* legs[] = {"0", "0.5", "0.5", "1", "3", "4", "5"};
    const int slot = minute <= 3 ? minute - 1 : 24 + minute - 3;
    form.testData().Text10[slot].setText(QString::fromLatin1(chest[minute]));
    form.testData().Text14[slot].setText(QString::fromLatin1(legs[minute]));
}

}  // namespace

bool shootLiveWalk(const QString& pngPath, int screenMode, bool waiting) {
    platform::VirtualClock& clock = windowshot::startProgram(screenMode);
    registerWalkPatient();
    Form2& form = Forms::Form2();
    bool saved = false;
    windowshot::whenShown(form, [&] {
        chooseWalkPatient(form);
        // The sample steps below are the only passing of time.
        clock.setAdvanceOnDoEvents(false);
        prepareWalk(form, waiting);
        for (int i = 0; i <= (waiting ? kWaitingShotSample : kShotSample); ++i) {
            clock.advance(1000);
            if (i == kRestFrom || i == kRestTo) {
                g_Walk_Stop_Disabled = 0;
                g_Rest_Edge = i == kRestFrom ? 0 : 1;
                form.live().Blu_Break_Haba_Set();
            }
            if (i == 300) {
                g_Comment_Time[1] = i;
            }
            enterBorgValues(form, i);
            const auto [spo2, pulse] = reading(i);
            g_Rx_Record = record(spo2, pulse);
            form.live().System_Timer();
            form.live().Blu_Data_Show();
        }
        if (!waiting) {
            pointAtSpo2Graph(form);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    // The live measurement entry of the launcher's first page.
    Forms::Form11().SSPanel1_Click(kLiveEntry);
    return saved;
}
