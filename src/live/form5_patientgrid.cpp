/*
 * Turns a row of the patient file grid into the window's chosen patient. A click or Enter rebuilds
 * the file's base name from the row, reads the record, settles its walk times against the setting,
 * fills the boxes, marks the row and asks for confirmation while the list frame is open. The
 * chosen name is held in both g_RT_Patient_File and m_Chosen_Patient_File, which are set and
 * cleared together here. The mark exists as cell colour alone, so old marks are repainted before a
 * new row is coloured. The arrow keys move that colour without reading a file.
 */
#include <QString>
#include <array>
#include <optional>

#include "common/EventFlags.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "live/RtConditionList.h"
#include "live/RtWalkTime.h"
#include "live/form5.h"
#include "patients/PatientFieldRules.h"
#include "patients/PatientFileFields.h"
#include "patients/PatientFileRegister.h"
#include "patients/PatientGlobals.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/PreRegistered.h"
#include "store/TestFileNames.h"

namespace patient = patients::fields;

namespace {

// Doubles as the mark itself: patientRowsUnmark finds a marked row by comparing cell colours with
// this value, so it must differ from both band colours.
constexpr std::uint32_t kGridHighlight = 0xC0E0FF;
// Also the background of Text11[1] while that box is disabled, so a change here shows there too.
constexpr std::uint32_t kGridEvenBand = 0xE0E0E0;

// Row 1, the first below the header, gives 1 % 2 == 1 and the window background; row 2 gives the
// grey band.
std::uint32_t gridBand(int row) {
    return row % 2 == 1 ? platform::syscolor::kWindowBackground : kGridEvenBand;
}

// walkTimeText(3, 6, 3) gives "3 分 - 6 分 - 3 分", the form shared by the question and the condition
// line.
QString walkTimeText(int pre, int walk, int post) {
    return QString::number(pre) + QStringLiteral(" 分 - ") + QString::number(walk) +
           QStringLiteral(" 分 - ") + QString::number(post) + QStringLiteral(" 分");
}

}  // namespace

void form5::connectPatientGrid() {
    connect(vsFlexGrid3, &platform::VSFlexGrid::Click, this, [this] { vsFlexGrid3_Click(); });
    connect(vsFlexGrid3, &platform::VSFlexGrid::DblClick, this,
            [this] { SSPanel5->setCaption(QString()); });
    // The handler takes the code by value, so it reads the key but cannot change it for the grid.
    connect(vsFlexGrid3, &platform::VSFlexGrid::KeyDown, this,
            [this](int& code, int) { vsFlexGrid3_KeyDown(code); });
}

void form5::vsFlexGrid3_Click() {
    Label7->setCaption(QString());
    // A single row is the header alone, so there is nothing to choose.
    if (vsFlexGrid3->rows() <= 1) {
        return;
    }
    // Each way out below puts the default pointer back; a new return needs the same line.
    setMousePointer(Hourglass);
    const int row = vsFlexGrid3->row();
    // Column 0 is blank on the filler rows that Patient_kako_Rireki leaves when files were found
    // but none is listed.
    if (vsFlexGrid3->textMatrix(row, 0).trimmed().isEmpty()) {
        setMousePointer(DefaultPointer);
        return;
    }
    // Column 8 holds the file's key, which together with the name in column 2 gives the base name.
    // These numbers must follow the column order of the list's format string.
    const QString keyText = vsFlexGrid3->textMatrix(row, 8).trimmed();
    const QString name = vsFlexGrid3->textMatrix(row, 2).trimmed();
    const QString id = vsFlexGrid3->textMatrix(row, 1).trimmed();
    const QString baseName = store::testBaseName(name, keyText);
    // A file gone since the list was filled is no choice: nothing of the window changes.
    const std::optional<store::Test_Record> record =
        patients::readPatientFile(g_Data_Folder, baseName);
    if (!record) {
        setMousePointer(DefaultPointer);
        return;
    }
    // The chosen file is read into the window's own record: the main window's shown test stays.
    g_RT_Patient_File = baseName;
    // Both names are set before the walk-time check because its refusals clear them again.
    m_Chosen_Patient_File = baseName;
    if (store::isPreRegistered(*record)) {
        Label7->setCaption(QStringLiteral("検査前登録File"));
    }
    // The boxes are filled after this check, so a file refused here does not put its data on the
    // window.
    if (!patientWalkTimeTaken(*record, id, name)) {
        setMousePointer(DefaultPointer);
        return;
    }
    patientFillFromRecord(*record);
    patientRowHighlight(row);
    // The question quotes the ID and name boxes, so it has to follow the fill. With the list frame
    // hidden the choice stands without a question.
    if (!Text2[patient::Name].text().trimmed().isEmpty() && Frame10->visible()) {
        patientChoiceConfirm();
    }
    setMousePointer(DefaultPointer);
}

