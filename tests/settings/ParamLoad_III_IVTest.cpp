/*
 * Runs whole parameter records through the settings loader and checks what arrives in the globals
 * and in the controls of the windows. The fixture puts shared globals back and loads the windows
 * first; its helper then encodes a record, writes it as the settings file and calls the loader.
 * Windows and globals outlive a single load, and many tests build on that: they set a state by
 * hand or by a first load, load again, and check what is replaced and what is kept. Others remove
 * or shorten the file, or call a later part of the load on its own.
 */
#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <QFile>
#include <QTest>

#include "ComboPress.h"
#include "OptionGroups.h"
#include "ParameterWindowPress.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "live/Form7.h"
#include "live/LivePanel.h"
#include "live/form5.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "platform/CredentialStore.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "settings/ParamLoad_III_IV.h"
#include "settings/ParamLoad_III_IV_Steps.h"
#include "store/Cp932.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/ParamRestoreLoad.h"

namespace {

using platform::ControlArray;
using platform::OptionButton;

using testsupport::selected;

// Copies the rows out in order, so one comparison catches a missing, extra or misplaced row.
QStringList comboItems(const platform::ComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.listCount(); ++i) {
        items << box.list(i);
    }
    return items;
}

QStringList listItems(const platform::ListBox& box) {
    QStringList items;
    for (int i = 0; i < box.listCount(); ++i) {
        items << box.list(i);
    }
    return items;
}

// Maps a sound number from 0 to 9 to its slider, since the panel names jump from 9 to 20. Element
// 0 is the track, whose height the fixture sets, and element 1 is the knob, whose top gives the
// position. The reference points into the window and is valid as long as the window is.
const ControlArray<platform::SSPanel>& slider(Form10& f10, int sound) {
    const ControlArray<platform::SSPanel>* sliders[10] = {
        &f10.SSPanel3, &f10.SSPanel4, &f10.SSPanel5,  &f10.SSPanel6,  &f10.SSPanel7,
        &f10.SSPanel8, &f10.SSPanel9, &f10.SSPanel20, &f10.SSPanel21, &f10.SSPanel22};
    return *sliders[sound];
}

// Uses the same sound numbers as the sliders. The selected index equals the stored off value, so
// button 1 means off. Option106 belongs to sound 0 although it is not the lowest name; sorting
// this table would pair switches with the wrong sliders.
const ControlArray<OptionButton>& soundSwitch(Form10& f10, int sound) {
    const ControlArray<OptionButton>* switches[10] = {
        &f10.Option106, &f10.Option102, &f10.Option120, &f10.Option121, &f10.Option122,
        &f10.Option123, &f10.Option124, &f10.Option125, &f10.Option126, &f10.Option127};
    return *switches[sound];
}

// Sounds 0, 2, 5 and 8 are off. The record is filled from this table and the checks read it again,
// so a change here reaches both.
constexpr std::array<int, 10> kSoundOff = {1, 0, 1, 0, 0, 1, 0, 0, 1, 0};

// A record with every field of the last two stretches set away from its default.
store::Param_Record fullRecordIII_IV() {
    store::Param_Record r;
    r.Std_Scale_Spo2_High = 98;
    r.Std_Scale_Spo2_Low = 80;
    r.Std_Scale_Pulse_High = 160;
    r.Std_Scale_Pulse_Low = 40;
    r.List_Thinning = 5;
    r.Department_Names[1] = QStringLiteral("内科");
    // The leading blanks are deliberate: the load has to trim them, and the list checks expect the
    // bare name.
    r.Department_Names[2] = QStringLiteral("  外科");
    r.Therapist_Names[1] = QStringLiteral("理学 一郎");
    r.Doctor_Names[1] = QStringLiteral("医師 花子");
    r.Doctor_Names[2] = QStringLiteral("医師 次郎");
    r.Diagnosis_Names[1] = QStringLiteral("COPD");
    // Entry 2 stays empty, so this one lies behind a gap and must not turn up in any list.
    r.Diagnosis_Names[3] = QStringLiteral("behind a gap");
    r.Walk_Comments[1] = QStringLiteral("休憩");
    r.Walk_Comments[2] = QStringLiteral("ふらつき");
    r.Walk_Prompts_1[1] = QStringLiteral("00分30秒★がんばって");
    r.Walk_Prompts_2[1] = QStringLiteral("01分00秒★あと少し");
    r.Pre_Rest_Minutes = QStringLiteral("2");
    r.Walk_Minutes = QStringLiteral(" 6");
    r.Post_Rest_Minutes = QStringLiteral("4");
    r.Borg_Chest_Display = 10;
    r.Borg_Leg_Display = 100;
    r.Walk_Start_Offset = QStringLiteral("00:02:00");
    r.Start_By_Time = 0;
    r.Sensor_Setting = 12;
    for (int i = 0; i < 30; ++i) {
        // The remainders run 0, 1, 2 through all 30 fields. As 10 is not a multiple of 3, the
        // three groups of ten start at 0, 1 and 2, and a group filled from the wrong ten fields
        // shows at once.
        r.Report_Checks[i] = static_cast<qint16>(i % 3);
    }
    r.Report_Group = 2;
    r.Alarm_Wait_Sec = 5;
    r.Rx_Error_Wait_Sec = 7;
    r.Mat_Com_Port = 4;
    r.Mat_Stop_Bits = 1;
    r.Mat_Baud = 19200;
    r.Mat_Data_Bits = 8;
    r.Mat_Parity = 3;
    r.Display_Interval_Sec = 2;
    r.Comm_Interval_Sec = 3;
    r.File_Join_Limit = 4;
    r.Alarm1_Off = 1;
    r.Alarm1_Sound_File = QStringLiteral("Level2.wav");
    r.Alarm2_Sound_File = QStringLiteral("Level3.wav");
    r.Pulse_Sound_File = QStringLiteral("P_3.wav");
    r.Rest_Timing_Off = 1;
    // The chest and leg modes differ on purpose, as do the displays and chimes, so that a swapped
    // pair fails.
    r.Borg_Chest_Mode = 1;
    r.Borg_Legs_Mode = 0;
    r.Lap_Timing_Off = 1;
    r.Rx_Maker_Kind = 3;
    r.Walk_Start_Mode = 1;
    r.Auto_Stop_Off = 1;
    r.Start_Mat_On = 1;
    r.Continuous_Hours = 2;
    r.Retry_Window_Sec = 40;
    r.Borg_Chest_Chime = 3;
    r.Borg_Legs_Chime = 3600;
    r.Run_Mode = 3;
    r.Walk_Wait_At_Start = 1;
    r.Rx_Data_Format = 1;
    r.Rx_Threshold = 25;
    r.BT_Adapter_Off = 1;
    r.Stop_After_Recovery = 1;
    r.Borg_Input_Minutes[0] = 1;
    r.Borg_Input_Minutes[2] = 1;
    r.Borg_Input_Minutes[27] = 1;
    // A 2 among the ones: the number has to be loaded, but the box of this minute must stay
    // without a mark.
    r.Borg_Input_Minutes[30] = 2;
    r.Borg_Input_Minutes[74] = 1;
    for (int k = 0; k <= 9; ++k) {
        // The values differ for each sound. Sound 3 gets volume 3001 and slider 30, for instance,
        // so a value taken from a neighbour is noticed.
        r.Sound_Volume[k] = 1000 * k + 1;
        r.Sound_Slider_Pct[k] = static_cast<qint16>(10 * k);
        r.Sound_Off[k] = static_cast<qint16>(kSoundOff[k]);
    }
    for (int k = 0; k <= 11; ++k) {
        r.Borg_Words[k] = QStringLiteral("ボルグ%1").arg(k);
    }
    r.Borg_Auto_Popup = 1;
    return r;
}

