#include "PatientWindows.h"

#include "ProgramStart.h"

#include "patients/Form15.h"
#include "patients/Form9.h"
#include "patients/PatientPanel.h"

namespace {

// A patient born in 昭和 45; the picks run the panel's own checks, which write the age and
// the body-mass index.
void fillPanel(patients::PatientPanel& panel) {
    panel.Text2[0].setText(QStringLiteral("A1234567"));
    panel.Text2[1].setText(QStringLiteral("山田 太郎"));
    panel.Combo1[5].setText(QStringLiteral("昭和"));
    panel.Combo1_Click(5);
    panel.Combo1[0].setText(QStringLiteral("45"));
    panel.Combo1[1].setText(QStringLiteral("4"));
    panel.Combo1[2].setText(QStringLiteral("10"));
    panel.Combo1_Click(2);
    panel.Combo1[3].setText(QStringLiteral("170.00"));
    panel.Combo1[4].setText(QStringLiteral("65.00"));
    panel.Combo1_Click(4);
    panel.SSOption2[1].setValue(true);
    panel.Combo2->setText(QStringLiteral("呼吸器内科"));
    panel.Combo4->setText(QStringLiteral("佐藤 一郎"));
    panel.Combo3->setText(QStringLiteral("鈴木 花子"));
    if (panel.Text1 != nullptr) {
        panel.Text1->setText(QStringLiteral("在宅酸素療法の導入前評価"));
    }
}

}  // namespace

bool shootPatientWindow(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    platform::Form& window = page == QStringLiteral("form15")
                                 ? static_cast<platform::Form&>(Forms::Form15())
                                 : static_cast<platform::Form&>(Forms::Form9());
    fillPanel(page == QStringLiteral("form15") ? *Forms::Form15().Frame7 : *Forms::Form9().Frame7);
    bool saved = false;
    windowshot::whenShown(window, [&] { saved = windowshot::saveScreen(pngPath); });
    window.showForm(true);
    return saved;
}
