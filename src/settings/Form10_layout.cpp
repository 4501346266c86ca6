// The pages of the parameter window: every control in readable rows on the tab of its topic,
// each option group in a frame of its own (option buttons with one parent form one group), the
// preset choices and the controls that are kept hidden or disabled.
#include <QSignalBlocker>
#include <initializer_list>

#include "platform/Colors.h"
#include "settings/Form10.h"
#include "settings/ParamPageFlow.h"

using settings::pageflow::captionOptions;

namespace {

using platform::colour::kWhite;

// The position in this list is the tab number, and it has to agree with the number each layout
// method gives to its page: entry 12 is the Borg scale and goes with page(12), entry 15 is
// Bluetooth and goes with page(15). Moving an entry without its page would put a caption over the
// wrong controls. The spaces are part of the captions.
const QStringList kTabCaptions = {
    QStringLiteral("  安静 ・ 歩行 時間 "),  QStringLiteral("   安静時基準値 "),
    QStringLiteral("   ラップタイム　 "),    QStringLiteral("基準歩行距離計算式"),
    QStringLiteral(" 歩行中止マーカー "),    QStringLiteral("      印 刷       "),
    QStringLiteral("アラーム音 ・音量  "),   QStringLiteral("表示ON/OFF・上下限値"),
    QStringLiteral("　   選択文字列 　"),    QStringLiteral("　報告書・施設名　"),
    QStringLiteral(" フリー検査項目名 "),    QStringLiteral("　 画面サイズ   "),
    QStringLiteral(" 修正ボルグスケール"),   QStringLiteral("ＳｐＯ2・PR 測定値  "),
    QStringLiteral(" 歩行テストデータ取込"), QStringLiteral(" Bluetooth 通信 "),
};

}  // namespace

// One page after the other, in the order of their tabs; the frames that pages make only to keep
// them hidden are hidden with the rest at the end.
void Form10::layoutPages() {
    // Sixteen tabs at eight per row make two rows. The count is set before the captions, because
    // the loop below addresses tabs 0 to 15 and takes its bound from the caption list, not from
    // this number.
    SSTab1->setTabs(16);
    SSTab1->setTabsPerRow(8);
    SSTab1->setTabHeight(500);
    for (int i = 0; i < kTabCaptions.size(); ++i) {
        SSTab1->setTabCaption(i, kTabCaptions.at(i));
    }
    layoutTop();
    captionControls();
    layoutTimesPage();
    layoutRestReferencePage();
    layoutLapPage();
    layoutFormulaPage();
    layoutStopMarkerPage();
    layoutPrintPage();
    // This frame has no lasting name in this method's other calls, so it is kept in a local until
    // layoutStartStates hides it; the frames from the statistics and take-over pages are carried
    // along in the same way.
    platform::Frame* rxFormat = layoutSoundPage();
    layoutLimitsPage();
    layoutPickListPage();
    layoutReportHeaderPage();
    layoutFreeItemsPage();
    layoutScreenSizePage();
    layoutBorgPage();
    const auto [drop3, rise3] = layoutStatisticsPage();
    platform::Frame* areaRanges = layoutTakeOverPage();
    layoutBluetoothPage();
    // Has to stay last: it needs the frames returned above, and it finds the frames of Option11
    // and Option12 through their parents, which are settled only once the pages have been built.
    layoutStartStates(rxFormat, drop3, rise3, areaRanges);
}