// Gives each test loaded windows, reset globals and sliders of a known height. The windows are
// reached through shared accessors, so a test that shows one hides it again or puts its state
// back.
class ParamLoadIIIIV : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the windows are loaded, so that a credential request during loading
        // already meets the store held in memory. TearDown takes it out again.
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        // These globals survive from one test to the next in the same process, and some tests set
        // them to other values. They are reset before the windows load, so that nothing built
        // there depends on the test that ran before.
        g_List_Col = 0;
        g_Test_Lap_Form = 0;
        g_Walk_Start_Clock.clear();
        g_Pick_List_Shown = 0;
        testsupport::loadWindowsBeforeParameters();
        Form10& f10 = Forms::Form10();
        for (int k = 0; k <= 9; ++k) {
            // A round height keeps the knob positions whole: one percent is 12 twips, and 25
            // percent is 300.
            slider(f10, k)[0].setHeightTwips(1200);
        }
    }

    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // Goes through the encoded file instead of filling the record in memory, so a test covers
    // encoding, reading and distribution together. The program folder must be set first, which
    // SetUp does. A second call in one test works on windows that still hold the results of the
    // first.
    static void load(const store::Param_Record& record) {
        testsupport::writeProgramFile(QStringLiteral("System_data.FIL"),
                                      store::encodeParamRecord(record));
        Module1::Settings_File_Get();
    }
};

TEST_F(ParamLoadIIIIV, ScalesLapFormPhasesBorgCodesWalkStartAndReports) {
    // The lap form is not set through the record. The load derives the word and both captions from
    // this global, so it has to be set before the load.
    g_Test_Lap_Form = 1;
    load(fullRecordIII_IV());
    Form10& f10 = Forms::Form10();
    Form2& f2 = Forms::Form2();
    Form14& f14 = Forms::Form14();

    EXPECT_EQ(g_Std_Scale_Spo2_High, 98);
    EXPECT_EQ(g_Std_Scale_Spo2_Low, 80);
    EXPECT_EQ(g_Std_Scale_Pulse_High, 160);
    EXPECT_EQ(g_Std_Scale_Pulse_Low, 40);
    // Only the upper oxygen limit goes through the caption rule with the sign place, hence the
    // blank before 98; the other three limits print plainly.
    EXPECT_EQ(f10.Label21[12].caption(), QStringLiteral(" 98"));
    EXPECT_EQ(f10.Label21[13].caption(), QStringLiteral("80"));
    EXPECT_EQ(f10.Label21[14].caption(), QStringLiteral("160"));
    EXPECT_EQ(f10.Label21[15].caption(), QStringLiteral("40"));

    EXPECT_EQ(g_Test_Lap_Form_Word, QStringLiteral("単回"));
    EXPECT_EQ(f2.SSPanel15[21].caption(), QStringLiteral("ラップタイム(単回)"));
    EXPECT_EQ(f2.SSPanel15[49].caption(), QStringLiteral("ラップタイム(単回)"));
    EXPECT_EQ(g_List_Thinning, 5);
    EXPECT_EQ(f10.Combo18->text(), QStringLiteral(" 5"));

    EXPECT_EQ(g_Pre_Rest_Minutes, QStringLiteral("2"));
    EXPECT_EQ(g_Walk_Minutes, QStringLiteral("6"));
    EXPECT_EQ(g_Post_Rest_Minutes, QStringLiteral("4"));
    EXPECT_EQ(f2.Frame23[0].caption(),
              QStringLiteral(" ［  2 － 6 － 4　］分  歩行テストグラフの作成"));
    EXPECT_EQ(f2.Label15[0].caption(), QStringLiteral("〔  2 分  〕"));
    EXPECT_EQ(f2.Label15[1].caption(), QStringLiteral("〔  6 分  〕"));
    EXPECT_EQ(f2.Label15[3].caption(), QStringLiteral("〔  4 分  〕"));
    EXPECT_EQ(f10.Combo22->text(), QStringLiteral("2"));
    EXPECT_EQ(f10.Combo23->text(), QStringLiteral("6"));
    EXPECT_EQ(f10.Combo24->text(), QStringLiteral("4"));

    // The Borg boxes of the main window follow the loaded lengths: 0..2, 25..30, 50..53.
    for (int i = 0; i <= 74; ++i) {
        // Each phase has a block of 25 boxes. The 2 minutes before the walk open boxes 0 to 2, one
        // more than the length; the 6 walk minutes open 25 to 30, and the 4 minutes after it open
        // 50 to 53. A change to one length must not open boxes in another block.
        const bool open = i <= 2 || (i >= 25 && i <= 30) || (i >= 50 && i <= 53);
        EXPECT_EQ(f2.testData().Text10[i].enabled(), open) << i;
        EXPECT_EQ(f2.testData().Text14[i].enabled(), open) << i;
    }

    // The stored code and the check state derived from it are two globals: 10 clears the box and
    // 100 sets it. Chest and legs get different codes, so each is seen to follow its own field.
    EXPECT_EQ(g_Borg_Chest_Display, 10);
    EXPECT_EQ(g_Borg_Chest_Check, 0);
    EXPECT_EQ(f10.Check5[2].value(), 0);
    EXPECT_EQ(g_Borg_Leg_Display, 100);
    EXPECT_EQ(g_Borg_Leg_Check, 1);
    EXPECT_EQ(f10.Check5[13].value(), 1);

    EXPECT_EQ(g_Walk_Start_Offset, QStringLiteral("00:02:00"));
    EXPECT_EQ(f10.Combo13->text(), QStringLiteral("00:02:00"));
    EXPECT_EQ(g_Start_By_Time, 0);
    EXPECT_EQ(selected(f10.Option6), 0);
    EXPECT_EQ(f2.Label46[7].caption(), QStringLiteral("自動 [センサー]"));
    EXPECT_EQ(g_Sensor_Setting, 12);
    EXPECT_EQ(f10.Combo14->text(), QStringLiteral("12"));

    // The 30 stored checks are dealt out in tens. Check3[0] shows field 10, which holds 10 % 3 =
    // 1, and Check4[0] shows field 20, which holds 2.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(f14.Check2[i].value(), i % 3) << i;
        EXPECT_EQ(f14.Check3[i].value(), (i + 10) % 3) << i;
        EXPECT_EQ(f14.Check4[i].value(), (i + 20) % 3) << i;
    }
    EXPECT_EQ(g_Report_Group, 2);
    EXPECT_EQ(selected(f14.Option1), 2);
}

