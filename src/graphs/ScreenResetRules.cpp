/*
 * Puts the analysis screen back to its empty state in two ways. The caption functions return index
 * and text pairs for the caller to apply in the order given, while the saved-field functions write
 * straight into the record passed to them. The full reset ends by calling the smaller one, which
 * can also run alone when keepsPatientFile says the patient file stays.
 */
#include "graphs/ScreenResetRules.h"

#include "common/MainWindowGlobals.h"
#include "store/TimeText.h"

namespace graphs {

// Blanks around the heading are trimmed first, then it must equal one of the two captions exactly.
// A flag counts only at 1, and either flag is enough whatever the heading says.
bool keepsPatientFile(const QString& fileHeading, int isPretest, int isRtCapture) {
    const QString heading = store::trimBlanks(fileHeading);
    return heading == QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕") ||
           heading == QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕") || isRtCapture == 1 ||
           isPretest == 1;
}

std::vector<std::pair<int, QString>> patientHeaderCaptions() {
    return {{1, QStringLiteral("名前 ：")},      {2, QStringLiteral("ID   ：")},
            {3, QStringLiteral("担当 医師 ：")}, {4, QStringLiteral("検査日 ：")},
            {5, QStringLiteral("開始時刻 ：")},  {6, QStringLiteral("終了時刻 ：")},
            {0, QStringLiteral("生年月日：")},   {7, QStringLiteral("身長 ：")},
            {8, QStringLiteral("体重 ：")},      {9, QStringLiteral("性別 ：")},
            {10, QStringLiteral("年齢 ：")},     {11, QStringLiteral("測定時間 ：")},
            {12, QStringLiteral("診察科名 ：")}, {13, QStringLiteral("BMI  ：")},
            {14, QStringLiteral("ｵｰﾀﾞNo：")},    {15, QStringLiteral("理学療法士：")}};
}

// Labels 4, 11 and 12 have no pair here, so applying this list leaves their text as it was.
std::vector<std::pair<int, QString>> readoutCaptions() {
    const QString blank = QStringLiteral(" ");
    return {{1, QString()},
            {2, QStringLiteral("_")},
            {8, QStringLiteral("SpO")},
            {9, QStringLiteral("2")},
            {6, blank},
            {0, QStringLiteral("測定時刻_")},
            {7, blank},
            {3, QStringLiteral("PR_")},
            {5, blank},
            {13, QStringLiteral("Borg_")},
            {10, QStringLiteral("胸部")},
            {14, blank}};
}

void resetSavedTestFields(Saved_Test_Fields& saved) {
    const QString date = QStringLiteral("yyyy/mm/dd");
    const QString time = QStringLiteral("hh:mm:ss");
    saved.Combo3 = date;
    saved.End_Date = date;
    saved.Combo2 = time;
    saved.End_Time = time;
    saved.Measuring_Time = time;
    // Index 6 of Text2 is skipped and keeps its value; a loop over the whole range would wipe it.
    for (const int i : {0, 1, 2, 3, 4, 5, 7, 8}) {
        saved.Text2[i].clear();
    }
    for (QString* copy : {&saved.Combo4, &saved.Combo10, &saved.Combo1, &saved.Combo15,
                          &saved.Text8, &saved.Text11}) {
        copy->clear();
    }
    // Only these four copies of Text3 are emptied, and its other entries survive the reset.
    for (const int i : {0, 4, 6, 7}) {
        saved.Text3[i].clear();
    }
    for (QString& copy : saved.Text9) {
        copy.clear();
    }
    for (int i = 0; i <= 1; ++i) {
        saved.Combo11[i].clear();
        saved.Combo12[i].clear();
    }
    for (int i = 0; i <= 12; ++i) {
        saved.Text12[i].clear();
    }
    clearSavedTestEntries(saved);
}

// Of Text9 only entry 3 is emptied here, so the other entries keep the values of the patient file
// that stays.
void clearSavedTestEntries(Saved_Test_Fields& saved) {
    for (QString& copy : saved.Combo13) {
        copy.clear();
    }
    saved.Text9[3].clear();
}

}  // namespace graphs
