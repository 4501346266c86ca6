#include <gtest/gtest.h>

#include "OptionGroups.h"
#include "StartupWindows.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/ParamDefaults.h"

namespace {

using Group = platform::ControlArray<platform::OptionButton> Form10::*;

struct FreshChoice {
    const char* caption;
    Group group;
    int button;
};

// Each option group of the parameter window with the button its table presets. Left out: the
// groups that hold nothing of their own or preset no button, the walk test or continuous
// measurement, which a fresh folder starts as a walk test, and the Bluetooth dongle, which it
// starts "ＯＮ" (below).
const FreshChoice kFreshChoices[] = {
    {"スケールMax 値", &Form10::Option1, 0},
    {"測定ファイル連結 リミット時間", &Form10::Option101, 1},
    {"アラームⅡ(通信異常)", &Form10::Option102, 0},
    {"受信データ形式の選択", &Form10::Option103, 0},
    {"休憩 （時刻・時間） 計測", &Form10::Option104, 0},
    {"アラームⅠ(上下限値)", &Form10::Option106, 0},
    {"歩行テスト終了時の自動停止", &Form10::Option107, 0},
    {"歩行開始モード", &Form10::Option108, 0},
    {"表示選択", &Form10::Option11, 0},
    {"歩行開始後_任意 / 歩行開始時", &Form10::Option110, 0},
    {"胸部 修正ボルグ値 入力", &Form10::Option111, 0},
    {"ラップタイム 計測", &Form10::Option112, 0},
    {"ラップタイム スタートマット", &Form10::Option113, 0},
    {"下肢部 修正ボルグ値 入力", &Form10::Option116, 1},
    {"グラフ表示項目 選択", &Form10::Option12, 0},
    {"パルス音", &Form10::Option120, 0},
    {"ボルグ入力音", &Form10::Option121, 0},
    {"終了音", &Form10::Option122, 0},
    {"歩行中掛け声", &Form10::Option123, 0},
    {"歩行開始前音", &Form10::Option124, 0},
    {"歩行前ｶｳﾝﾄﾀﾞｳﾝ", &Form10::Option125, 0},
    {"クリック確認音", &Form10::Option126, 0},
    {"*********", &Form10::Option127, 0},
    {"歩行中止 ボタンによる  測定データーの表示", &Form10::Option13, 0},
    {"１回数 時間幅", &Form10::Option14, 1},
    {"各システム 画面", &Form10::Option16, 1},
    {"MainMenu 画面", &Form10::Option18, 1},
    {"歩行テストグラフ 再作成時 の 歩行データの取込", &Form10::Option19, 2},
    {"グラフの色", &Form10::Option3, 0},
    {"測定形態", &Form10::Option4, 0},
    {"パルスオキシメータの測定開始時刻", &Form10::Option6, 1},
    {"基準歩行距離計算式", &Form10::Option7, 0},
    {"歩行テスト報告 （単数ﾌｧｲﾙ時）", &Form10::Option8, 0},
    {"安静時基準値 の選択", &Form10::Option9, 0},
};

class FreshParameters : public testsupport::ParameterWindowTest {};

TEST_F(FreshParameters, AFreshFolderShowsTheParameterWindowsPresetChoices) {
    ASSERT_TRUE(store::writeDefaultParamFile(g_Program_Folder));
    testsupport::loadWindowsBeforeParameters();
    Module1::Settings_File_Get();
    Form10& f10 = Forms::Form10();
    for (const FreshChoice& c : kFreshChoices) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(testsupport::selected(f10.*c.group), c.button);
    }
    // Every free test item takes numbers: "数値" of each pair.
    for (int item = 1; item <= 20; ++item) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(f10.Option15[2 * item - 2].value());
        EXPECT_FALSE(f10.Option15[2 * item - 1].value());
        EXPECT_EQ(g_Free_Item_Kind[std::size_t(2 * item - 2)], 1);
        EXPECT_EQ(g_Free_Item_Kind[std::size_t(2 * item - 1)], 0);
    }
    // The re-creation of a walk-test graph asks which walk data to take.
    EXPECT_EQ(g_Walk_Data_Import_Mode, 2);
    // The dongle's preset "ＯＦＦ" would offer no live test: a fresh folder keeps it on.
    EXPECT_EQ(testsupport::selected(f10.Option114), 0);
    EXPECT_EQ(g_BT_Adapter_Off, 0);
}

}  // namespace