TEST_F(ParamLoadIIIIV, ReceptionStartMatSoundFilesAndLiveModes) {
    load(fullRecordIII_IV());
    Form10& f10 = Forms::Form10();
    Form2& f2 = Forms::Form2();

    EXPECT_EQ(g_Alarm_Wait_Sec, 5);
    EXPECT_EQ(g_Rx_Error_Wait_Sec, 7);
    EXPECT_EQ(g_Mat_Com_Port, 4);
    EXPECT_EQ(g_Mat_Stop_Bits, 1);
    EXPECT_EQ(g_Mat_Baud, 19200);
    EXPECT_EQ(g_Mat_Data_Bits, 8);
    EXPECT_EQ(g_Mat_Parity, 3);
    EXPECT_EQ(g_Display_Interval_Sec, 2);
    EXPECT_EQ(g_Comm_Interval_Sec, 3);
    // Pairs label numbers with captions, because the labels do not follow the order of the record
    // fields. Label 12 keeps a leading blank and label 5 does not, so the two waits are formatted
    // differently.
    const struct {
        int label;
        const char* caption;
    } labels[] = {{5, "5"}, {12, " 7"}, {0, "2"}, {6, "4"},
                  {7, "1"}, {8, "3"},   {9, "8"}, {10, "3"}};
    for (const auto& l : labels) {
        EXPECT_EQ(f10.Label101[l.label].caption(), QString::fromUtf8(l.caption)) << l.label;
    }
    EXPECT_EQ(f10.Combo101->text(), QStringLiteral("19200"));

    EXPECT_EQ(g_Alarm1_Sound_File, QStringLiteral("Level2.wav"));
    EXPECT_EQ(g_Alarm2_Sound_File, QStringLiteral("Level3.wav"));
    EXPECT_EQ(g_Pulse_Sound_File, QStringLiteral("P_3.wav"));
    EXPECT_EQ(f10.Combo104->text(), QStringLiteral("Level2.wav"));
    EXPECT_EQ(f10.Combo105->text(), QStringLiteral("Level3.wav"));
    EXPECT_EQ(f10.Combo106->text(), QStringLiteral("P_3.wav"));
    EXPECT_EQ(f10.Label8->caption(), QStringLiteral("P_3.wav"));

    EXPECT_EQ(g_File_Join_Limit, 4);
    EXPECT_EQ(selected(f10.Option101), 4);
    EXPECT_EQ(g_Rest_Timing_Off, 1);
    EXPECT_EQ(selected(f10.Option104), 1);
    EXPECT_EQ(g_Borg_Chest_Mode, 1);
    EXPECT_EQ(selected(f10.Option111), 1);
    EXPECT_EQ(g_Borg_Legs_Mode, 0);
    EXPECT_EQ(selected(f10.Option116), 0);
    EXPECT_FALSE(f10.Combo107->enabled()) << "the chest chimes have no use with its input off";
    EXPECT_EQ(g_Lap_Timing_Off, 1);
    EXPECT_EQ(selected(f10.Option112), 1);
    EXPECT_EQ(g_Auto_Stop_Off, 1);
    EXPECT_EQ(selected(f10.Option107), 1);
    // Disabled, yet it still receives its stored value: the last check of this test expects 1.
    EXPECT_FALSE(f10.Check102->enabled());

    EXPECT_EQ(g_Walk_Start_Mode, 1);
    EXPECT_EQ(selected(f10.Option108), 1);
    EXPECT_EQ(g_Run_Mode, 3);
    EXPECT_EQ(g_Walk_Wait_At_Start, 1);
    // This group follows the stored waiting value, not the run mode, which is 3 here. The other
    // group, Option200, is the one that tells continuous measurement apart.
    EXPECT_EQ(selected(f10.Option110), 1);
    EXPECT_EQ(selected(f10.Option200), 0);
    EXPECT_EQ(f2.Label17[48].caption(), QStringLiteral("[ 待機無し ]"));

    EXPECT_EQ(g_Retry_Window_Sec, 40);
    EXPECT_EQ(f10.Combo102->text(), QStringLiteral("40秒"));
    EXPECT_EQ(g_Borg_Chest_Chime, 3);
    EXPECT_EQ(f10.Combo107->text(), QStringLiteral("3 回"));
    EXPECT_EQ(g_Borg_Legs_Chime, 3600);
    EXPECT_EQ(f10.Combo108->text(), QStringLiteral("連続"));

    EXPECT_EQ(g_Start_Mat_On, 1);
    EXPECT_EQ(selected(f10.Option113), 1);
    EXPECT_TRUE(f10.Combo101->enabled());
    EXPECT_EQ(g_Continuous_Hours, 2);
    EXPECT_EQ(selected(f10.Option105), 2);
    EXPECT_EQ(g_Rx_Data_Format, 1);
    EXPECT_EQ(selected(f10.Option103), 1);
    EXPECT_EQ(g_Rx_Maker_Kind, 3);
    EXPECT_EQ(f10.Combo103->text(), QStringLiteral("マシモ"));
    EXPECT_EQ(g_Rx_Threshold, 25) << "the stored threshold, whatever the maker";
    EXPECT_EQ(g_BT_Adapter_Off, 1);
    EXPECT_EQ(selected(f10.Option114), 1);
    // Being disabled does not empty the label; its caption was checked above with the other
    // labels.
    EXPECT_FALSE(f10.Label101[8].enabled());

    EXPECT_EQ(g_Stop_After_Recovery, 1);
    EXPECT_EQ(f10.Check102->value(), 1);
}

TEST_F(ParamLoadIIIIV, SoundFileNamesThatLeaveTheProgramFolderAreDropped) {
    // Each name fails in its own way: a step to the parent folder, an absolute path, a subfolder
    // with a backslash, the bare parent folder, a control character and a drive letter. The hex
    // escape ends at the dot, because a dot is no hex digit, so that name holds exactly one
    // control character.
    const char* const refused[] = {"../Level2.wav", "/tmp/Level2.wav", "sub\\Level2.wav", "..",
                                   "Level\x01.wav", "C:\\Level2.wav"};
    for (const char* name : refused) {
        store::Param_Record r = fullRecordIII_IV();
        r.Alarm1_Sound_File = QString::fromUtf8(name);
        // The second file gets the same name behind a blank, so the refusal has to hold when the
        // field carries padding too.
        r.Alarm2_Sound_File = QStringLiteral(" ") + QString::fromUtf8(name);
        load(r);
        Form10& f10 = Forms::Form10();
        EXPECT_EQ(g_Alarm1_Sound_File, QString()) << name;
        EXPECT_EQ(g_Alarm2_Sound_File, QString()) << name;
        EXPECT_EQ(f10.Combo104->text(), QString()) << name;
        EXPECT_EQ(f10.Combo105->text(), QString()) << name;
        EXPECT_EQ(g_Pulse_Sound_File, QStringLiteral("P_3.wav")) << "a plain name stays";
    }
}

