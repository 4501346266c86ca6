#include <QString>

#include "common/ProgramFolders.h"
#include "common/StoreMessages.h"
#include "device/PretestPanel.h"
#include "live/form5.h"
#include "platform/Form.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"

// The list starts at the run column's left edge, as the run panels do, so that it ends before
// the pop-up menu and the right column.
bool form5::Menu_Conditions() {
    List2->setLeftTwips(Frame2[1].leftTwips());
    List2->setWidthTwips(Frame2[1].widthTwips() - Frame3[3].widthTwips());
    List2->setTopTwips(Frame3[1].topTwips());
    List2->setHeightTwips(qRound(Frame3[1].heightTwips() * 1.05));
    if (SSPanel11[3].foreColor() != 192) {
        koumokumei_Reset();
        SSPanel11[3].setForeColor(192);
        for (int i : {0, 1, 2}) {
            SSPanel11[i].setForeColor(0);
        }
        List2->clear();
        List2->addItem(QString());
        List2->addItem(QStringLiteral(" 測定条件　一覧"));
        List2->addItem(QStringLiteral(" ") + QString(41, QLatin1Char('-')));
        List2->addItem(QString());
        for (int k = 0; k <= 10; ++k) {
            List2->addItem(m_Condition_Lines[k]);
            List2->addItem(QString());
        }
        showListView();
        return true;
    }
    Frame3[3].setVisible(false);
    SSPanel11[3].setForeColor(0);
    SSPanel11[3].setCaption(QStringLiteral("測定条件"));
    Frame3[0].setVisible(true);
    List2->setVisible(false);
    List2->setWidthTwips(255);
    m_Prompt_Hidden_By_List = 0;
    SSPanel1->setVisible(true);
    return true;
}

bool form5::Menu_Parameters() {
    SSPanel11[4].setForeColor(192);
    Module1::Settings_File_Get();
    Forms::Form10().showForm(true);
    List2->setVisible(false);
    return true;
}

// The guide text lives in the parameter file only: each opening reads it there, each closing
// the operator does not refuse writes it back, the rest of the record as it was read.
namespace {

// A file that cannot be read leaves the record in memory as it was.
void readGuideRecord(const QString& path) {
    store::Param_Record record = Param_Record;
    if (store::readParamFile(path, record)) {
        Param_Record = record;
    }
}

}  // namespace

bool form5::Menu_Pretest_Guide() {
    const QString path = g_Program_Folder + store::kParamFileName;
    List2->setVisible(false);
    SSPanel11[0].setForeColor(0);
    SSPanel11[0].setCaption(QStringLiteral("歩行データ"));
    SSPanel11[1].setForeColor(0);
    SSPanel11[1].setCaption(QStringLiteral("患者名 選択"));
    Text4->setLeftTwips(Frame3[1].leftTwips());
    Text4->setWidthTwips(Frame2[1].widthTwips());
    Text4->setTopTwips(Frame3[1].topTwips());
    Text4->setHeightTwips(qRound(Frame3[1].heightTwips() * 1.05));
    if (!Text4->visible()) {
        readGuideRecord(path);
        Label3->setCaption(Param_Record.Pretest_Guide_Text);
        Text4->setText(Label3->caption());
        SSPanel11[1].setEnabled(false);
        SSPanel11[2].setEnabled(false);
        Text4->setVisible(true);
        setMousePointer(DefaultPointer);
        return false;
    }
    SSPanel11[1].setEnabled(true);
    SSPanel11[2].setEnabled(true);
    if (Text4->text().trimmed() != Label3->caption().trimmed()) {
        if (storemessages::ask(QStringLiteral(" 説明文 保存"),
                               QStringLiteral("[  検査を始める前に。　の説明文を保存します。  ] "),
                               QString()) == 0) {
            Text4->setVisible(false);
            setMousePointer(DefaultPointer);
            return false;
        }
    }
    readGuideRecord(path);
    Param_Record.Pretest_Guide_Text = device::pretestGuideField(Text4->text().trimmed());
    store::writeParamFile(path, Param_Record);
    Text4->setVisible(false);
    setMousePointer(DefaultPointer);
    return true;
}