// The walk-time check against the setting; false when the choice ends here.
bool form5::patientWalkTimeTaken(const store::Test_Record& chosen, const QString& id,
                                 const QString& name) {
    // Both sets are trimmed so that padding blanks do not count as a difference.
    const live::RtWalkTimeTexts setting{Param_Record.Pre_Rest_Minutes.trimmed(),
                                        Param_Record.Walk_Minutes.trimmed(),
                                        Param_Record.Post_Rest_Minutes.trimmed()};
    const live::RtWalkTimeTexts file{chosen.Pre_Rest_Minutes.trimmed(),
                                     chosen.Walk_Minutes.trimmed(),
                                     chosen.Post_Rest_Minutes.trimmed()};
    // With no difference the minutes and the condition lines stay as they are and no question is
    // asked.
    if (!live::rtWalkTimeDiffers(setting, file)) {
        return true;
    }
    const auto joined = [](const live::RtWalkTimeTexts& t) {
        return QStringLiteral("[  ") + t[0] + QStringLiteral(" - ") + t[1] + QStringLiteral(" - ") +
               t[2] + QStringLiteral("　］ 分");
    };
    // The caption serves as the run state: text other than "開 始" counts as already started, and
    // the times may no longer change. Rewording that caption elsewhere changes this test.
    if (SSPanel9[0].caption().trimmed() != QStringLiteral("開 始")) {
        storemessages::notifyThreeLines(
            QStringLiteral(" 歩行時間"),
            {QStringLiteral("スタート後に、歩行時間の異なる　患者データは受付できません。"),
             QStringLiteral("現行設定 = ") + joined(setting),
             QStringLiteral("変更設定 = ") + joined(file)});
        // Just the file names go; the boxes were not filled yet and keep what they showed before
        // the click.
        g_RT_Patient_File.clear();
        m_Chosen_Patient_File.clear();
        return false;
    }
    // Answer 0 gives the choice up, 1 keeps the set times, and another value takes the file's. The
    // minutes quoted are those in force before the answer.
    const int answer =
        storemessages::askThree(QStringLiteral(" 患者情報"),
                                {QStringLiteral("ID   [  ") + id, QStringLiteral("名前 [  ") + name,
                                 QStringLiteral("歩行テスト時間 ： ") +
                                     walkTimeText(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min)});
    if (answer == 0) {
        patientChoiceDrop();
        return false;
    }
    const auto minutes = live::rtWalkMinutes(answer == 1 ? setting : file);
    for (auto [target, value] :
         {std::pair{&m_Pre_Rest_Min, minutes[0]}, std::pair{&m_Walk_Min, minutes[1]},
          std::pair{&m_Post_Rest_Min, minutes[2]}}) {
        // A time without a value leaves the minutes in force. If the set chosen holds 3, 6 and
        // nothing, the first two are replaced and m_Post_Rest_Min stays.
        if (value) {
            *target = *value;
        }
    }
    // The line and the code are built from the members, not from the chosen set, so they also
    // agree when a missing time kept its old minutes.
    m_Condition_Lines[0] = QStringLiteral("歩行テスト時間  ： ") +
                           walkTimeText(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    g_RT_Walk_Time_Code = live::rtWalkTimeCode(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    Hoko_jikan_dsp();
    // Emptied first so that the rebuilt rows replace the old ones instead of following them.
    List2->clear();
    List2->addItems(live::rt::conditionListRows(m_Condition_Lines));
    return true;
}

// The ID and the name are shown whole: they are what the record holds.
void form5::patientFillFromRecord(const store::Test_Record& chosen) {
    const patients::PatientEntry e = patients::patientEntryOf(chosen);
    Text2[patient::Id].setText(e.id);
    if (!e.name.isEmpty()) {
        Text2[patient::Name].setText(e.name);
    }
    Combo4->setText(e.doctor);
    Combo2->setText(e.department);
    Combo3->setText(e.therapist);
    Text2[patient::Weight].setText(e.weight);
    Text2[patient::Height].setText(e.height);
    const std::optional<QString> bmi = patient::bmiCaption(e.height, e.weight);
    if (bmi) {
        Label58->setCaption(*bmi);
    }
    // While this is 1, SSOption2_Click swallows the click that checking the sex option raises and
    // sets the flag back to 0.
    m_Option_Loading = 1;
    m_Sex = chosen.Sex;
    // The pointer is tested because the number comes from a file; one without an option leaves the
    // options as they stand.
    if (platform::SSOption* sex = SSOption2.at(m_Sex)) {
        sex->setValue(true);
    }
    m_Option_Loading = 1;
    if (platform::SSOption* era = SSOption1.at(chosen.Birth_Era)) {
        era->setValue(true);
    }
    m_Birth_Era = chosen.Birth_Era;
    // Ends the loading state even if no click used the flag up; otherwise the user's next click on
    // a sex option would be lost.
    m_Option_Loading = 0;
    // The birth date and the age must follow the era option, because SSOption1_Click empties these
    // four boxes.
    Text2[patient::Year].setText(e.birthYear);
    Text2[patient::Month].setText(e.birthMonth);
    Text2[patient::Day].setText(e.birthDay);
    Text3->setText(e.age);
    Text1->setText(chosen.Comment.trimmed());
    Text9[3].setText(chosen.Walk_Distance.trimmed());
    g_Distance_Formula = chosen.Ref_Distance_Formula;
    Text11[1].setText(chosen.O2_Flow.trimmed());
    m_O2_Use = chosen.O2_Use;
    // The box accepts typing just when m_O2_Use is 1; its colour follows the same test.
    Text11[1].setEnabled(m_O2_Use == 1);
    Text11[1].setBackColor(m_O2_Use == 1 ? platform::syscolor::kWindowBackground : kGridEvenBand);
    if (platform::OptionButton* o2 = Option7.at(m_O2_Use)) {
        o2->setValue(true);
    }
    patientSummaryFill();
    Yosoku_Walk_distance();
}

// Old marks go before the new one is painted; the other way round, the unmarking would wipe the
// row just coloured.
void form5::patientRowHighlight(int row) {
    patientRowsUnmark(8);
    vsFlexGrid3->setRow(row);
    for (int col = 8; col >= 1; --col) {
        vsFlexGrid3->setCellBackColorAt(row, col, kGridHighlight);
    }
}

// Repaints a highlighted row in its band from column lastCol down to 1; the last filled row.
int form5::patientRowsUnmark(int lastCol) {
    // With a header and no other row the result is 0, which makes the arrow handler stay on its
    // row.
    int last = 0;
    for (int r = 1; r < vsFlexGrid3->rows(); ++r) {
        last = r;
        if (vsFlexGrid3->textMatrix(r, 0).trimmed().isEmpty()) {
            break;
        }
        // Column 1 stands for the whole row here, so code that marks a row has to colour column 1
        // too.
        if (vsFlexGrid3->cellBackColorAt(r, 1) == kGridHighlight) {
            for (int col = lastCol; col >= 1; --col) {
                vsFlexGrid3->setCellBackColorAt(r, col, gridBand(r));
            }
        }
    }
    return last;
}

void form5::vsFlexGrid3_KeyDown(int KeyCode) {
    // 13 is Enter; 38 and 40 below are the up and down arrows.
    if (KeyCode == 13) {
        g_List_Col = vsFlexGrid3->col();
        vsFlexGrid3_Click();
        return;
    }
    if (KeyCode != 38 && KeyCode != 40) {
        return;
    }
    const int row = vsFlexGrid3->row();
    const int last = patientRowsUnmark(7);
    int target = row + (KeyCode == 38 ? -1 : 1);
    // Up from row 1 would give 0, the header, so the mark stays on row 1; a step past the last row
    // is held back in the same way.
    if (target > last || target <= 0) {
        target = row;
    }
    // Paints the colour and leaves the grid's own row() alone.
    for (int col = 7; col >= 1; --col) {
        vsFlexGrid3->setCellBackColorAt(target, col, kGridHighlight);
    }
}

void form5::patientChoiceConfirm() {
    g_Ms_Result = 0;
    const int answer = storemessages::askYesNoThree(
        QStringLiteral("  患者名選択"),
        {m_Condition_Lines[0],
         QStringLiteral("ID   [  ") + Text2[patient::Id].text() + QStringLiteral("  ]"),
         QStringLiteral("名前 [  ") + Text2[patient::Name].text() +
             QStringLiteral("  ] を選択します。")});
    // Answer 1 keeps the patient and points to the start button; another answer goes through
    // patientChoiceDrop, which empties the boxes and both file names.
    if (answer == 1) {
        SSPanel1->setCaption(QStringLiteral("開始ボタンを押します"));
        SSPanel11[1].setForeColor(0);
        SSPanel11[1].setCaption(QStringLiteral("患者名 選択"));
    } else {
        patientChoiceDrop();
    }
    // Runs after either answer, so the panels are usable again even when the patient was dropped.
    SSPanel11[2].setEnabled(true);
    SSPanel11[5].setEnabled(true);
    Frame7->setVisible(false);
}

// The common way back when the walk-time question or the confirmation is declined.
void form5::patientChoiceDrop() {
    g_RT_Patient_File.clear();
    m_Chosen_Patient_File.clear();
    // Pairs of SSPanel2 index and bare caption, which put the labels back without a patient's
    // value behind them.
    const std::pair<int, const char*> bare[] = {
        {0, "名前："},       {1, "ID  ："},  {11, "担当 医師 ："}, {7, "理学療法士："},
        {10, "診察科名 ："}, {9, "体重 ："}, {8, "身長 ："},       {3, "性別 ："},
        {4, "生年月日 ："},  {2, "年齢 ："}};
    for (const auto& [index, caption] : bare) {
        SSPanel2[index].setCaption(QString::fromUtf8(caption));
    }
    for (int box : {0, 1, 2, 3, 4, 7, 8}) {
        Text2[box].setText(QString());
    }
}