TEST_F(ParamLoadIIIIV, PickListsReachEveryWindowWhileCombosKeepTheirTexts) {
    Form2& f2 = Forms::Form2();
    // The outer blanks are part of the test: after the load the text must still be there, but
    // trimmed.
    f2.testData().Combo1->setText(QStringLiteral("  眼科  "));
    f2.testData().Combo4->setText(QStringLiteral("医師 三郎"));
    f2.testData().Combo10->setText(QStringLiteral("理学 五郎"));
    f2.testData().Combo15->setText(QStringLiteral(" 肺炎 "));
    Forms::form5().Combo3->setText(QStringLiteral("理学 六郎"));
    // What the operator typed in the two registration windows, in a list or not.
    const QString typed[2][3] = {
        {QStringLiteral("内科"), QStringLiteral(" 理学 七郎 "), QStringLiteral("医師 八郎")},
        {QStringLiteral("整形外科"), QStringLiteral("理学 一郎"), QStringLiteral("医師 花子 ")}};
    // The columns run department, therapist, doctor, as in the table of texts, so w and i address
    // a box and its text alike. The pointers are read again after the loads, which must therefore
    // refill these boxes and not replace them.
    platform::ComboBox* const typedInto[2][3] = {
        {Forms::Form9().Combo2, Forms::Form9().Combo3, Forms::Form9().Combo4},
        {Forms::Form15().Combo2, Forms::Form15().Combo3, Forms::Form15().Combo4}};
    for (int w = 0; w < 2; ++w) {
        for (int i = 0; i < 3; ++i) {
            typedInto[w][i]->setText(typed[w][i]);
        }
    }
    Forms::Form22().dataPage().Combo15->setText(QStringLiteral("喘息"));
    // Chooses which list the editor shows. Number 2 is the doctors, checked at the end through the
    // selected button and the rows.
    g_Pick_List_Shown = 2;

    load(fullRecordIII_IV());
    // The second load shows that rows are replaced and not appended; otherwise the departments
    // would end up with four rows instead of two.
    load(fullRecordIII_IV());

    // The first index is the list: 0 departments, 1 therapists, 2 doctors, 3 diagnoses, 4
    // comments, 5 and 6 the two sets of walk prompts. Rows count from 1.
    EXPECT_EQ(g_Pick_Lists[0][1], QStringLiteral("内科"));
    EXPECT_EQ(g_Pick_Lists[0][2], QStringLiteral("外科"));
    EXPECT_EQ(g_Pick_Lists[0][3], QString());
    EXPECT_EQ(g_Pick_Lists[3][1], QStringLiteral("COPD"));
    EXPECT_EQ(g_Pick_Lists[3][3], QString()) << "an entry behind an empty one is not loaded";
    EXPECT_EQ(g_Pick_Lists[5][1], QStringLiteral("00分30秒★がんばって"));
    EXPECT_EQ(g_Pick_Lists[6][1], QStringLiteral("01分00秒★あと少し"));

    const QStringList departments = {QStringLiteral("内科"), QStringLiteral("外科")};
    const QStringList therapists = {QStringLiteral("理学 一郎")};
    const QStringList doctors = {QStringLiteral("医師 花子"), QStringLiteral("医師 次郎")};
    const QStringList diagnoses = {QStringLiteral("COPD")};
    const QStringList comments = {QStringLiteral("休憩"), QStringLiteral("ふらつき")};
    form5& f5 = Forms::form5();
    Form9& f9 = Forms::Form9();
    Form15& f15 = Forms::Form15();
    EXPECT_EQ(comboItems(*f2.testData().Combo1), departments);
    EXPECT_EQ(comboItems(*f2.testData().Combo10), therapists);
    EXPECT_EQ(comboItems(*f2.testData().Combo4), doctors);
    EXPECT_EQ(comboItems(*f2.testData().Combo15), diagnoses);
    EXPECT_EQ(comboItems(*Forms::Form22().dataPage().Combo15), diagnoses);
    // The loop takes the addresses of the windows' own box pointers, so it needs two dereferences
    // to reach a box.
    for (const auto* window : {&f9.Combo2, &f15.Combo2}) {
        EXPECT_EQ(comboItems(**window), departments);
    }
    EXPECT_EQ(comboItems(*f5.Combo2), departments);
    EXPECT_EQ(comboItems(*f5.Combo3), therapists);
    EXPECT_EQ(comboItems(*f5.Combo4), doctors);
    EXPECT_EQ(comboItems(*f9.Combo3), therapists);
    EXPECT_EQ(comboItems(*f15.Combo4), doctors);
    EXPECT_EQ(listItems(*f5.List1), comments);
    EXPECT_EQ(listItems(*Forms::Form7().List1), comments);

    EXPECT_EQ(f2.testData().Combo1->text(), QStringLiteral("眼科"));
    EXPECT_EQ(f2.testData().Combo4->text(), QStringLiteral("医師 三郎"));
    EXPECT_EQ(f2.testData().Combo10->text(), QStringLiteral("理学 五郎"));
    EXPECT_EQ(f2.testData().Combo15->text(), QStringLiteral("肺炎"));
    // This global follows the text of the main window's diagnosis box, so it has to hold the
    // trimmed form as well.
    EXPECT_EQ(g_Diagnosis_Text, QStringLiteral("肺炎"));
    EXPECT_EQ(f5.Combo3->text(), QStringLiteral("理学 六郎"));
    EXPECT_EQ(Forms::Form22().dataPage().Combo15->text(), QStringLiteral("喘息"));
    for (int w = 0; w < 2; ++w) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(typedInto[w][i]->text(), typed[w][i].trimmed()) << w << " " << i;
        }
    }

    Form10& f10 = Forms::Form10();
    EXPECT_EQ(selected(f10.Option2), 2);
    EXPECT_EQ(listItems(*f10.List3), doctors);
}

