#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include "Form5RunFixture.h"
#include "ScreenPress.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "live/Form6.h"
#include "store/ParamGlobals.h"
#include "store/TestPairFile.h"

namespace {

// Every box the run raises is answered with its first button, pressed on the screen; when a
// box goes away the window manager hands the focus back to the RT-capture window, which
// activates it again.
class RegisteredRunBoxes {
public:
    explicit RegisteredRunBoxes(form5& window) : m_window(window) {
        for (platform::Form* box : {static_cast<platform::Form*>(&Forms::MS_Form2()),
                                    static_cast<platform::Form*>(&Forms::MS_Form3()),
                                    static_cast<platform::Form*>(&Forms::Form6())}) {
            QObject::connect(box, &platform::Form::hidden, &m_timer,
                             [this] { m_activationDue = true; });
        }
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_activationDue) {
                m_activationDue = false;
                QCoreApplication::postEvent(&m_window, new QEvent(QEvent::WindowDeactivate));
                QCoreApplication::postEvent(&m_window, new QEvent(QEvent::WindowActivate));
            } else if (Forms::MS_Form3().isModalShown()) {
                seen << Forms::MS_Form3().caption().trimmed() + u'|' +
                            Forms::MS_Form3().Ms_bun->caption().trimmed();
                testsupport::click(*Forms::MS_Form3().はい);
            } else if (Forms::MS_Form2().isModalShown()) {
                seen << Forms::MS_Form2().caption().trimmed() + u'|' +
                            Forms::MS_Form2().Ms_bun[0].caption().trimmed();
                testsupport::click(*Forms::MS_Form2().はい);
            } else if (Forms::Form6().isModalShown()) {
                seen << Forms::Form6().caption().trimmed();
                Forms::Form6().Combo5->setText(QStringLiteral("30"));
                testsupport::click(Forms::Form6().Command4[0]);
            }
        });
        m_timer.start(5);
    }
    QStringList seen;

private:
    form5& m_window;
    bool m_activationDue = false;
    QTimer m_timer;
};

class form5RegisteredRun : public rtrun::Form5RunTest {
protected:
    void SetUp() override {
        Form5RunTest::SetUp();
        keep(g_Data_Folder);
        keep(g_Borg_Input_Minutes);
        keep(g_Walk_Remainder);
        g_Data_Folder = testsupport::programFolder() + QStringLiteral("/data/");
        QDir().mkpath(g_Data_Folder);
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        // The chest value is asked in every minute of the run.
        g_Borg_Chest_Mode = Param_Record.Borg_Chest_Mode = 0;
        g_Borg_Input_Minutes.fill(1);
        // The screen as the window opens it, no patient on it.
        form->Label7->setCaption(QString());
        form->Text2[1].setText(QString());
        form->SSPanel2[0].setCaption(QStringLiteral("名前："));
        // A measured test of another patient: the list of pre-registered files is empty.
        store::Test_Record measured;
        measured.Patient_Name = QStringLiteral("山田 太郎");
        measured.Test_Date = QStringLiteral("2024/04/20");
        measured.File_Key = 20240420100000.0;
        ASSERT_TRUE(store::writeTestRecordFile(
            g_Data_Folder + QStringLiteral("山田 太郎-20240420100000.KPF"), measured));
    }
    QStringList dataFiles() const { return QDir(g_Data_Folder).entryList(QDir::Files); }
    // Pad i shows "0", "0.5", then i − 1.
    int padShowing(const QString& value) const {
        for (int i = 0; i <= 21; ++i) {
            if (form->SSPanel3[i].caption().trimmed() == value) {
                return i;
            }
        }
        return -1;
    }
};

}  // namespace

