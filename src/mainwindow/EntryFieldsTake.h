#pragma once

#include "common/MainWindowGlobals.h"
#include "common/TestDataCheck.h"
#include "common/TestItemRules.h"
#include "store/ShownTest.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

class QWidget;

namespace mainwindow {

// The entry fields that the main window and the long-recording window show in controls of the
// same names, taken for a save, scanned by the unsaved-change check and put back from its
// copies; each window adds what only it shows. The main window hands its
// test-data page, which holds them.
template <class Window>
void takeTestEntryFields(const Window& w, store::TestEntryFields& f) {
    f.patientId = w.Text2[0].text();
    f.orderNo = w.Text2[6].text();
    f.department = w.Combo1->text();
    f.doctor = w.Combo4->text();
    f.therapist = w.Combo10->text();
    f.weight = w.Text2[8].text();
    f.height = w.Text2[7].text();
    f.deviceModel = w.Label14->caption();
    f.deviceSerial = w.Text2[5].text();
    f.birthYear = w.Text2[2].text();
    f.birthMonth = w.Text2[3].text();
    f.birthDay = w.Text2[4].text();
    f.age = w.Text8->text();
    f.fvc = w.Text9[0].text();
    f.fev1 = w.Text9[1].text();
    f.pctFev1 = w.Text9[2].text();
    f.mrcScale = w.Combo12[0].text();
    f.goldStage = w.Combo12[1].text();
    f.smokingPerDay = w.Combo11[0].text();
    f.smokingYears = w.Combo11[1].text();
    f.walkDistance = w.Text9[3].text();
    f.diagnosis = w.Combo15->text();
    f.o2Flow = w.Text11[1].text();
    for (int i = 0; i < 6; ++i) {
        f.bloodPressure[std::size_t(i)] = w.Text12[i].text();
    }
    for (int k = 1; k <= 20; ++k) {
        f.items[std::size_t(k - 1)] = w.Text12[testitems::boxOfFreeItem(k)].text();
    }
    f.bloodGas = {w.Text12[10].text(), w.Text12[11].text(), w.Text12[12].text()};
    f.comment = w.Text3[0].text();
}

// The patient, staff, body and birth rows that open the unsaved-change check of both windows.
template <class Window>
void scanPatientToBirth(const Window& w, ChangeScan& scan, Saved_Test_Fields& saved) {
    scan.text(QStringLiteral("患者 ID"), w.Text2[0].text(), saved.Text2[0]);
    scan.text(QStringLiteral("患者名"), w.Text2[1].text(), saved.Text2[1]);
    scan.text(QStringLiteral("担当 医師"), w.Combo4->text(), saved.Combo4);
    scan.text(QStringLiteral("理学療法士"), w.Combo10->text(), saved.Combo10);
    scan.text(QStringLiteral("診療科名"), w.Combo1->text(), saved.Combo1);
    scan.text(QStringLiteral("体重"), w.Text2[8].text(), saved.Text2[8]);
    scan.text(QStringLiteral("身長"), w.Text2[7].text(), saved.Text2[7]);
    scan.number(QStringLiteral("性別"), g_Sex, g_Check_Sex);
    scan.number(QStringLiteral("年号"), g_Birth_Era, g_Check_Era);
    const std::pair<int, const char*> device[] = {
        {5, "機器識別番号"}, {2, "生年月日（年）"}, {3, "生年月日（月）"}, {4, "生年月日（日）"}};
    for (const auto& [i, name] : device) {
        scan.text(QString::fromUtf8(name), w.Text2[i].text(), saved.Text2[i]);
    }
}

// The patient's, staff's and body's boxes take their copies again, trimmed, first in the
// putting back of both windows.
template <class Window>
void putBackPatientTexts(Window& w, const Saved_Test_Fields& saved) {
    w.Text2[0].setText(store::trimBlanks(saved.Text2[0]));
    w.Text2[1].setText(store::trimBlanks(saved.Text2[1]));
    w.Combo4->setText(store::trimBlanks(saved.Combo4));
    w.Combo1->setText(store::trimBlanks(saved.Combo1));
    w.Combo10->setText(store::trimBlanks(saved.Combo10));
    w.Text2[8].setText(store::trimBlanks(saved.Text2[8]));
    w.Text2[7].setText(store::trimBlanks(saved.Text2[7]));
}

// Where Enter in a lung-function or distance box (Text9) moves on: FVC, FEV1, %FEV1, the
// oxygen option in use; the distance hands over to the MRC grade.
template <class Window>
QWidget* lungDistanceNext(Window& w, int Index) {
    switch (Index) {
        case 0:
            return &w.Text9[1];
        case 1:
            return &w.Text9[2];
        case 2:
            return w.Option7.at(g_O2_Use);
        case 3:
            return w.Combo12.at(0);
        default:
            return nullptr;
    }
}

// The lung-function, walk, smoking, diagnosis and blood-pressure rows of the unsaved-change
// check, which both windows scan in this order against the same copies.
template <class Window>
void scanLungToPressures(const Window& w, ChangeScan& scan, Saved_Test_Fields& saved) {
    const char* lung[] = {"肺機能 FVC", "肺機能 FEV1", "肺機能 %FEV1"};
    for (int i = 0; i <= 2; ++i) {
        scan.text(QString::fromUtf8(lung[i]), w.Text9[i].text(), saved.Text9[i]);
    }
    scan.text(QStringLiteral("MRC 息切れスケール"), w.Combo12[0].text(), saved.Combo12[0]);
    scan.text(QStringLiteral("GOLD（病期分類）"), w.Combo12[1].text(), saved.Combo12[1]);
    scan.text(QStringLiteral("歩行距離"), w.Text9[3].text(), saved.Text9[3]);
    scan.text(QStringLiteral("喫煙本数"), w.Combo11[0].text(), saved.Combo11[0]);
    scan.text(QStringLiteral("喫煙年数"), w.Combo11[1].text(), saved.Combo11[1]);
    scan.text(QStringLiteral("診断名"), w.Combo15->text(), saved.Combo15);
    const char* pressures[] = {"歩行前_収縮期血圧",   "歩行前_拡張期血圧", "テスト中_収縮期血圧",
                               "テスト中_拡張期血圧", "歩行後_収縮期血圧", "歩行後_拡張期血圧"};
    for (int i = 0; i <= 5; ++i) {
        scan.text(QString::fromUtf8(pressures[i]), w.Text12[i].text(), saved.Text12[i]);
    }
}

}  // namespace mainwindow
