/*
 * Sends a click on an SSPanel11 item to the handler for its index, then runs a common ending that
 * tidies the pop-up, the item colours and the pointer. A handler that returns false skips that
 * ending, so it has to put the hourglass back to the default pointer itself. The ending goes by
 * whether the pop-up Frame3[3] is visible, so what a handler shows or hides also decides which
 * colours are cleared.
 */
#include <QWidget>

#include "live/RtColours.h"
#include "live/form5.h"
#include "patients/Form9.h"
#include "platform/Colors.h"

void form5::SSPanel11_Click(int Index) {
    setMousePointer(Hourglass);
    Command16[0].setVisible(false);
    SSPanel5->setCaption(QString());
    bool epilogue = true;
    switch (Index) {
        case 0:
            epilogue = Menu_Walk_Data();
            break;
        case 1:
            epilogue = Menu_Patient_Choice();
            break;
        case 2:
            epilogue = Menu_Comment();
            break;
        case 3:
            epilogue = Menu_Conditions();
            break;
        case 4:
            epilogue = Menu_Parameters();
            break;
        case 5:
            epilogue = Menu_Pretest_Guide();
            break;
        case 6:
            epilogue = Menu_Comment_Clear();
            break;
        case 7:
            epilogue = Menu_Patient_Register();
            break;
        case 8:
            epilogue = Menu_Comment_List();
            break;
        case 9:
            epilogue = Menu_Close();
            break;
        case 10:
            epilogue = Menu_Others();
            break;
        default:
            break;
    }
    if (!epilogue) {
        return;
    }
    if (Index == 1 || Index == 2 || Index == 4) {
        Frame3[3].setVisible(false);
        Frame3[0].setVisible(true);
    }
    // The pop-up may have been hidden just above or by the handler, as in Menu_Patient_Register.
    // The list matches the items that layoutBottomBar puts in the pop-up; one added there but not
    // here would keep the colour its handler gave it.
    if (!Frame3[3].visible()) {
        for (int i : {0, 3, 4, 7, 9}) {
            SSPanel11[i].setForeColor(0);
        }
        Frame3[0].setVisible(true);
    }
    setMousePointer(DefaultPointer);
}

bool form5::Menu_Patient_Register() {
    SSPanel11[7].setForeColor(live::rtcolour::kDarkRed);
    Forms::Form9().showForm(true);
    List2->setVisible(false);
    Frame3[3].setVisible(false);
    return true;
}

bool form5::Menu_Close() {
    SSPanel11[9].setForeColor(live::rtcolour::kDarkRed);
    // With a count running the click only asks the question: views and timers stay as they are,
    // and false skips the ending.
    if (m_Elapsed_Sec != 0) {
        Frame4->setVisible(true);
        Label2->setForeColor(platform::colour::kRed);
        Label2->setCaption(QStringLiteral("保存せずにRT_ｷｬﾌﾟﾁｬを閉じます"));
        setMousePointer(DefaultPointer);
        return false;
    }
    koumokumei_Reset();
    for (QWidget* view : std::initializer_list<QWidget*>{Frame7, Frame6, List2}) {
        view->setVisible(false);
    }
    Label2->setForeColor(platform::colour::kRed);
    Label2->setCaption(QStringLiteral("終了 。  RT_キャプチャ を閉じます"));
    Frame4->setVisible(true);
    SSPanel1->setVisible(false);
    Text4->setVisible(false);
    for (platform::Timer* timer : {Timer12, Timer13, Timer10}) {
        timer->setEnabled(false);
    }
    return true;
}

bool form5::Menu_Others() {
    // This nested click runs the whole dispatch for item 2. If its handler returns true, the
    // ending there hides the pop-up, so the test below then opens it.
    if (Frame6->visible()) {
        SSPanel11_Click(2);
    }
    Frame6->setVisible(false);
    Frame7->setVisible(false);
    SSPanel11[1].setForeColor(0);
    if (!Frame3[3].visible()) {
        Frame3[3].setVisible(true);
        return true;
    }
    List2->setVisible(false);
    SSPanel1->setVisible(true);
    Frame3[3].setVisible(false);
    Frame3[0].setVisible(true);
    Frame4->setVisible(false);
    SSPanel11[0].setForeColor(0);
    SSPanel11[3].setForeColor(0);
    return true;
}

void form5::koumokumei_Reset() {
    const char* captions[] = {"歩行データ", "患者名 選択", "コメント", "測定条件"};
    for (int i = 0; i <= 3; ++i) {
        SSPanel11[i].setForeColor(0);
        SSPanel11[i].setCaption(QString::fromUtf8(captions[i]));
    }
}

// Unlike koumokumei_Reset, this leaves the captions as they are.
void form5::Main_gamen() {
    for (int i = 0; i <= 3; ++i) {
        SSPanel11[i].setForeColor(0);
    }
    for (QWidget* view : std::initializer_list<QWidget*>{Frame6, Frame7, List2}) {
        view->setVisible(false);
    }
    SSPanel1->setVisible(true);
}