// A patient registered in the window's own patient area, then walked and saved: the run goes
// into that patient's file, which takes the time of the save, with the values pressed.
TEST_F(form5RegisteredRun, RunOfAPatientRegisteredHereIsSavedIntoTheFile) {
    RegisteredRunBoxes boxes(*form);
    form->showForm(false);
    platform::DoEvents();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form, &activation);
    platform::DoEvents();
    ASSERT_TRUE(form->Frame7->visible());

    // The patient item pressed before a name is typed only beeps.
    ASSERT_TRUE(testsupport::click(form->SSPanel11[1]));
    const QString name = QStringLiteral("鈴木 一郎");
    testsupport::typeByInputMethod(form->Text2[1], name);
    ASSERT_TRUE(testsupport::click(form->SSCommand4[0]));
    for (int i = 0; i < 5; ++i) {
        platform::DoEvents();
    }
    ASSERT_TRUE(dataFiles().contains(QStringLiteral("鈴木 一郎-20240501100000.KPF")));
    if (form->Frame7->visible()) {
        ASSERT_TRUE(testsupport::click(form->SSPanel11[1]));
    }
    ASSERT_FALSE(form->Frame7->visible());

    clock->advance(65000);
    ASSERT_TRUE(testsupport::click(form->SSPanel9[0]));
    // The chest value of each minute as it is asked: 0.5, 1, 2, ... ; laps at 5, 80 and 165 s of
    // the walk.
    const QString values[] = {QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"),   QStringLiteral("4"), QStringLiteral("5")};
    QStringList pressed;
    int seen = -1;
    int lastMinute = -1;
    for (int guard = 0; form->rtTime() < 700 && guard < 100000; ++guard) {
        clock->advanceToNextDue();
        const int t = form->rtTime();
        if (t == seen) {
            continue;
        }
        seen = t;
        if (form->SSPanel3[1].enabled() && t / 60 != lastMinute && t % 60 >= 8) {
            lastMinute = t / 60;
            const QString value = values[pressed.size() % 6];
            ASSERT_TRUE(testsupport::click(form->SSPanel3[padShowing(value)])) << t;
            pressed << value;
        }
        const int walkSec = t - form->m_Pre_Rest_Min * 60;
        if (walkSec == 5 || walkSec == 80 || walkSec == 165) {
            ASSERT_TRUE(testsupport::click(form->SSPanel12[1])) << t;
        }
    }
    // The window's clock took the start on its first tick after the press at 10:01:05.
    EXPECT_EQ(form->Label1[1].caption(), QStringLiteral("10:01:06"));
    ASSERT_TRUE(testsupport::click(form->SSPanel9[0]));
    ASSERT_EQ(form->Label2->caption(), QStringLiteral("歩行テストを終了します。"));
    ASSERT_TRUE(testsupport::click(form->Command1[1]));
    ASSERT_EQ(form->Label2->caption(), QStringLiteral("歩行履歴を保存します。"));
    const QString savedBase = name + u'-' + clock->now().toString(QStringLiteral("yyyyMMddHHmmss"));
    ASSERT_TRUE(testsupport::click(form->Command1[1]));
    for (int i = 0; i < 5; ++i) {
        platform::DoEvents();
    }

    EXPECT_EQ(boxes.seen,
              (QStringList{QStringLiteral("検査前患者登録|[ 名前 鈴木 一郎 の "
                                          "患者情報を検査前ファイルとして保存します。]"),
                           QStringLiteral("歩行距離端数の入力"),
                           QStringLiteral("データ保存|[  鈴木 一郎 の患者情報を 保存します。 ]")}));
    // The registration became the run's file, under the moment of the save.
    EXPECT_EQ(dataFiles(), (QStringList{QStringLiteral("山田 太郎-20240420100000.KPF"),
                                        savedBase + QStringLiteral(".KPF")}));
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(g_Data_Folder + savedBase + QStringLiteral(".KPF"), r));
    EXPECT_EQ(r.Patient_Name.trimmed(), name);
    EXPECT_EQ(r.RT_Patient_File.trimmed(), savedBase);
    EXPECT_EQ(r.Test_Date.trimmed(), QStringLiteral("2024-05-01"));
    EXPECT_EQ(r.RT_Rest_Start_Time.trimmed(), QStringLiteral("10:01:06"));
    EXPECT_EQ(r.Start_Time.trimmed(), QStringLiteral("10:01:06"));
    // One value in each of the twelve minutes: the four minutes up to the walk start, the six
    // walk minutes and the first two after the walk, each in its block's borgSlots.
    const int borgSlots[] = {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51};
    ASSERT_EQ(pressed.size(), 12);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(r.RT_Borg_Chest[borgSlots[k]].trimmed(), pressed[k]) << borgSlots[k];
        EXPECT_EQ(r.Borg_Chest[borgSlots[k]], pressed[k].toDouble()) << borgSlots[k];
    }
    EXPECT_EQ(r.RT_Borg_Chest[52].trimmed(), QStringLiteral("100"));
    EXPECT_EQ(r.RT_Lap_Text[2].trimmed(), QStringLiteral("01分25秒"));
    EXPECT_EQ(r.RT_Walk_Remainder.trimmed(), QStringLiteral("30"));
}