// A reload after the operator used the staff boxes of a shown window, and after other lists:
// every box ends as a first load leaves it, the chosen entry dropped, the typed text kept with
// nothing of the typing left to undo.
TEST_F(ParamLoadIIIIV, AReloadLeavesUsedBoxesAsAFirstLoadDoes) {
    load(fullRecordIII_IV());
    Form9& f9 = Forms::Form9();
    f9.show();
    f9.activateWindow();
    // Key presses go to the active window, so the test stops here if the window does not become
    // active in time.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f9));
    // The second row is chosen, index 1, so that the later -1 is clearly a dropped choice and not
    // a row that happened to stay.
    testsupport::chooseInCombo(*f9.Combo4, QStringLiteral("医師 次郎"));
    ASSERT_EQ(f9.Combo4->listIndex(), 1);
    ASSERT_TRUE(testsupport::typeInto(*f9.Combo3, QStringLiteral("PT Ono")));
    // Leaving the box ends the typing, so the reload meets a used box without the focus.
    testsupport::pressKey(Qt::Key_Tab);
    ASSERT_FALSE(f9.Combo3->hasFocus());

    store::Param_Record other = fullRecordIII_IV();
    // The new department goes between the two old ones. The reload must therefore change both the
    // number of rows and their order.
    other.Department_Names[2] = QStringLiteral("眼科");
    other.Department_Names[3] = QStringLiteral("外科");
    load(other);

    const QStringList departments = {QStringLiteral("内科"), QStringLiteral("眼科"),
                                     QStringLiteral("外科")};
    for (const platform::ComboBox* box : {Forms::Form2().testData().Combo1, Forms::form5().Combo2,
                                          f9.Combo2, Forms::Form15().Combo2}) {
        EXPECT_EQ(comboItems(*box), departments);
    }
    EXPECT_EQ(comboItems(*f9.Combo4),
              QStringList({QStringLiteral("医師 花子"), QStringLiteral("医師 次郎")}));
    // The entry is still in the list, but only its text survives. A reload does not look the text
    // up again to choose the row.
    EXPECT_EQ(f9.Combo4->listIndex(), -1);
    EXPECT_EQ(f9.Combo4->text(), QStringLiteral("医師 次郎"));
    EXPECT_EQ(f9.Combo3->listIndex(), -1);
    EXPECT_EQ(f9.Combo3->text(), QStringLiteral("PT Ono"));
    // The box needs the focus back for the undo key to reach it. If the load left the typing in
    // the undo history, Ctrl+Z would change the text here.
    ASSERT_TRUE(testsupport::click(*f9.Combo3));
    testsupport::pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f9.Combo3->text(), QStringLiteral("PT Ono"));
    f9.hide();
}

// The main window's live panel put away for the test: while it shows, the parameter window keeps
// to its sound page.
class MainWindowWithoutLiveTest {
public:
    MainWindowWithoutLiveTest() { Forms::Form2().Frame4->setVisible(false); }
    // Puts back the visibility found at construction, also when a failed assertion leaves the test
    // early.
    ~MainWindowWithoutLiveTest() { Forms::Form2().Frame4->setVisible(m_shown); }
    // A copy would restore the panel a second time, possibly while the first object still needs it
    // hidden.
    MainWindowWithoutLiveTest(const MainWindowWithoutLiveTest&) = delete;
    MainWindowWithoutLiveTest& operator=(const MainWindowWithoutLiveTest&) = delete;

private:
    // Member initialisers run before the constructor's body, so this reads the visibility before
    // the panel is hidden. Moving the read into the body after the hiding would make the
    // destructor leave the panel hidden.
    bool m_shown = Forms::Form2().Frame4->visible();
};

// A reload after the operator chose a row of a list that shows a pick list: the list ends as a
// first load leaves it, with no row chosen.
TEST_F(ParamLoadIIIIV, AReloadLeavesUsedListsAsAFirstLoadDoes) {
    const store::Param_Record record = fullRecordIII_IV();
    // Has to exist before the parameter window shows a page, and stays until the test ends, so it
    // covers both cases.
    const MainWindowWithoutLiveTest noLiveTest;
    const struct {
        const char* name;
        bool editor;
        QStringList rows;
    } cases[] = {
        {"a comment chosen in the comment pop-up",
         false,
         {QStringLiteral("休憩"), QStringLiteral("ふらつき")}},
        {"an entry chosen in the pick-list editor",
         true,
         {QStringLiteral("内科"), QStringLiteral("外科")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(record);
        Form10& f10 = Forms::Form10();
        Form7& f7 = Forms::Form7();
        platform::ListBox& list = c.editor ? *f10.List3 : *f7.List1;
        if (c.editor) {
            // A fatal failure inside a helper only returns from the helper. The wrapper makes it
            // end the test too, before a row is pressed on a page that never opened.
            ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f10, 8));
            ASSERT_TRUE(testsupport::pressListRowInView(list, 1));
        } else {
            f7.show();
            f7.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f7));
            ASSERT_TRUE(testsupport::pressListRow(list, 1));
        }
        ASSERT_EQ(list.listIndex(), 1);

        load(record);
        EXPECT_EQ(listItems(list), c.rows);
        EXPECT_EQ(list.listIndex(), -1);
        // A list can have a current row without a selected one, so the index, the selection and
        // the current row are checked separately.
        EXPECT_TRUE(list.selectedItems().isEmpty());
        EXPECT_EQ(list.currentRow(), -1);
        // Both windows are hidden, whichever one the case opened, so the next case starts with
        // neither on the screen.
        f7.hide();
        f10.hide();
    }
}

// The run mode that waits for the walk start leaves the retry-window box enabled, whatever the
// mode before; a box that held the focus gives it up, as disabling its frame takes it.
TEST_F(ParamLoadIIIIV, WaitingForTheWalkStartLeavesTheRetryBoxEnabled) {
    const struct {
        const char* name;
        int runModeBefore;
        bool focused;
    } cases[] = {
        {"after a walk test without waiting", 3, false},
        {"after the same mode", 1, false},
        {"with the box focused", 1, true},
    };
    const MainWindowWithoutLiveTest noLiveTest;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store::Param_Record record;
        record.Run_Mode = static_cast<qint16>(c.runModeBefore);
        load(record);
        Form10& f10 = Forms::Form10();
        // The focus may sit on a child of the box, such as its edit field, so the box and
        // everything inside it count. With no focused widget the answer is false.
        const auto focusInBox = [&f10] {
            const QWidget* focus = QApplication::focusWidget();
            return focus != nullptr && (focus == f10.Combo102 || f10.Combo102->isAncestorOf(focus));
        };
        if (c.focused) {
            ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f10, 0));
            ASSERT_TRUE(testsupport::pressInView(*f10.Combo102));
            ASSERT_TRUE(focusInBox());
        }

        // The same record is loaded again with only the run mode changed, so any difference in the
        // controls comes from the mode. In the last two cases the mode is already 1, and the load
        // still has to leave the box enabled and without the focus.
        record.Run_Mode = 1;
        load(record);
        EXPECT_TRUE(f10.Frame108->enabled());
        EXPECT_TRUE(f10.Combo102->enabled());
        EXPECT_EQ(selected(f10.Option110), 0);
        EXPECT_FALSE(focusInBox());
        f10.hide();
    }
}

