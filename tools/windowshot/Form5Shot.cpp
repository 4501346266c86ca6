#include "Form5Shot.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

#include "ProgramStart.h"

#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form5.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "live/form5.h"
#include "patients/PatientFileRegister.h"
#include "settings/Form10.h"
#include "settings/ParamSave.h"
#include "shell/Form11.h"

namespace {

// The launcher's first menu page opens the RT-capture window with this item.
constexpr int kRtCaptureItem = 11;

void rtShotPump() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
}

// Three patients registered before their tests, a day apart, the newest listed first.
void rtShotRegisterPatients() {
    const struct {
        const char *id, *name, *height, *weight, *year, *month, *day, *age;
        int sex;
    } patients[] = {
        {"A-1022", "佐藤 花子", "152.5", "48.2", "1948", "3", "21", "76", 1},
        {"A-1023", "鈴木 一郎", "168.0", "66.4", "1939", "11", "2", "84", 0},
        {"A-1024", "山田 太郎", "171.2", "63.5", "1952", "7", "14", "71", 0},
    };
    QDateTime when(QDate(2024, 4, 28), QTime(9, 0, 0));
    for (const auto& p : patients) {
        patients::PatientEntry e;
        e.id = QString::fromUtf8(p.id);
        e.name = QString::fromUtf8(p.name);
        e.department = QStringLiteral("呼吸器内科");
        e.doctor = QStringLiteral("高橋 医師");
        e.therapist = QStringLiteral("田中 PT");
        e.height = QString::fromUtf8(p.height);
        e.weight = QString::fromUtf8(p.weight);
        e.birthYear = QString::fromUtf8(p.year);
        e.birthMonth = QString::fromUtf8(p.month);
        e.birthDay = QString::fromUtf8(p.day);
        e.age = QString::fromUtf8(p.age);
        e.sex = p.sex;
        patients::registerPatient(g_Data_Folder, e, when, 0);
        when = when.addDays(1);
    }
}

// Answers every question "はい" and takes every notice while it lives. The window's return to
// the front after a box would click its patient item again, as a return from the help window
// would; the picture keeps the state the steps left, so that return is let pass.
class RtShotAnswers {
public:
    RtShotAnswers() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                g_RT_Skip_Activate = 1;
                Forms::MS_Form5().はい_Click();
            }
            if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
                g_RT_Skip_Activate = 1;
                Forms::MS_Form2().はい_Click();
            }
            if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
                g_RT_Skip_Activate = 1;
                Forms::MS_Form3().はい_Click();
            }
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

// The newest patient chosen from the list the activation opened, as a click on its row does.
void rtShotChoosePatient(form5& w) {
    w.vsFlexGrid3->setRow(1);
    w.vsFlexGrid3_Click();
    rtShotPump();
}

