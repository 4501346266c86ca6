#include <QString>
#include <QWidget>

#include "live/form5.h"
#include "mainwindow/PatientFieldRules.h"
#include "patients/BirthFieldRules.h"
#include "platform/Colors.h"

namespace patient = mainwindow::patient;

// The patient fields fill the top of the patient area, above the file list frame.
void form5::layoutPatientFields() {
    const struct {
        const char* caption;
        int left, top;
    } captions[] = {
        {"識別番号", 120, 390},
        {"名前", 120, 870},
        {"生年月日", 120, 1350},
        {"性別", 120, 2310},
        {"身長 (0.00.cm)", 4800, 390},
        {"体重 (0.00Kg)", 4800, 870},
        {"BMI", 4800, 1350},
        {"診療科名", 4800, 1830},
        {"担当医師", 4800, 2310},
        {"理学療法士", 4800, 2790},
        {"歳", 4140, 1830},
    };
    for (const auto& c : captions) {
        auto* label = new platform::Label(Frame7);
        label->setCaption(QString::fromUtf8(c.caption));
        label->setGeometryTwips(c.left, c.top, 1560, 270);
        m_Patient_Captions.push_back(label);
    }
    Text2[patient::Id].setGeometryTwips(1200, 360, 2900, 330);
    Text2[patient::Name].setGeometryTwips(1200, 840, 2900, 330);
    const QStringList& eras = patients::birth::eraNames();
    for (int i = 0; i <= 4; ++i) {
        SSOption1[i].setCaption(eras[i]);
        SSOption1[i].setGeometryTwips(1200 + i * 720, 1320, 700, 330);
    }
    Text2[patient::Year].setGeometryTwips(1200, 1800, 600, 330);
    Text2[patient::Month].setGeometryTwips(2100, 1800, 420, 330);
    Text2[patient::Day].setGeometryTwips(2820, 1800, 420, 330);
    Text3->setGeometryTwips(3600, 1800, 480, 330);
    SSOption2[0].setCaption(QStringLiteral("男性"));
    SSOption2[1].setCaption(QStringLiteral("女性"));
    SSOption2[0].setGeometryTwips(1200, 2280, 760, 330);
    SSOption2[1].setGeometryTwips(2040, 2280, 760, 330);
    Text2[patient::Height].setGeometryTwips(6480, 360, 900, 330);
    Text2[patient::Weight].setGeometryTwips(6480, 840, 900, 330);
    Label58->setGeometryTwips(6480, 1350, 900, 270);
    Combo2->setGeometryTwips(6480, 1800, 2400, 330);
    Combo4->setGeometryTwips(6480, 2280, 2400, 330);
    Combo3->setGeometryTwips(6480, 2760, 2400, 330);
    Text2[patient::Height].setMaxLength(6);
    Text2[patient::Weight].setMaxLength(6);
    Text2[patient::Month].setMaxLength(2);
    Text2[patient::Day].setMaxLength(2);
    Text3->setMaxLength(3);
    SSCommand4[0].setCaption(QStringLiteral("検査前登録"));
    SSCommand4[0].setGeometryTwips(120, 2760, 1500, 390);
    SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    SSOption2[m_Sex].setValue(true);
    SSOption1[m_Birth_Era].setValue(true);
}