TEST_F(ParamLoadIIIIV, ListsOfOtherWindowsPassOverGapsInTheColumns) {
    load(fullRecordIII_IV());
    // The rows are changed in memory after the load, and only the step that fills the windows runs
    // again. The trimming and the stop at the first gap belong to reading the record, so here the
    // blanks around a name stay and row 5 is offered behind two empty rows.
    g_Pick_Lists[1][2] = QStringLiteral("  理学 二郎 ");
    g_Pick_Lists[1][3] = QStringLiteral("   ");
    g_Pick_Lists[1][5] = QStringLiteral("理学 五郎");
    // These were the only two comments loaded, so both comment lists must lose their rows and not
    // keep those of the load.
    g_Pick_Lists[4][1].clear();
    g_Pick_Lists[4][2].clear();
    settings::loadPickListsIntoWindows();

    const QStringList therapists = {QStringLiteral("理学 一郎"), QStringLiteral("  理学 二郎 "),
                                    QStringLiteral("理学 五郎")};
    EXPECT_EQ(comboItems(*Forms::Form2().testData().Combo10), therapists);
    EXPECT_EQ(comboItems(*Forms::Form15().Combo3), therapists);
    EXPECT_TRUE(listItems(*Forms::Form7().List1).isEmpty());
    EXPECT_TRUE(listItems(*Forms::form5().List1).isEmpty());
}

TEST_F(ParamLoadIIIIV, BorgPromptsWordsAndTheSoundTable) {
    Form10& f10 = Forms::Form10();
    // Sound 3 is off before the load and is switched on by it: its volume comes from the
    // knob that the load has just placed at the stored 25 %.
    soundSwitch(f10, 3)[1].setValue(true);
    store::Param_Record record = fullRecordIII_IV();
    record.Sound_Slider_Pct[3] = 25;
    // This stored volume must give way to the one worked out from the knob; if it were kept, the
    // check for sound 3 would find 7.
    record.Sound_Volume[3] = 7;
    load(record);

    for (int i = 0; i <= 74; ++i) {
        EXPECT_EQ(g_Borg_Input_Minutes[i], record.Borg_Input_Minutes[i]) << i;
        // Minute 30 is left out on purpose: its stored 2 reaches the global, but only a 1 gets a
        // mark.
        const bool marked = i == 0 || i == 2 || i == 27 || i == 74;
        EXPECT_EQ(f10.Text10[i].text(), marked ? QStringLiteral("○") : QString()) << i;
    }
    for (int k = 0; k <= 11; ++k) {
        const QString words = QStringLiteral("ボルグ%1").arg(k);
        // The field is 20 bytes long, not 20 characters. Each of the three kana takes two bytes in
        // code page 932, so the words for k = 0 take 7 bytes and 13 blanks follow; for k = 10 they
        // take 8 and 12 follow. Counting characters would give too many blanks.
        const QString asStored = words + QString(20 - store::cp932::byteLength(words), u' ');
        EXPECT_EQ(f10.Text1[k].text(), asStored) << "with the blanks that fill the field";
    }
    EXPECT_EQ(g_Borg_Auto_Popup, 1);
    EXPECT_EQ(f10.Check2->value(), 1);

    for (int k = 0; k <= 9; ++k) {
        EXPECT_EQ(g_Sound_Off[k], kSoundOff[k]) << k;
        EXPECT_EQ(g_Sound_Slider_Pct[k], record.Sound_Slider_Pct[k]) << k;
        EXPECT_EQ(selected(soundSwitch(f10, k)), kSoundOff[k]) << k;
        // The knob stands at the stored share of the track, measured from the top: 90 percent for
        // sound 9 is 1080 twips.
        EXPECT_EQ(slider(f10, k)[1].topTwips(), 1200 * record.Sound_Slider_Pct[k] / 100) << k;
        // Before the load every group was on "有", and alarm I already on "無" from the mode
        // groups of the same load: only the groups that change take a volume of their own.
        if (k == 3) {
            EXPECT_EQ(g_Sound_Volume[k], 49151) << "(1200 - 300) x 65535 / 1200";
        } else if (kSoundOff[k] == 1 && k != 0) {
            // Sounds 2, 5 and 8 change to off in this load and take volume 0. Sound 0 was off by
            // then and keeps its stored volume of 1.
            EXPECT_EQ(g_Sound_Volume[k], 0) << k;
        } else {
            EXPECT_EQ(g_Sound_Volume[k], record.Sound_Volume[k]) << "unchanged group " << k;
        }
    }
    EXPECT_EQ(g_Pulse_Sound_Off, 1);
    EXPECT_EQ(g_Loading_Settings, 0);
}