// Captions of the option groups and check boxes.
void Form10::captionControls() {
    const QString on = QStringLiteral("ＯＮ");
    const QString off = QStringLiteral("ＯＦＦ");
    const QString yes = QStringLiteral("有");
    const QString no = QStringLiteral("無");
    const QString maximum = QStringLiteral("最大表示");
    const QString standard = QStringLiteral("標準表示");
    const QString borgRests = QStringLiteral("ＯＮ ( 歩行前、歩行後の安静時に入力 ）");
    // In these lists the place of a caption is the index of its button, and the preset table in
    // layoutStartStates refers to the same index. Reordering a list therefore changes what a
    // preset means.
    captionOptions(Option1, {QStringLiteral("１０"), QStringLiteral("２０")});
    captionOptions(
        Option2,
        {QStringLiteral("診療科名"), QStringLiteral("理学療法士名"), QStringLiteral("担当医師名"),
         QStringLiteral("診断名"), QStringLiteral("歩行中_コメント"),
         QStringLiteral("歩行中声掛文字列_Ⅰ"), QStringLiteral("歩行中声掛文字列_Ⅱ")});
    captionOptions(Option3, {QStringLiteral("カラー"), QStringLiteral("モノクロ")});
    captionOptions(Option4, {QStringLiteral("連続測定"), QStringLiteral("単回測定")});
    captionOptions(Option6, {QStringLiteral("センサー"), QStringLiteral("時 間")});
    captionOptions(Option7, {QStringLiteral("計算式 Ⅱ　 "), QStringLiteral("計算式 Ⅰ   "),
                             QStringLiteral("計算式 Ⅲ　（ 任意の計算式を作成 ） ")});
    captionOptions(Option8,
                   {QStringLiteral("詳細 数値データ"), QStringLiteral("数値データ＋グラフ表示")});
    captionOptions(Option9, {QStringLiteral("歩行開始前 1分間平均値"), QStringLiteral("平均値"),
                             QStringLiteral("SpO2 の 最大値 ・PR  の 最小値")});
    captionOptions(Option11, {QStringLiteral("時速"), QStringLiteral("分速")});
    captionOptions(Option12, {QStringLiteral("時速 ・分速"), QStringLiteral("ラップタイム")});
    captionOptions(
        Option13,
        {QStringLiteral("歩行中止 以降も 連続して歩行時間エリアに表示"),
         QStringLiteral("歩行中止 以降、 歩行時間エリアを終了、歩行後安静時間エリアに表示")});
    captionOptions(Option14, {QStringLiteral("数値指定"), QStringLiteral("自動選択 (注１)")});
    // Each free item owns two neighbouring buttons, number first and text second: item 1 has 0 and
    // 1, item 20 has 38 and 39.
    for (int item = 1; item <= 20; ++item) {
        Option15[2 * item - 2].setCaption(QStringLiteral("数値"));
        Option15[2 * item - 1].setCaption(QStringLiteral("文字"));
    }
    captionOptions(Option16, {maximum, standard});
    captionOptions(Option18, {maximum, standard});
    captionOptions(Option19, {QStringLiteral("歩行データを取込まない"),
                              QStringLiteral("歩行データを全て取込む"),
                              QStringLiteral("歩行データを項目ごとに選択")});
    captionOptions(Option20,
                   {QStringLiteral("表示OFF"), QStringLiteral("表示Ⅰ"), QStringLiteral("表示Ⅱ")});
    // The last two, at index 7 and 8, get captions like the others but are hidden in
    // layoutStartStates.
    captionOptions(Option101,
                   {QStringLiteral("１ 分"), QStringLiteral("３ 分"), QStringLiteral("６ 分"),
                    QStringLiteral("１０ 分"), QStringLiteral("３０ 分"), QStringLiteral("６０ 分"),
                    QStringLiteral("１２０ 分"), QStringLiteral("１８０"), QStringLiteral("無効")});
    captionOptions(Option103, {QStringLiteral("コンテニュア"), QStringLiteral("非コンテニュア")});
    captionOptions(Option104, {on, off});
    captionOptions(Option105, {QStringLiteral(" 3 時間"), QStringLiteral(" 6 時間"),
                               QStringLiteral("12 時間"), QStringLiteral("24 時間")});
    captionOptions(Option107, {on, off});
    captionOptions(Option108, {QStringLiteral("待機有り"), QStringLiteral("待機無し"),
                               QStringLiteral("連続測定")});
    captionOptions(Option110, {QStringLiteral("歩行開始後_任意"), QStringLiteral("歩行開始時")});
    captionOptions(Option111, {on, off, borgRests});
    captionOptions(Option112, {on, off});
    // The order is turned round here compared with Option112 and Option114: index 0 means off.
    // Preset 0 for this group and preset 1 for Option114 thus both start as off.
    captionOptions(Option113, {off, on});
    captionOptions(Option114, {on, off});
    captionOptions(Option116, {on, off, borgRests});
    // These ten groups share one meaning, index 0 for yes and index 1 for no, and each of them is
    // preset to 0, so they start as yes.
    for (const auto* sound : {&Option102, &Option106, &Option120, &Option121, &Option122,
                              &Option123, &Option124, &Option125, &Option126, &Option127}) {
        captionOptions(*sound, {yes, no});
    }
    captionOptions(Option200, {QStringLiteral("歩行テスト"), QStringLiteral("連続測定")});
    // Walks the boxes that exist rather than counting, so gaps in the index range do no harm.
    for (const auto& entry : Check5) {
        entry.second->setCaption(QStringLiteral("表示する"));
    }
    Check1->setCaption(QStringLiteral("デュアル表示（時速 ・分速 / ラップタイム）"));
    Check2->setCaption(QStringLiteral("自動ポップアップ"));
    Check3->setCaption(QStringLiteral("自動スタート（連続測定時）"));
    Check102->setCaption(QStringLiteral("安静回復時間の取得後に停止"));
    const QStringList editorButtons = {QStringLiteral("追加作成"), QStringLiteral("削 除"),
                                       QStringLiteral("戻る"),     QStringLiteral("文字変更"),
                                       QStringLiteral("並順変更"), QStringLiteral("文字列選択")};
    // The list position is the button index, so the order of the captions decides which button
    // carries which text.
    for (int i = 0; i < editorButtons.size(); ++i) {
        SSCommand7[i].setCaption(editorButtons.at(i));
    }
    // These labels show values, so they are drawn like white, framed entry boxes. Label4 and
    // Label21 stand on the limits page, Label101 on the Bluetooth page.
    for (const auto* values : {&Label4, &Label21, &Label101}) {
        for (const auto& entry : *values) {
            entry.second->setBackColor(kWhite);
            entry.second->setBorderStyle(platform::Label::FixedSingle);
            entry.second->setAlignment(platform::Label::AlignCenter);
        }
    }
}

