// The walk-test pages of the parameter window: rest and walk times, the rest reference, laps,
// the walk-stop marker and the walk data taken over on re-creation.
#include <vector>

#include "settings/Form10.h"
#include "settings/ParamPageFlow.h"

using settings::pageflow::captionOptions;
using settings::pageflow::options;
using settings::pageflow::Pages;

// Tab 0: rest and walk times, walk test or continuous measurement, walk start, and the
// groups the window keeps without showing them.
void Form10::layoutTimesPage() {
    // Frames that are members of the window are filled first and then named again in the page's
    // list, so the results of those group calls can be dropped.
    const Pages pages(*this);
    Label5->setCaption(QStringLiteral("から歩行開始までの時間"));
    // markRealTimeCaptions finds this note by searching the children of Frame107, so it gets its
    // orange only as long as it stays in that group.
    auto* autoStopNote = new platform::Label(this);
    autoStopNote->setCaption(QStringLiteral(" (自動停止)"));
    std::vector<QWidget*> hourButtons = options(Option105);
    hourButtons.push_back(autoStopNote);
    // Filled before the page is built, because Frame107 is placed as a ready item under the walk
    // test or continuous measurement buttons.
    pages.group(QString(), hourButtons, Frame107);
    // Captions go by button index: 0 is display off, 1 is display on.
    captionOptions(Option10, {QStringLiteral("表示 OFF"), QStringLiteral("表示 ON")});
    // The first of the four groups that are built but not shown. Their frames, Frame42[4], Frame8,
    // Frame3 and Frame42[9], must all stay in the last row of the page's list below.
    pages.group(QStringLiteral("固定時間による歩行開始時間の設定"),
                {pages.group(QStringLiteral("パルスオキシメータの測定開始時刻"), options(Option6)),
                 Combo13, Label5, Combo14},
                &Frame42[4]);
    pages.group(QStringLiteral("Borg値 表示 "), options(Option10), &Frame42[9]);
    pages.group(
        QStringLiteral("【  RT_キャプチャ  】　使用時の設定"),
        {pages.group(QStringLiteral("パルスオキシメータ の ±時刻補正値"), {Combo4}, &Frame13[0]),
         pages.group(QStringLiteral("パルスオキシメータ の 測定間隔　"), {Combo5})},
        Frame8);
    // markRealTimeCaptions gives this frame a colour of its own, apart from the orange ones.
    pages.group(QStringLiteral("測定ファイル連結 リミット時間"), options(Option101), Frame3);
    // The walk start mode nests three frames: Frame108 with the time allowed for a restart lies in
    // Frame118, and that in Frame117. markRealTimeCaptions colours these frames by name, so a
    // group moved to another holder would lose its colour or pass it to the wrong group.
    pages.page(
        0,
        {pages.group(
             QStringLiteral("安静 ・ 歩行 時間"),
             {
                 pages.group(
                     QStringLiteral("歩行テスト測定時間の設定"),
                     {pages.group(QStringLiteral("歩行前安静時間 （分）"), {Combo22}, &Frame42[6]),
                      pages.group(QStringLiteral("歩行時間 （分） "), {Combo23}, &Frame42[7]),
                      pages.group(QStringLiteral("歩行後安静時間 （分） "), {Combo24},
                                  &Frame42[8])},
                     &Frame42[5]),
                 pages.group(QStringLiteral("歩行テスト or 連続測定"),
                             {Option200.at(0), Option200.at(1), nullptr, Frame107}, &Frame42[0]),
                 nullptr,
                 pages.group(QStringLiteral("休憩 （時刻・時間） 計測"), options(Option104),
                             Frame104),
                 pages.group(QStringLiteral("歩行テスト終了時の自動停止"),
                             {Option107.at(0), Option107.at(1), nullptr, Check102}, Frame110),
                 pages.group(
                     QStringLiteral("歩行開始モード"),
                     {Option108.at(0), Option108.at(1), Option108.at(2), nullptr,
                      pages.group(QString(),
                                  {Option110.at(0), Option110.at(1), nullptr,
                                   pages.group(QStringLiteral("歩行開始より、やり直し可能時間"),
                                               {Combo102}, Frame108)},
                                  Frame118)},
                     Frame117),
             },
             &Frame13[2], 13800),
         // Never shown, so they take no room of the page's frame.
         nullptr, &Frame42[4], Frame8, Frame3, &Frame42[9]});
}

// Tab 1: rest reference and the default graph creation method.
void Form10::layoutRestReferencePage() {
    const Pages pages(*this);
    Label2->setCaption(QStringLiteral("［ 測定ｽﾀｰﾄ ～ 指定時間 ］"));
    // The four captions follow the index of Option5, from 0 for graph data to 3 for captured data.
    captionOptions(Option5, {QStringLiteral("グラフ データ"), QStringLiteral("リスト データ"),
                             QStringLiteral("自動作成"), QStringLiteral("RT_ｷｬﾌﾟﾁｬ ﾃﾞｰﾀ")});
    // Option9_Click stores the button index as the baseline method, so the order of that array
    // must not change while stored settings use it. Label2 gets a row of its own below the four
    // creation methods.
    pages.page(
        1, {pages.group(
               QStringLiteral("安静時基準値"),
               {pages.group(QStringLiteral("歩行前安静時間内 SpO2・PR の 安静時基準値 の選択"),
                            options(Option9), &Frame2[0]),
                nullptr,
                pages.group(
                    QStringLiteral("歩行グラフ作成方式（デフォルト）の選択"),
                    {Option5.at(0), Option5.at(1), Option5.at(2), Option5.at(3), nullptr, Label2},
                    &Frame15[0], 9000)},
               &Frame13[3], 13800)});
}