// After a full record, a missing file brings every value of the two stretches back to its
// default.
TEST_F(ParamLoadIIIIV, MissingFileGivesTheDefaults) {
    load(fullRecordIII_IV());
    // The loader is called directly after the removal, because the fixture's helper would write
    // the file again.
    QFile::remove(testsupport::pathInProgramFolder(QStringLiteral("System_data.FIL")));
    Module1::Settings_File_Get();
    Form10& f10 = Forms::Form10();
    Form2& f2 = Forms::Form2();
    Form14& f14 = Forms::Form14();

    // A stepped value takes the nearest value its control offers.
    EXPECT_EQ(f10.Label21[12].caption(), QStringLiteral(" 80"));
    EXPECT_EQ(f10.Label21[13].caption(), QStringLiteral("40"));
    EXPECT_EQ(f10.Label21[14].caption(), QStringLiteral("90"));
    EXPECT_EQ(f10.Label21[15].caption(), QStringLiteral("0"));
    EXPECT_EQ(f2.SSPanel15[21].caption(), QStringLiteral("ラップタイム(連続)"));
    EXPECT_EQ(g_Test_Lap_Form_Word, QStringLiteral("連続"));
    EXPECT_EQ(f10.Combo18->text(), QStringLiteral(" 0"));
    for (int list = 0; list < 7; ++list) {
        EXPECT_EQ(g_Pick_Lists[list][1], QString()) << list;
    }
    EXPECT_EQ(f2.testData().Combo1->listCount(), 0);
    EXPECT_EQ(Forms::Form7().List1->listCount(), 0);
    EXPECT_EQ(g_Pre_Rest_Minutes, QStringLiteral("3"));
    EXPECT_EQ(g_Walk_Minutes, QStringLiteral("6"));
    EXPECT_EQ(g_Post_Rest_Minutes, QStringLiteral("3"));
    EXPECT_EQ(f2.Frame23[0].caption(),
              QStringLiteral(" ［  3 － 6 － 3　］分  歩行テストグラフの作成"));
    EXPECT_EQ(f2.Label15[1].caption(), QStringLiteral("〔  6 分  〕"));
    // The globals and captions take the defaults 3, 6 and 3, but the boxes show the stored texts,
    // which are empty. The start offset further down behaves the same way.
    EXPECT_EQ(f10.Combo22->text(), QString());
    EXPECT_EQ(f10.Combo23->text(), QString());
    EXPECT_EQ(f10.Combo24->text(), QString());
    EXPECT_EQ(g_Borg_Chest_Display, 100);
    EXPECT_EQ(g_Borg_Leg_Display, 100);
    EXPECT_EQ(f10.Check5[2].value(), 1);
    EXPECT_EQ(f10.Check5[13].value(), 1);
    EXPECT_EQ(g_Walk_Start_Offset, QStringLiteral("00:03:00"));
    EXPECT_EQ(f10.Combo13->text(), QString());
    EXPECT_EQ(selected(f10.Option6), 0);
    EXPECT_EQ(f2.Label46[7].caption(), QStringLiteral("自動 [センサー]"));
    EXPECT_EQ(f10.Combo14->text(), QStringLiteral("0"));
    EXPECT_EQ(f14.Check2[1].value(), 0);
    EXPECT_EQ(selected(f14.Option1), 0);
    EXPECT_EQ(f10.Combo104->text(), QString());
    EXPECT_EQ(g_Pulse_Sound_File, QString());
    EXPECT_EQ(selected(f10.Option110), 0);
    EXPECT_EQ(selected(f10.Option101), 0);
    for (const auto* group :
         {&f10.Option104, &f10.Option111, &f10.Option116, &f10.Option112, &f10.Option107}) {
        EXPECT_EQ(selected(*group), 0);
    }
    EXPECT_EQ(f10.Label101[12].caption(), QStringLiteral(" 2"));
    EXPECT_EQ(f10.Label101[5].caption(), QStringLiteral("2"));
    EXPECT_EQ(f10.Combo101->text(), QStringLiteral("0"));
    EXPECT_EQ(f10.Combo102->text(), QStringLiteral("30秒"));
    EXPECT_EQ(f10.Combo107->text(), QStringLiteral("OFF"));
    EXPECT_EQ(f10.Combo108->text(), QStringLiteral("OFF"));

    // Run mode 0 is continuous measurement.
    EXPECT_EQ(selected(f10.Option200), 1);
    // The continuous mode forces this group to 2, although the stored walk-start mode is 0.
    EXPECT_EQ(selected(f10.Option108), 2);
    EXPECT_EQ(f2.Label17[48].caption(), QStringLiteral("[ 連続測定 ]"));

    EXPECT_EQ(f2.Frame46[0].caption(), QStringLiteral(" 歩行距離( m )"));
    EXPECT_EQ(f2.testData().Label40[2].caption(), QString());
    for (int i = 0; i <= 74; ++i) {
        EXPECT_EQ(f10.Text10[i].text(), QString()) << i;
    }
    for (int k = 0; k <= 9; ++k) {
        EXPECT_EQ(g_Sound_Off[k], 0) << k;
        EXPECT_EQ(g_Sound_Slider_Pct[k], 0) << k;
    }
    EXPECT_EQ(g_Pulse_Sound_Off, 0);
    EXPECT_EQ(f10.Text1[0].text(), QString());
    EXPECT_EQ(g_Borg_Auto_Popup, 0);
}

// A file cut short within the phase lengths loads what it holds and the defaults for the rest.
TEST_F(ParamLoadIIIIV, ShortFileLoadsWhatItHolds) {
    const QByteArray whole = store::encodeParamRecord(fullRecordIII_IV());
    // Keeps the first 3470 bytes. The length before the walk is still complete, the walk length is
    // there in part, and nothing of the length after it is left, so that one takes its default of
    // 3.
    testsupport::writeProgramFile(QStringLiteral("System_data.FIL"), whole.left(3470));
    Module1::Settings_File_Get();

    EXPECT_EQ(g_Pre_Rest_Minutes, QStringLiteral("2"));
    EXPECT_EQ(g_Walk_Minutes, QStringLiteral("6")) << "the part that is there";
    EXPECT_EQ(g_Post_Rest_Minutes, QStringLiteral("3"));
    EXPECT_EQ(g_Pick_Lists[2][2], QStringLiteral("医師 次郎"));
    EXPECT_EQ(g_Std_Scale_Spo2_High, 80) << "the lowest its control offers";
    EXPECT_EQ(g_Borg_Chest_Display, 100);
    EXPECT_EQ(g_Pick_Lists[4][1], QString());
    // The global keeps the plain 0 of the absent field; the 30 seconds exist only as the text of
    // the box.
    EXPECT_EQ(g_Retry_Window_Sec, 0);
    EXPECT_EQ(Forms::Form10().Combo102->text(), QStringLiteral("30秒"));
    EXPECT_EQ(g_Sound_Volume[5], 0);
}

TEST_F(ParamLoadIIIIV, RunModeShowsOnBothWindows) {
    // Option108 follows the stored walk-start mode for run modes 1 and 3 and is forced to 2 for
    // the rest. Option110 turns to 1 for a waiting value of 1 and also of 5. Modes 0, 2 and 4 all
    // show as continuous measurement.
    const struct {
        int runMode;
        int waiting;
        int walkStartMode;
        int option200;
        int option108;
        int option110;
        const char* caption;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, "[ 歩行開始後_任意 ]"}, {1, 1, 0, 0, 0, 1, "[ 歩行開始時 ]"},
        {1, 5, 0, 0, 0, 1, "[ 歩行開始時 ]"},      {3, 0, 1, 0, 1, 0, "[ 待機無し ]"},
        {2, 0, 2, 1, 2, 0, "[ 連続測定 ]"},        {0, 0, 0, 1, 2, 0, "[ 連続測定 ]"},
        {4, 0, 0, 1, 2, 0, "[ 連続測定 ]"},
    };
    for (const auto& c : cases) {
        store::Param_Record record;
        record.Run_Mode = static_cast<qint16>(c.runMode);
        record.Walk_Wait_At_Start = static_cast<qint16>(c.waiting);
        record.Walk_Start_Mode = static_cast<qint16>(c.walkStartMode);
        load(record);
        Form10& f10 = Forms::Form10();
        EXPECT_EQ(selected(f10.Option200), c.option200) << c.runMode;
        EXPECT_EQ(selected(f10.Option108), c.option108) << c.runMode;
        EXPECT_EQ(selected(f10.Option110), c.option110) << c.runMode;
        EXPECT_EQ(Forms::Form2().Label17[48].caption(), QString::fromUtf8(c.caption)) << c.runMode;
        if (c.runMode == 1) {
            EXPECT_TRUE(f10.Frame108->enabled());
            EXPECT_TRUE(f10.Combo102->enabled());
        }
    }
}