// Lets the window system deliver what the steps caused (activation, repaints) before the
// picture.
void rtShotSettle() {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

int rtShotPadOf(form5& w, const QString& value) {
    for (int i = 0; i <= 21; ++i) {
        if (w.SSPanel3[i].caption().trimmed() == value) {
            return i;
        }
    }
    return 0;
}

// Runs the 3/6/3 test on the program's clock to RT time t as the operator does: the start
// pressed, the walk started when it is awaited, a Borg value given in each minute that asks
// for one, laps at 75 s and 160 s of the walk and a rest of 20 s closed before the second lap.
void rtShotWalkTo(form5& w, platform::VirtualClock& clock, int t) {
    const QString borg[] = {QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("3"),   QStringLiteral("4"), QStringLiteral("5")};
    int given = 0;
    int lastMinute = -1;
    int seen = -1;
    // The settings ask for a Borg value in every minute of the run.
    g_Borg_Input_Minutes.fill(1);
    w.SSPanel9_Click(0);
    for (int guard = 0; w.rtTime() < t && guard < 100000; ++guard) {
        clock.advanceToNextDue();
        rtShotPump();
        const int now = w.rtTime();
        if (now == seen) {
            continue;
        }
        seen = now;
        if (w.SSPanel9[0].caption().trimmed() == QStringLiteral("歩行開始")) {
            w.SSPanel9_Click(0);
        }
        if (w.SSPanel3[1].enabled() && now / 60 != lastMinute && now % 60 >= 8) {
            lastMinute = now / 60;
            w.SSPanel3_Click(rtShotPadOf(w, borg[given % 6]));
            ++given;
        }
        const int walkSec = now - w.m_Pre_Rest_Min * 60;
        if (walkSec == 5 || walkSec == 80 || walkSec == 165) {
            w.SSPanel12_Click(1);
        }
        if (walkSec == 120 || walkSec == 140) {
            w.SSPanel12_Click(0);
        }
    }
}

// Opens the RT-capture window from the launcher over three pre-registered patients and runs
// prepare on it once it is shown; the picture is taken after prepare.
bool rtShotOpen(const QString& pngPath, int screenMode,
                const std::function<void(form5&, platform::VirtualClock&)>& prepare) {
    platform::VirtualClock& clock = windowshot::startProgram(screenMode);
    clock.setAdvanceOnDoEvents(false);
    rtShotRegisterPatients();
    // A lap of 100 m, saved as the parameter window saves it: the launcher reloads the
    // parameter file when it opens the window.
    Forms::Form10().Combo1[0].setText(QStringLiteral("100"));
    Module1::Settings_File_Put();
    bool saved = false;
    // The launcher makes a fresh window when it opens it, so the poll looks for whichever
    // window is shown modally, and waits for its activation to have opened the patient list:
    // the steps must not run inside the events that the activation lets through.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!Forms::form5_Loaded() || !Forms::form5().isVisible() ||
            !Forms::form5().isModalShown() || !Forms::form5().Frame7->visible() ||
            !Forms::form5().Frame3[1].visible()) {
            return;
        }
        poll.stop();
        QTimer::singleShot(300, [&] {
            form5& w = Forms::form5();
            {
                const RtShotAnswers answers;
                prepare(w, clock);
                rtShotSettle();
            }
            saved = windowshot::saveScreen(pngPath);
            w.Timer2->setEnabled(false);
            w.hideForm();
        });
    });
    poll.start(50);
    Forms::Form11().SSPanel1_Click(kRtCaptureItem);
    return saved;
}

void rtShotPhases(form5& w) {
    w.m_Pre_Rest_Min = 3;
    w.m_Walk_Min = 6;
    w.m_Post_Rest_Min = 3;
    w.Hoko_jikan_dsp();
}

}  // namespace

bool shootRtCaptureWindow(const QString& pngPath, int screenMode, const QString& page) {
    if (page == QStringLiteral("form5patient")) {
        return rtShotOpen(pngPath, screenMode, [](form5& w, platform::VirtualClock&) {
            rtShotChoosePatient(w);
            // The operator opens the list again: the chosen patient's fields stay filled.
            w.SSPanel11_Click(1);
            rtShotPump();
        });
    }
    if (page == QStringLiteral("form5walk")) {
        return rtShotOpen(pngPath, screenMode, [](form5& w, platform::VirtualClock& clock) {
            rtShotChoosePatient(w);
            rtShotPhases(w);
            rtShotWalkTo(w, clock, 3 * 60 + 200);
        });
    }
    if (page == QStringLiteral("form5summary")) {
        return rtShotOpen(pngPath, screenMode, [](form5& w, platform::VirtualClock& clock) {
            rtShotChoosePatient(w);
            rtShotPhases(w);
            rtShotWalkTo(w, clock, 3 * 60 + 200);
            w.Timer2->setEnabled(false);
            w.hozon();
            rtShotPump();
            // Side-menu item 0 lists the walk data of the saved run.
            w.SSPanel11_Click(10);
            w.SSPanel11_Click(0);
            rtShotPump();
        });
    }
    return rtShotOpen(pngPath, screenMode,
                      [](form5& w, platform::VirtualClock&) { rtShotChoosePatient(w); });
}