// Tab 2: laps, standard lap times, distances and speeds.
void Form10::layoutLapPage() {
    const Pages pages(*this);
    // No member frame is given here, so markRealTimeCaptions reaches this group as the parent of
    // Option112[0]. The buttons must stay direct children of the frame, or its caption keeps the
    // plain colour.
    platform::Frame* lapTiming =
        pages.group(QStringLiteral("ラップタイム 計測"), options(Option112));
    // Coloured in the same way through the parent of Option4[0]. Check3 belongs to the first form
    // only: Option4_Click disables it for the other one but leaves its tick as it is.
    platform::Frame* lapForm =
        pages.group(QStringLiteral("測定形態"), {Option4.at(0), Option4.at(1), nullptr, Check3});
    // The captions of the Combo3 lists must keep the order of the table in Combo3_Change: male
    // upper, male lower, female upper, female lower. With two of them swapped, a distance typed as
    // an upper limit would be stored as a lower one.
    pages.page(
        2, {pages.group(
               QStringLiteral("ラップタイム"),
               {lapTiming, pages.group(QStringLiteral("歩行一周距離 "), {Combo1.at(0)}), lapForm,
                nullptr,
                pages.group(QStringLiteral("標準 ラップタイム "),
                            {pages.group(QStringLiteral("男性"), {Combo2.at(0)}),
                             pages.group(QStringLiteral("女性"), {Combo2.at(1)})}),
                pages.group(QStringLiteral("標準 歩行距離"),
                            {pages.group(QStringLiteral("男性 上範囲値"), {Combo3.at(0)}),
                             pages.group(QStringLiteral("男性 下範囲値"), {Combo3.at(1)}),
                             pages.group(QStringLiteral("女性 上範囲値"), {Combo3.at(2)}),
                             pages.group(QStringLiteral("女性 下範囲値"), {Combo3.at(3)})}),
                nullptr, pages.group(QStringLiteral("男性 時速"), {Combo10.at(0)}),
                pages.group(QStringLiteral("男性 分速"), {Combo10.at(1)}),
                pages.group(QStringLiteral("女性 時速 "), {Combo10.at(2)}),
                pages.group(QStringLiteral("女性 分速"), {Combo10.at(3)}), nullptr,
                pages.group(QStringLiteral("グラフ表示項目 選択"),
                            {Option12.at(0), Option12.at(1), nullptr, Check1}, Frame10.at(10)),
                pages.group(QStringLiteral("表示選択"), options(Option11), Frame10.at(8))},
               Frame13.at(4), 13600)});
}

// Tab 4: display after the walk-stop button.
void Form10::layoutStopMarkerPage() {
    const Pages pages(*this);
    // The nullptr sets the two choices one above the other. Option13_Click stores the index of the
    // chosen one as the walk-stop mode.
    pages.page(
        4, {pages.group(QStringLiteral("歩行中止マーカー "),
                        {pages.group(QStringLiteral("歩行中止 ボタンによる  測定データーの表示"),
                                     {Option13.at(0), nullptr, Option13.at(1)}, nullptr, 9000)},
                        &Frame20[0], 13800)});
}

// Tab 14: walk data taken over on re-creation, area-graph ranges.
platform::Frame* Form10::layoutTakeOverPage() {
    const Pages pages(*this);
    // Combo7_Click takes a new value only while the first range is below the second. With 4 and 6
    // stored, choosing 6 in the first list fails the test 6 < 6, so it beeps and puts the 4 back.
    platform::Frame* areaRanges =
        pages.group(QStringLiteral("SpO2面積比グラフ　安静回復基準値からの下降範囲値の設定"),
                    {pages.group(QStringLiteral("下降範囲値_1"), {Combo7.at(0)}),
                     pages.group(QStringLiteral("下降範囲値_2"), {Combo7.at(1)})},
                    Frame20.at(1));
    // The index of the chosen Option19 button is stored as the import mode, so its order counts
    // too. The area ranges follow on a row of their own, outside the frame of the walk data.
    pages.page(
        14,
        {pages.group(QStringLiteral(" 歩行テストデータ取込"),
                     {pages.group(QStringLiteral("歩行テストグラフ 再作成時 の 歩行データの取込"),
                                  options(Option19), nullptr, 9000)},
                     Frame13.at(10), 9600),
         nullptr, areaRanges});
    // The caller gets the frame of the area ranges alone, not the page or the import group above
    // it.
    return areaRanges;
}