TEST_F(ParamLoadIIIIV, ValuesWithoutADisplayLeaveTheControlsAsTheyWere) {
    Form10& f10 = Forms::Form10();
    Form2& f2 = Forms::Form2();
    // Each control first gets a state that a default load would not leave, so an untouched control
    // can be told from one that was reset.
    f10.Combo107->setText(QStringLiteral("5 回"));
    f10.Combo108->setText(QStringLiteral("2 回"));
    f10.Combo103->setText(QStringLiteral("光電"));
    f10.Check5[2].setValue(0);
    f2.Label46[7].setCaption(QStringLiteral("時刻"));
    f10.Option107[1].setValue(true);
    g_Start_By_Time = 1;
    store::Param_Record record;
    record.Borg_Chest_Chime = 9;
    record.Borg_Legs_Chime = 3599;
    record.Rx_Maker_Kind = 5;
    record.Borg_Chest_Display = 1000;
    record.Borg_Leg_Display = 5;
    record.Start_By_Time = 2;
    record.Auto_Stop_Off = 2;
    record.Retry_Window_Sec = 15;
    load(record);

    EXPECT_EQ(f10.Combo107->text(), QStringLiteral("5 回"));
    EXPECT_EQ(f10.Combo108->text(), QStringLiteral("2 回"));
    EXPECT_EQ(g_Borg_Chest_Chime, 9);
    EXPECT_EQ(g_Borg_Legs_Chime, 3599);
    EXPECT_EQ(f10.Combo103->text(), QStringLiteral("光電"));
    EXPECT_EQ(g_Borg_Chest_Display, 1000);
    // The code 1000 moves the check variable to 2 but has no state for the box, which therefore
    // keeps the 0 set before the load.
    EXPECT_EQ(g_Borg_Chest_Check, 2);
    EXPECT_EQ(f10.Check5[2].value(), 0);
    EXPECT_EQ(g_Borg_Leg_Display, 5);
    // Here the global stays as well: the stored 2 is not taken over and the 1 from before remains.
    // The chimes and the automatic stop differ, as their globals take the stored number even when
    // no control can show it.
    EXPECT_EQ(g_Start_By_Time, 1);
    EXPECT_EQ(f2.Label46[7].caption(), QStringLiteral("時刻"));
    EXPECT_EQ(selected(f10.Option107), 1) << "no button for an automatic stop of 2";
    EXPECT_EQ(g_Auto_Stop_Off, 2);
    EXPECT_EQ(g_Retry_Window_Sec, 15);
    EXPECT_EQ(f10.Combo102->text(), QStringLiteral("30秒"));
}

TEST_F(ParamLoadIIIIV, AnOpenedTestKeepsItsPhaseLengths) {
    Form2& f2 = Forms::Form2();
    store::Param_Record record;
    record.Pre_Rest_Minutes = QStringLiteral("5");
    record.Walk_Minutes = QStringLiteral("6");
    record.Post_Rest_Minutes = QStringLiteral("5");
    // The lengths in use differ from the stored ones before and after the walk, 2 against 5, so
    // each caption shows which set it was built from.
    g_Pre_Rest_Minutes = QStringLiteral("2");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("2");
    // Together with the column of 10 below, the hidden live panel is what makes the load keep the
    // lengths. The column alone is not enough, as the second half of the test shows.
    f2.Frame4->hide();
    g_List_Col = 10;
    load(record);
    EXPECT_EQ(g_Pre_Rest_Minutes, QStringLiteral("2"));
    EXPECT_EQ(g_Post_Rest_Minutes, QStringLiteral("2"));
    EXPECT_EQ(f2.Label15[0].caption(), QStringLiteral("〔  2 分  〕"));
    EXPECT_EQ(f2.Frame23[0].caption(),
              QStringLiteral(" ［  2 － 6 － 2　］分  歩行テストグラフの作成"));
    // Only the lengths in use are kept; the parameter window still shows what the file holds.
    EXPECT_EQ(Forms::Form10().Combo22->text(), QStringLiteral("5"));

    // The column is still 10, but with the live panel showing the stored lengths win, and the
    // captions follow them.
    f2.Frame4->show();
    load(record);
    EXPECT_EQ(g_Pre_Rest_Minutes, QStringLiteral("5"));
    EXPECT_EQ(f2.Label15[3].caption(), QStringLiteral("〔  5 分  〕"));
}

TEST_F(ParamLoadIIIIV, ARunningLiveTestKeepsItsRunMode) {
    // The stored walk-start mode is the one already chosen, so its handling sets nothing.
    store::Param_Record record;
    record.Walk_Start_Mode = 2;
    record.Run_Mode = 3;
    Forms::Form2().live().SSCommand2->setCaption(QStringLiteral(" 測定中 "));
    // None of the records here stores a 5, so finding it after a load proves that the mode was not
    // touched.
    g_Run_Mode = 5;
    load(record);
    EXPECT_EQ(g_Run_Mode, 5);

    // With this caption the test no longer counts as running, so the same kind of load now takes
    // the stored mode.
    Forms::Form2().live().SSCommand2->setCaption(QStringLiteral("開 始"));
    record.Run_Mode = 1;
    load(record);
    EXPECT_EQ(g_Run_Mode, 1);

    // A restore from the backup takes the run mode unless the test still waits to start.
    for (const char* caption : {"測定中", "スタート"}) {
        Forms::Form2().live().SSCommand2->setCaption(QString::fromUtf8(caption));
        g_Run_Mode = 5;
        Param_Record.Run_Mode = 3;
        // The named object lives to the end of the pass, so it is in place while the third stretch
        // loads. A temporary would be gone before that call.
        const store::RestoreLoad restoring;
        Module1::Settings_File_Get_III();
        // Wrapping the caption in a QByteArray compares the characters; comparing two plain
        // pointers would compare addresses. The running caption gives 3, the waiting one keeps 5.
        EXPECT_EQ(g_Run_Mode, QByteArray(caption) == "測定中" ? 3 : 5) << caption;
    }
}

TEST_F(ParamLoadIIIIV, ReferenceDistanceLabels) {
    Form2& f2 = Forms::Form2();
    // The blanks are placed differently from the caption the load writes, so an untouched caption
    // can be told from a rewritten one.
    f2.Frame46[0].setCaption(QStringLiteral("歩行距離(m) "));
    f2.testData().Label40[2].setCaption(QStringLiteral("480.5±82"));
    // Hidden first, so that finding it visible afterwards is the work of the load.
    f2.testData().Label40[2].hide();
    store::Param_Record record;
    record.Show_Ref_Distance = 1;
    record.Walk_Minutes = QStringLiteral("6");
    load(record);
    EXPECT_TRUE(f2.testData().Label40[2].visible());
    EXPECT_EQ(f2.testData().Label40[2].caption(), QStringLiteral("480.5±82"));
    EXPECT_EQ(f2.Frame46[0].caption(), QStringLiteral("歩行距離(m) "));

    // Switching the setting off rewrites the frame caption and empties both reference labels, so
    // no figure from the earlier state remains.
    record.Show_Ref_Distance = 0;
    load(record);
    EXPECT_EQ(f2.Frame46[0].caption(), QStringLiteral(" 歩行距離( m )"));
    EXPECT_EQ(f2.testData().Label40[2].caption(), QString());
    EXPECT_EQ(f2.testData().Label40[3].caption(), QString());
}

}  // namespace
