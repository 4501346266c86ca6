#include "PatientWindows.h"

#include <QDir>
#include <QFile>

#include "ProgramStart.h"

#include "common/ProgramFolders.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Module1_TestList.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "patients/PatientPanel.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"

namespace {

struct ShotPatient {
    const char* id;
    const char* name;
    const char* testDate;
    const char* key;
    const char* therapist;
    const char* doctor;
};

// Two patients registered before their test, one RT-capture patient and two measured tests:
// every row colour of the list.
const ShotPatient kShotPatients[] = {
    {"A1234567", "山田 太郎", "yyyy/mm/dd", "20260409143000", "鈴木 花子", "佐藤 一郎"},
    {"B2345678", "田中 花子", "yyyy/mm/dd", "20260408091500", "鈴木 花子", "高橋 次郎"},
    {"C3456789", "佐々木 健", "2026-03-30", "20260330100000", "伊藤 三郎", "佐藤 一郎"},
    {"A1234567", "山田 太郎", "2026/03/02", "20260302110000", "鈴木 花子", "佐藤 一郎"},
    {"D4567890", "小林 恵子", "2025/12/15", "20251215093000", "伊藤 三郎", "高橋 次郎"},
};

// Writes the patients into the data folder, each a record file, the measured ones with an
// empty sample file beside it.
void writeShotPatients() {
    QDir().mkpath(g_Data_Folder);
    for (const ShotPatient& p : kShotPatients) {
        store::Test_Record r;
        r.Patient_ID = QString::fromUtf8(p.id);
        r.Patient_Name = QString::fromUtf8(p.name);
        r.Test_Date = QString::fromUtf8(p.testDate);
        r.Reception_Date = QStringLiteral("2026/03/01");
        r.Therapist = QString::fromUtf8(p.therapist);
        r.Doctor = QString::fromUtf8(p.doctor);
        r.Department = QStringLiteral("呼吸器内科");
        r.Height = QStringLiteral("170.00");
        r.Weight = QStringLiteral("65.00");
        r.Birth_Era = 2;
        r.Birth_Year = QStringLiteral("45");
        r.Birth_Month = QStringLiteral("4");
        r.Birth_Day = QStringLiteral("10");
        r.Age = QStringLiteral("55");
        r.Comment = QStringLiteral("在宅酸素療法の導入前評価");
        r.File_Key = QString::fromUtf8(p.key).toDouble();
        const QString base =
            g_Data_Folder + QString::fromUtf8(p.name) + u'-' + QString::fromUtf8(p.key);
        QFile record(base + QStringLiteral(".KPF"));
        if (record.open(QIODevice::WriteOnly)) {
            record.write(store::encodeTestRecord(r));
        }
        if (r.Test_Date != QStringLiteral("yyyy/mm/dd")) {
            QFile(base + QStringLiteral(".KDF")).open(QIODevice::WriteOnly);
        }
    }
    Module1::kensa_File_Show();
}

}  // namespace

// The registration window shows the whole list with the newest patient pressed; the change
// window opens on the measured test of that patient, chosen in the history list.
bool shootPatientWindow(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    writeShotPatients();
    const bool change = page == QStringLiteral("form15");
    if (change) {
        g_File_Patient_Name = QStringLiteral("山田 太郎");
        g_File_Key = 20260302110000.0;
        Forms::Form2().Label46[19].setCaption(QStringLiteral("検査履歴 ファイル番号 =  4"));
    }
    platform::Form& window = change ? static_cast<platform::Form&>(Forms::Form15())
                                    : static_cast<platform::Form&>(Forms::Form9());
    bool saved = false;
    windowshot::whenShown(window, [&] {
        if (!change) {
            Form9& form = Forms::Form9();
            form.Command16_Click(3);
            form.Grid_Pointer_Y = form.vsFlexGrid3->rowHeight(0) + 1;
            form.vsFlexGrid3->setRow(1);
            form.vsFlexGrid3_Click();
        }
        saved = windowshot::saveScreen(pngPath);
    });
    window.showForm(true);
    return saved;
}
