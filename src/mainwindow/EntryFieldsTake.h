#pragma once

#include "common/MainWindowGlobals.h"
#include "common/TestDataCheck.h"
#include "common/TestItemRules.h"
#include "store/TestSave.h"

namespace mainwindow {

// The entry fields that the main window and the long-recording window show in controls of the
// same names, taken for a save; each window adds what only it shows. The main window hands its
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