// Hidden and disabled as the window is built; the loading and the handlers enable some.
void Form10::layoutStartStates(QWidget* rxFormat, QWidget* drop3, QWidget* rise3,
                               QWidget* areaRanges) {
    // The element type is spelled out because the entries are pointers to different control
    // classes, which a plain braced list could not bring to one type. The frames around Option12
    // and Option11 are reached through their first button's parent.
    for (QWidget* w : std::initializer_list<QWidget*>{&Frame42[4],
                                                      &Frame42[9],
                                                      Frame8,
                                                      Frame3,
                                                      &Option101[7],
                                                      &Option101[8],
                                                      &Option5[2],
                                                      Label2,
                                                      Option108.at(2),
                                                      Option12.at(0)->parentWidget(),
                                                      Option11.at(0)->parentWidget(),
                                                      Combo9.at(2),
                                                      Combo9.at(3),
                                                      Combo9.at(4),
                                                      rxFormat,
                                                      Frame18.at(4),
                                                      Frame18.at(1),
                                                      Check2,
                                                      Option111.at(2),
                                                      Option116.at(2),
                                                      drop3,
                                                      rise3,
                                                      areaRanges,
                                                      Frame21,
                                                      Frame13.at(12),
                                                      Label8,
                                                      Label17}) {
        // In Qt a hidden parent hides its children too, so one entry can cover a whole block:
        // Frame21 takes the start mat's options and the serial settings in Frame9 with it.
        w->hide();
    }
    // Disabling a frame also disables what is inside it. Option108 at index 2 is in both lists, so
    // showing it again is not enough to make it usable; it must be enabled as well.
    for (QWidget* w : std::initializer_list<QWidget*>{
             &Frame13[0],   Combo4,          Frame14,        Check102,       Option6.at(0),
             Combo14,       Option108.at(2), &Frame15[0],    &Option5[0],    &Option5[1],
             &Option5[3],   Frame52.at(10),  Frame52.at(13), Frame20.at(8),  Frame20.at(13),
             Combo8.at(12), Frame20.at(18),  Combo8.at(8),   Frame20.at(26), Combo8.at(14)}) {
        w->setEnabled(false);
    }

    // The choices the window shows before any stored value reaches it.
    const struct {
        // A reference, so the table points at the window's own arrays and the buttons set below
        // are the real ones.
        const platform::ControlArray<platform::OptionButton>& group;
        int index;
    } presets[] = {
        {Option5, 3},   {Option10, 0},  {Option21, 1},
        {Option1, 0},   {Option3, 0},   {Option4, 0},
        {Option6, 1},   {Option7, 0},   {Option8, 0},
        {Option9, 0},   {Option11, 0},  {Option12, 0},
        {Option13, 0},  {Option14, 1},  {Option16, 1},
        {Option18, 1},  {Option19, 2},  {Option101, 1},
        {Option102, 0}, {Option103, 0}, {Option104, 0},
        {Option106, 0}, {Option107, 0}, {Option108, 0},
        {Option110, 0}, {Option111, 0}, {Option112, 0},
        {Option113, 0}, {Option114, 1}, {Option116, 1},
        {Option120, 0}, {Option121, 0}, {Option122, 0},
        {Option123, 0}, {Option124, 0}, {Option125, 0},
        {Option126, 0}, {Option127, 0}, {Option200, kContinuousOption},
    };
    // The blocker silences only the button being set and only for one pass, so choosing a preset
    // does not run that button's handlers as if the user had clicked. Example: {Option101, 1}
    // selects the button captioned 3 minutes, and {Option6, 1} selects time, while the sensor
    // button beside it is disabled above.
    for (const auto& preset : presets) {
        const QSignalBlocker quiet(preset.group[preset.index]);
        preset.group[preset.index].setValue(true);
    }
    // Option15 holds twenty pairs in one array, so it cannot be a single table entry. The first
    // button of each pair is chosen, index 0 for item 1 and 38 for item 20, and every item starts
    // as a number.
    for (int item = 1; item <= 20; ++item) {
        const QSignalBlocker quiet(Option15[2 * item - 2]);
        Option15[2 * item - 2].setValue(true);
    }
    // The text repeats the caption of Option2's button 0, so the two should be changed together.
    // Option2 has no entry in the preset table.
    Label11->setCaption(QStringLiteral("[ 診療科名 ]　"));
}
