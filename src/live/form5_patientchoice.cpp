/*
 * Opens and closes the patient view Frame7 from menu item 1, and copies its fields into the
 * summary lines of the right column on closing. The item works as a toggle: a visible view is
 * closed, a hidden one is opened, or shown with a message when the list total is zero. Opening
 * covers the run panels while the list is filled and uncovers them afterwards, so patientAreaCover
 * and patientAreaUncover have to stay paired.
 */
#include <QString>
#include <QStringList>

#include "common/MS_Form3.h"
#include "live/RtPatientSummary.h"
#include "live/form5.h"
#include "platform/Beep.h"
#include "platform/Form.h"
#include "platform/SSPanel.h"

namespace {

// A FlexGrid format string: "|" parts the nine columns, "<" and "^" align a column left or
// centred, and the padding sets its width. The blanks at the ends of the literals belong to the
// column that runs on into the next one.
const QString kPatientGridHeader = QStringLiteral(
    "No        |<ＩＤ                            |<名前                         　|^受付日      "
    "          　|<理学療法士               |<担当 医師             　|^測定日                "
    "      |^テストグラフ　             　 |^          ファイル認識番号  ");

}  // namespace

bool form5::Menu_Patient_Choice() {
    // An open view does not close while the name is blank, so the summary is not filled without
    // one.
    if (Frame7->visible() && Text2[1].text().trimmed().isEmpty()) {
        platform::Beep();
        // The window's clock runs on: it shows the date and time and takes the run's start.
        Timer21->setEnabled(false);
        setMousePointer(DefaultPointer);
        return false;
    }
    Text4->setVisible(false);
    Frame3[3].setVisible(false);
    if (Frame7->visible()) {
        patientAreaClose();
        return true;
    }
    if (live::rtListTotalIsZero(Label47[2].caption())) {
        patientAreaNoPatient();
        return false;
    }
    patientAreaOpen();
    return true;
}

void form5::patientAreaCover() {
    for (int i = 0; i <= 2; ++i) {
        Frame3[i].setVisible(false);
    }
    SSPanel1->setVisible(false);
    vsFlexGrid3->setVisible(true);
    placeOverRunArea(*Frame7);
}

void form5::patientAreaUncover() {
    for (int i = 0; i <= 2; ++i) {
        Frame3[i].setVisible(true);
    }
    SSPanel1->setVisible(true);
}

// Frame7 stays open after the message, so the next click on the item takes the closing path, which
// needs a name. The caller returns false, hence the pointer is put back here.
void form5::patientAreaNoPatient() {
    patientAreaCover();
    vsFlexGrid3->setFormatString(kPatientGridHeader);
    Frame7->setVisible(true);
    Timer21->setEnabled(false);
    MS_Form3& box = Forms::MS_Form3();
    box.setCaption(QStringLiteral(" 患者名"));
    box.Ms_bun->setCaption(
        QStringLiteral("患者名が未登録です。検査前患者情報 登録 より患者名を設定して下さい。"));
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->setVisible(true);
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
    patientAreaUncover();
    Frame7->setVisible(true);
    SSPanel11[1].setForeColor(0);
    SSPanel11[1].setCaption(QStringLiteral("患者名 選択"));
    SSPanel11[1].setBevelOuter(platform::SSPanel::Raised);
    m_Keep_Patient_Fields = 0;
    setMousePointer(DefaultPointer);
}

void form5::patientAreaOpen() {
    patientAreaCover();
    Frame7->setVisible(true);
    platform::DoEvents();
    m_List_Pretest_Only = 1;
    Patient_kako_Rireki();
    patientAreaUncover();
    Frame10->setVisible(true);
    platform::DoEvents();
    koumokumei_Reset();
    for (int item : {0, 2, 3}) {
        SSPanel11[item].setForeColor(0);
    }
    Frame10->setCaption(QStringLiteral("検査前 ファイル"));
    Frame7->setVisible(true);
    // Item 2 stays off while the view is open; patientAreaClose turns it on again.
    SSPanel11[2].setEnabled(false);
    Frame6->setVisible(false);
    List2->setVisible(false);
    SSPanel11[5].setEnabled(false);
}

void form5::patientAreaClose() {
    SSPanel11[2].setEnabled(true);
    SSPanel11[1].setForeColor(0);
    SSPanel11[1].setCaption(QStringLiteral("患者名 選択"));
    Frame7->setVisible(false);
    Command16[0].setVisible(false);
    Command16[1].setVisible(false);
    SSPanel5->setCaption(QString());
    SSPanel1->setVisible(true);
    patientSummaryFill();
}

void form5::patientSummaryFill() {
    live::RtPatientFields f;
    f.id = Text2[0].text();
    f.name = Text2[1].text();
    f.year = Text2[2].text();
    f.month = Text2[3].text();
    f.day = Text2[4].text();
    f.height = Text2[7].text();
    f.weight = Text2[8].text();
    f.age = Text3->text();
    f.bmi = Label58->caption();
    f.department = Combo2->text();
    f.doctor = Combo4->text();
    f.therapist = Combo3->text();
    f.era = m_Birth_Era;
    f.sex = m_Sex;
    const QStringList lines = live::rtPatientSummary(f);
    for (int i = 0; i < lines.size(); ++i) {
        // An empty line keeps the caption its panel already has. Line i goes to panel i, and
        // layoutSideArea places panels 0 to 11, so the summary's order and length must fit them.
        if (!lines[i].isEmpty()) {
            SSPanel2[i].setCaption(lines[i]);
        }
    }
}
