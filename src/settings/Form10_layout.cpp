// The pages of the parameter window: every control in readable rows on the tab of its topic,
// each option group in a frame of its own (option buttons with one parent form one group), the
// preset choices and the controls that are kept hidden or disabled.
#include <QFontMetrics>
#include <QSignalBlocker>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"

namespace {

using platform::pixelsToTwips;
using platform::twipsToPixels;

constexpr int kGap = 120;
constexpr int kCaptionTop = 240;
constexpr int kBoxWidth = 6800;
constexpr int kPageWidth = 14100;
constexpr int kWideLabel = 3000;
using platform::colour::kWhite;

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

int textWidth(const QWidget* w, const QString& text) {
    return pixelsToTwips(w->fontMetrics().horizontalAdvance(text));
}

// The size a control takes in a row, in twips.
QSize naturalSize(const QWidget* w) {
    if (const auto* o = qobject_cast<const platform::OptionButton*>(w)) {
        return {textWidth(o, o->caption()) + 450, 300};
    }
    if (const auto* c = qobject_cast<const platform::CheckBox*>(w)) {
        return {textWidth(c, c->caption()) + 450, 300};
    }
    if (qobject_cast<const platform::ComboBox*>(w)) {
        return {1500, 315};
    }
    if (qobject_cast<const platform::TextBox*>(w)) {
        return {2400, 315};
    }
    if (qobject_cast<const platform::ListBox*>(w)) {
        return {4800, 2400};
    }
    if (const auto* l = qobject_cast<const platform::Label*>(w)) {
        // A line of guidance is given its width beforehand.
        const int given = l->widthTwips() >= kWideLabel ? l->widthTwips() : 0;
        return {std::max({900, textWidth(l, l->caption()) + 120, given}), 300};
    }
    if (const auto* b = qobject_cast<const platform::SSCommand*>(w)) {
        return {std::max(1100, textWidth(b, b->text()) + 300), 375};
    }
    if (qobject_cast<const platform::Frame*>(w)) {
        return {pixelsToTwips(w->width()), pixelsToTwips(w->height())};
    }
    return {1200, 300};
}

// Places widgets left to right in a container, starting a new row where the next one would
// pass the right edge, and reports the extent it used.
class Flow {
public:
    Flow(QWidget* container, int left, int top, int maxWidth)
        : m_container(container), m_left(left), m_x(left), m_y(top), m_maxRight(left + maxWidth) {}

    void add(QWidget* w, QSize size = {}) {
        if (!size.isValid()) {
            size = naturalSize(w);
        }
        if (m_x > m_left && m_x + size.width() > m_maxRight) {
            wrap();
        }
        w->setParent(m_container);
        w->setGeometry(twipsToPixels(m_x), twipsToPixels(m_y), twipsToPixels(size.width()),
                       twipsToPixels(size.height()));
        w->show();
        m_x += size.width() + kGap;
        m_right = std::max(m_right, m_x);
        m_rowHeight = std::max(m_rowHeight, size.height());
    }
    void wrap() {
        if (m_rowHeight > 0) {
            m_y += m_rowHeight + kGap;
        }
        m_x = m_left;
        m_rowHeight = 0;
    }
    int right() const { return m_right; }
    int bottom() const { return m_y + m_rowHeight; }

private:
    QWidget* m_container;
    int m_left;
    int m_x;
    int m_y;
    int m_maxRight;
    int m_right = 0;
    int m_rowHeight = 0;
};

template <class T>
std::vector<QWidget*> members(const platform::ControlArray<T>& array) {
    std::vector<QWidget*> result;
    for (const auto& entry : array) {
        result.push_back(entry.second);
    }
    return result;
}

template <class T>
void captionOptions(const platform::ControlArray<T>& options, const QStringList& captions) {
    for (int i = 0; i < captions.size(); ++i) {
        if (T* option = options.at(i)) {
            option->setCaption(captions.at(i));
        }
    }
}

}  // namespace

void Form10::layoutPages() {
    // Frames made here only to hold a group or to caption a box belong to the window too.
    const auto frame = [this]() { return new platform::Frame(this); };
    const auto group = [&](const QString& caption, const std::vector<QWidget*>& contents,
                           platform::Frame* holder = nullptr, int maxWidth = kBoxWidth) {
        platform::Frame* f = holder ? holder : frame();
        f->setCaption(caption);
        Flow flow(f, kGap, kCaptionTop, maxWidth);
        for (QWidget* w : contents) {
            if (w == nullptr) {
                flow.wrap();
            } else {
                flow.add(w);
            }
        }
        f->resize(twipsToPixels(std::max(flow.right(), textWidth(f, caption) + 360)),
                  twipsToPixels(flow.bottom() + kGap));
        return f;
    };
    const auto options = [](const platform::ControlArray<platform::OptionButton>& array) {
        return members(array);
    };
    const auto page = [&](int tab, const std::vector<QWidget*>& contents, int top = kGap) {
        Flow flow(SSTab1->page(tab), kGap, top, kPageWidth);
        for (QWidget* w : contents) {
            if (w == nullptr) {
                flow.wrap();
            } else {
                flow.add(w);
            }
        }
        return flow.bottom();
    };

    SSTab1->setTabs(16);
    SSTab1->setTabsPerRow(8);
    SSTab1->setTabHeight(500);
    for (int i = 0; i < kTabCaptions.size(); ++i) {
        SSTab1->setTabCaption(i, kTabCaptions.at(i));
    }
    layoutTop();

    // Captions of the option groups and check boxes.
    const QString on = QStringLiteral("ＯＮ");
    const QString off = QStringLiteral("ＯＦＦ");
    const QString yes = QStringLiteral("有");
    const QString no = QStringLiteral("無");
    const QString maximum = QStringLiteral("最大表示");
    const QString standard = QStringLiteral("標準表示");
    const QString borgRests = QStringLiteral("ＯＮ ( 歩行前、歩行後の安静時に入力 ）");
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
    captionOptions(Option113, {off, on});
    captionOptions(Option114, {on, off});
    captionOptions(Option116, {on, off, borgRests});
    for (const auto* sound : {&Option102, &Option106, &Option120, &Option121, &Option122,
                              &Option123, &Option124, &Option125, &Option126, &Option127}) {
        captionOptions(*sound, {yes, no});
    }
    captionOptions(Option200, {QStringLiteral("歩行テスト"), QStringLiteral("連続測定")});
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
    for (int i = 0; i < editorButtons.size(); ++i) {
        SSCommand7[i].setCaption(editorButtons.at(i));
    }
    for (const auto* values : {&Label4, &Label21, &Label101}) {
        for (const auto& entry : *values) {
            entry.second->setBackColor(kWhite);
            entry.second->setBorderStyle(platform::Label::FixedSingle);
            entry.second->setAlignment(platform::Label::AlignCenter);
        }
    }

    // Tab 0: rest and walk times, walk test or continuous measurement, walk start, and the
    // groups the window keeps without showing them.
    Label5->setCaption(QStringLiteral("から歩行開始までの時間"));
    auto* autoStopNote = new platform::Label(this);
    autoStopNote->setCaption(QStringLiteral(" (自動停止)"));
    std::vector<QWidget*> hourButtons = options(Option105);
    hourButtons.push_back(autoStopNote);
    group(QString(), hourButtons, Frame107);
    captionOptions(Option10, {QStringLiteral("表示 OFF"), QStringLiteral("表示 ON")});
    group(QStringLiteral("固定時間による歩行開始時間の設定"),
          {group(QStringLiteral("パルスオキシメータの測定開始時刻"), options(Option6)), Combo13,
           Label5, Combo14},
          &Frame42[4]);
    group(QStringLiteral("Borg値 表示 "), options(Option10), &Frame42[9]);
    group(QStringLiteral("【  RT_キャプチャ  】　使用時の設定"),
          {group(QStringLiteral("パルスオキシメータ の ±時刻補正値"), {Combo4}, &Frame13[0]),
           group(QStringLiteral("パルスオキシメータ の 測定間隔　"), {Combo5})},
          Frame8);
    group(QStringLiteral("測定ファイル連結 リミット時間"), options(Option101), Frame3);
    page(0,
         {group(QStringLiteral("安静 ・ 歩行 時間"),
                {
                    group(QStringLiteral("歩行テスト測定時間の設定"),
                          {group(QStringLiteral("歩行前安静時間 （分）"), {Combo22}, &Frame42[6]),
                           group(QStringLiteral("歩行時間 （分） "), {Combo23}, &Frame42[7]),
                           group(QStringLiteral("歩行後安静時間 （分） "), {Combo24}, &Frame42[8])},
                          &Frame42[5]),
                    group(QStringLiteral("歩行テスト or 連続測定"),
                          {Option200.at(0), Option200.at(1), nullptr, Frame107}, &Frame42[0]),
                    nullptr,
                    group(QStringLiteral("休憩 （時刻・時間） 計測"), options(Option104), Frame104),
                    group(QStringLiteral("歩行テスト終了時の自動停止"),
                          {Option107.at(0), Option107.at(1), nullptr, Check102}, Frame110),
                    group(QStringLiteral("歩行開始モード"),
                          {Option108.at(0), Option108.at(1), Option108.at(2), nullptr,
                           group(QString(),
                                 {Option110.at(0), Option110.at(1), nullptr,
                                  group(QStringLiteral("歩行開始より、やり直し可能時間"),
                                        {Combo102}, Frame108)},
                                 Frame118)},
                          Frame117),
                },
                &Frame13[2], 13800),
          // Never shown, so they take no room of the page's frame.
          nullptr, &Frame42[4], Frame8, Frame3, &Frame42[9]});

    // Tab 1: rest reference and the default graph creation method.
    Label2->setCaption(QStringLiteral("［ 測定ｽﾀｰﾄ ～ 指定時間 ］"));
    captionOptions(Option5, {QStringLiteral("グラフ データ"), QStringLiteral("リスト データ"),
                             QStringLiteral("自動作成"), QStringLiteral("RT_ｷｬﾌﾟﾁｬ ﾃﾞｰﾀ")});
    page(
        1,
        {group(QStringLiteral("安静時基準値"),
               {group(QStringLiteral("歩行前安静時間内 SpO2・PR の 安静時基準値 の選択"),
                      options(Option9), &Frame2[0]),
                nullptr,
                group(QStringLiteral("歩行グラフ作成方式（デフォルト）の選択"),
                      {Option5.at(0), Option5.at(1), Option5.at(2), Option5.at(3), nullptr, Label2},
                      &Frame15[0], 9000)},
               &Frame13[3], 13800)});

    // Tab 2: laps, standard lap times, distances and speeds.
    platform::Frame* lapTiming = group(QStringLiteral("ラップタイム 計測"), options(Option112));
    platform::Frame* lapForm =
        group(QStringLiteral("測定形態"), {Option4.at(0), Option4.at(1), nullptr, Check3});
    page(2, {group(QStringLiteral("ラップタイム"),
                   {lapTiming, group(QStringLiteral("歩行一周距離 "), {Combo1.at(0)}), lapForm,
                    nullptr,
                    group(QStringLiteral("標準 ラップタイム "),
                          {group(QStringLiteral("男性"), {Combo2.at(0)}),
                           group(QStringLiteral("女性"), {Combo2.at(1)})}),
                    group(QStringLiteral("標準 歩行距離"),
                          {group(QStringLiteral("男性 上範囲値"), {Combo3.at(0)}),
                           group(QStringLiteral("男性 下範囲値"), {Combo3.at(1)}),
                           group(QStringLiteral("女性 上範囲値"), {Combo3.at(2)}),
                           group(QStringLiteral("女性 下範囲値"), {Combo3.at(3)})}),
                    nullptr, group(QStringLiteral("男性 時速"), {Combo10.at(0)}),
                    group(QStringLiteral("男性 分速"), {Combo10.at(1)}),
                    group(QStringLiteral("女性 時速 "), {Combo10.at(2)}),
                    group(QStringLiteral("女性 分速"), {Combo10.at(3)}), nullptr,
                    group(QStringLiteral("グラフ表示項目 選択"),
                          {Option12.at(0), Option12.at(1), nullptr, Check1}, Frame10.at(10)),
                    group(QStringLiteral("表示選択"), options(Option11), Frame10.at(8))},
                   Frame13.at(4), 13600)});

    // Tab 3: reference-distance formula.
    layoutFormulaPage();

    // Tab 4: display after the walk-stop button.
    page(4, {group(QStringLiteral("歩行中止マーカー "),
                   {group(QStringLiteral("歩行中止 ボタンによる  測定データーの表示"),
                          {Option13.at(0), nullptr, Option13.at(1)}, nullptr, 9000)},
                   &Frame20[0], 13800)});

    // Tab 5: print settings. The thinning count stands in a small formula: the print interval
    // above, the measuring interval times the count below.
    Label42[0].setCaption(QStringLiteral("測定データ間隔  = ?"));
    Label42[1].setCaption(QStringLiteral("印刷データ間隔 = ?"));
    for (int i = 0; i <= 1; ++i) {
        Label42[i].setGeometryTwips(0, 0, kWideLabel, 300);
    }
    const auto printLabel = [this](const QString& caption) {
        auto* label = new platform::Label(this);
        label->setCaption(caption);
        return label;
    };
    page(5, {group(QStringLiteral("印 刷"),
                   {group(QStringLiteral("全測定 データの印刷"),
                          {group(QStringLiteral("印刷データ間隔設定"),
                                 {&Label42[1], nullptr, printLabel(QStringLiteral("（")),
                                  &Label42[0], printLabel(QStringLiteral(" × ")),
                                  printLabel(QStringLiteral("間引き数  = ")), Combo18,
                                  printLabel(QStringLiteral("）"))},
                                 Frame18.at(10), 9600)},
                          nullptr, 9800),
                    nullptr,
                    group(QStringLiteral("報告書 印刷"),
                          {group(QStringLiteral("グラフの色"), options(Option3)),
                           group(QStringLiteral("グラフのライン幅"),
                                 {Combo9.at(1), Combo9.at(2), Combo9.at(3), Combo9.at(4)},
                                 Frame18.at(12))},
                          Frame18.at(11), 9800),
                    nullptr,
                    group(QStringLiteral("歩行テスト報告 （単数ﾌｧｲﾙ時）"), options(Option8),
                          Frame52.at(10))},
                   Frame18.at(9), 13600)});

    // Tab 6: sounds on or off with their volume sliders, sound files and their check buttons.
    // A knob inside its track, the on/off pair beside it; the track keeps its design height,
    // for the volume is the knob's share of it.
    const struct {
        const platform::ControlArray<platform::OptionButton>& onOff;
        const platform::ControlArray<platform::SSPanel>& slider;
        platform::Frame* holder;
        QString caption;
        int knobHeight;
    } sounds[] = {
        {Option106, SSPanel3, Frame22.at(0), QStringLiteral("アラームⅠ(上下限値)"), 100},
        {Option102, SSPanel4, Frame24, QStringLiteral("アラームⅡ(通信異常)"), 105},
        {Option120, SSPanel5, Frame22.at(1), QStringLiteral("パルス音"), 105},
        {Option121, SSPanel6, Frame22.at(2), QStringLiteral("ボルグ入力音"), 105},
        {Option122, SSPanel7, Frame22.at(3), QStringLiteral("終了音"), 105},
        {Option123, SSPanel8, Frame22.at(4), QStringLiteral("歩行中掛け声"), 105},
        {Option124, SSPanel9, Frame22.at(5), QStringLiteral("歩行開始前音"), 105},
        {Option125, SSPanel20, Frame22.at(6), QStringLiteral("歩行前ｶｳﾝﾄﾀﾞｳﾝ"), 105},
        {Option126, SSPanel21, Frame22.at(7), QStringLiteral("クリック確認音"), 105},
        {Option127, SSPanel22, Frame22.at(8), QStringLiteral("*********"), 105},
    };
    constexpr int kTrackWidth = 600;
    constexpr int kTrackHeight = 1455;
    constexpr int kSwitchWidth = 600;
    std::vector<QWidget*> soundFrames;
    for (const auto& sound : sounds) {
        platform::SSPanel& track = sound.slider[0];
        platform::SSPanel& knob = sound.slider[1];
        platform::Frame* f = sound.holder;
        f->setCaption(sound.caption);
        sound.onOff[0].setParent(f);
        sound.onOff[0].setGeometryTwips(kGap, kCaptionTop + 120, kSwitchWidth, 300);
        sound.onOff[1].setParent(f);
        sound.onOff[1].setGeometryTwips(kGap, kCaptionTop + 540, kSwitchWidth, 300);
        track.setParent(f);
        track.setGeometryTwips(2 * kGap + kSwitchWidth, kCaptionTop, kTrackWidth, kTrackHeight);
        track.setBackColor(14737632);
        knob.setParent(&track);
        knob.setGeometryTwips(0, 0, kTrackWidth, sound.knobHeight);
        knob.setBackColor(16777215);
        for (QWidget* w :
             std::initializer_list<QWidget*>{&sound.onOff[0], &sound.onOff[1], &track, &knob}) {
            w->show();
        }
        const int width = 3 * kGap + kSwitchWidth + kTrackWidth;
        f->resize(twipsToPixels(std::max(width, textWidth(f, sound.caption) + 360)),
                  twipsToPixels(kCaptionTop + kTrackHeight + kGap));
        soundFrames.push_back(f);
    }
    std::vector<QWidget*> tab6 = soundFrames;
    tab6.push_back(nullptr);
    const QString check = QStringLiteral("Ceck");
    for (const auto& button : Command4) {
        button.second->setCaption(check);
    }
    const auto checked = [&](const QString& caption, platform::ComboBox* box, int button) {
        platform::CommandButton& press = Command4[button];
        return group(caption, {box, &press});
    };
    tab6.push_back(group(QStringLiteral("選択可能音の確認"),
                         {checked(QStringLiteral("アラームⅠ (SpO2・PR 上下限値異常)"), Combo104, 0),
                          checked(QStringLiteral("アラームⅡ （ 通信異常 ）"), Combo105, 1),
                          checked(QStringLiteral("パルス 音"), Combo106, 2)},
                         nullptr, 12000));
    // The received data format is kept hidden on its page: it takes no room in the page's rows.
    platform::Frame* rxFormat = group(QStringLiteral("受信データ形式の選択"),
                                      {Option103.at(0), Option103.at(1), Combo103}, Frame1.at(3));
    rxFormat->setParent(SSTab1->page(6));
    page(6, {group(QStringLiteral("アラーム音 ・ 音量設定"), tab6, Frame13.at(8), 13800)});

    // Tab 7: limit lines, base line, standard scales and display switches. Each value label
    // sits in a frame of its own; the pointer over one of these frames takes back the hover
    // colours of the labels, over the frame of a panel pair the pair's sunken look.
    for (const auto* pair : {&SSPanel10, &SSPanel11, &SSPanel14, &SSPanel15}) {
        (*pair)[0].setCaption(QStringLiteral("▲"));
        (*pair)[1].setCaption(QStringLiteral("▼"));
    }
    const auto limitLine = [&](const QString& caption, platform::Label* value, int box,
                               int holder) {
        return group(caption, {value, Check5.at(box)}, Frame10.at(holder));
    };
    const auto scaleValue = [&](const QString& caption, int label, int holder) {
        return group(caption, {Label21.at(label)}, Frame7.at(holder));
    };
    const auto switchBox = [&](const QString& caption, int index,
                               platform::Frame* holder = nullptr) {
        return group(caption, {Check5.at(index)}, holder);
    };
    platform::Frame* lines =
        group(QStringLiteral("SpO2・PR 上下限値 / Base Line"),
              {limitLine(QStringLiteral("SpO2 Base Line"), Label21.at(0), 6, 0),
               limitLine(QStringLiteral("SpO2 上限 （%） ライン"), Label4.at(1), 10, 1),
               limitLine(QStringLiteral("SpO2 下限 （%） ライン"), Label4.at(2), 9, 2), nullptr,
               limitLine(QStringLiteral("PR 上限 （BPM ） ライン"), Label4.at(3), 8, 3),
               limitLine(QStringLiteral("PR 下限 （BPM） ライン"), Label4.at(4), 7, 4),
               SSPanel10.at(0), SSPanel10.at(1)},
              Frame4, 8400);
    platform::Frame* scales =
        group(QStringLiteral("SpO2・PR  標準スケール値"),
              {scaleValue(QStringLiteral("SpO2  Scale Hi （%）"), 12, 0),
               scaleValue(QStringLiteral("SpO2  Scale Low （%）"), 13, 1), nullptr,
               scaleValue(QStringLiteral("PR  Scale Hi （BPM ）"), 14, 2),
               scaleValue(QStringLiteral("PR  Scale Low （BPM ）"), 15, 3), nullptr,
               SSPanel11.at(0), SSPanel11.at(1)},
              Frame6, 5000);
    platform::Frame* pretestGuide = switchBox(QStringLiteral("検査前の案内文"), 11);
    platform::Frame* promptWords =
        group(QStringLiteral("歩行中 声掛け文字"), options(Option20), &Frame18[7]);
    // The two hidden switches go last, so that the space they keep is at the end.
    page(7, {group(QStringLiteral("各上下限値 ・スケール値 （グラフ ）"), {lines, scales},
                   Frame18.at(13), 13800),
             nullptr,
             group(QStringLiteral("表示ON/OFF （グラフ ）"),
                   {switchBox(QStringLiteral("SpO2 ・PR 安静回復基準値ライン"), 0),
                    switchBox(QStringLiteral("SpO2 ・PR 安静回復時間マーカー"), 3),
                    switchBox(QStringLiteral("基準歩行距離 （歩行時間6分限定 ）"), 5),
                    switchBox(QStringLiteral("胸部 修正Borg値"), 2),
                    switchBox(QStringLiteral("下肢部 修正Borg値"), 13), pretestGuide,
                    switchBox(QStringLiteral("コメント有りマーク"), 12),
                    switchBox(QStringLiteral("SpO2 基準値"), 4, Frame18.at(4)),
                    switchBox(QStringLiteral("PR参照値ライン"), 1, Frame18.at(1))},
                   Frame18.at(8), 10600),
             promptWords});

    // Tab 8: pick-list editor and walking-prompt start times.
    Label11->setWidthTwips(9000);
    Label7->setWidthTwips(9000);
    page(8, {group(QStringLiteral("選択文字列 "),
                   {group(QStringLiteral("項目名"), options(Option2), Frame52.at(4), 4000),
                    group(QString(), {Label11, nullptr, List3, nullptr, Text4, nullptr, Label7},
                          nullptr, 9600),
                    nullptr,
                    group(QString(),
                          {SSCommand7.at(0), SSCommand7.at(1), SSCommand7.at(2), SSCommand7.at(3),
                           SSCommand7.at(4)},
                          Frame5),
                    group(QStringLiteral("歩行開始からの「声掛文字列」表示開始タイム"),
                          {Combo6, SSCommand7.at(5)}, Frame14)},
                   Frame13.at(5), kPageWidth),
             Label8});
    // The entries and the entry box take the width of the guidance line below them.
    List3->setWidthTwips(9000);
    Text4->setWidthTwips(9000);

    // Tab 9: report headers and the facility name.
    // A report box in a frame of its own, as wide as its text is long; the item names keep
    // their kind buttons beside them.
    const auto textBox = [&](const QString& caption, int index, int width,
                             platform::Frame* holder = nullptr,
                             const std::vector<QWidget*>& beside = {}) {
        platform::Frame* f = holder ? holder : frame();
        f->setCaption(caption);
        Flow flow(f, kGap, kCaptionTop, kPageWidth);
        flow.add(Text14.at(index), {width, 315});
        for (QWidget* w : beside) {
            flow.add(w);
        }
        f->resize(twipsToPixels(std::max(flow.right(), textWidth(f, caption) + 360)),
                  twipsToPixels(flow.bottom() + kGap));
        return f;
    };
    page(9, {group(QStringLiteral("報告書・施設名"),
                   {textBox(QStringLiteral("歩行テスト報告書Ⅰ（Header） "), 0, 6000),
                    textBox(QStringLiteral("歩行テスト報告書Ⅱ （Header）　"), 29, 6000),
                    textBox(QStringLiteral("ラップタイム・速度 （Header）"), 7, 6000),
                    textBox(QStringLiteral("歩行距離 （Header）"), 26, 6000),
                    textBox(QStringLiteral("安静回復時間 / 回復・歩行 相関 （Header）"), 6, 6000),
                    textBox(QStringLiteral("目標心拍数 （Header）"), 8, 6000),
                    textBox(QStringLiteral("SpO2測定値 （Header）"), 9, 6000),
                    textBox(QStringLiteral("施設名（Footer） 共通"), 1, 6000),
                    textBox(QStringLiteral("歩行テスト報告書 （患者用） "), 27, 6000),
                    textBox(QStringLiteral("****************"), 28, 6000, Frame52.at(13))},
                   Frame13.at(6), 13600)});

    // Tab 10: names and input kinds of the free test items; each item's pair of kind buttons
    // shares the item's frame and no other option button.
    std::vector<QWidget*> items;
    for (int item = 1; item <= 20; ++item) {
        const int index = item <= 4 ? item + 1 : item + 5;
        const QString caption = item == 1 ? QStringLiteral("No1_ 検査項目名")
                                          : QStringLiteral("検査項目名_No") + QString::number(item);
        items.push_back(textBox(caption, index, 1100, nullptr,
                                {Option15.at(2 * item - 2), Option15.at(2 * item - 1)}));
    }
    SSPanel2->setGeometryTwips(0, 0, 13600, 300);
    page(10, {SSPanel2, nullptr,
              group(QStringLiteral(" フリー検査項目"), items, Frame23.at(3), 13600)});

    // Tab 11: screen sizes.
    page(11, {group(QStringLiteral("画面サイズ"),
                    {group(QStringLiteral("MainMenu 画面"), options(Option18)),
                     group(QStringLiteral("各システム 画面"), options(Option16))},
                    &Frame13[22])});

    // Tab 12: modified Borg scale. What acts during a live test has its caption in orange.
    constexpr std::uint32_t kBorgMinuteColour = 0x00000080;
    constexpr int kBorgPitch = 330;
    constexpr int kBorgCell = 300;
    const QStringList borgValues = {
        QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("4"),   QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("7"), QStringLiteral("8"),   QStringLiteral("9"), QStringLiteral("10")};
    platform::Frame* wording = frame();
    wording->setCaption(QStringLiteral("ボルグスケール値 文字列表一覧"));
    {
        Flow flow(wording, kGap, kCaptionTop, 3 * 2800);
        for (int k = 0; k <= 11; ++k) {
            if (k > 0 && k % 3 == 0) {
                flow.wrap();
            }
            Label14[k].setCaption(borgValues.at(k));
            Label14[k].setAlignment(platform::Label::AlignRight);
            Text1[k].setMaxLength(20);
            flow.add(Label14.at(k), {500, 315});
            flow.add(Text1.at(k), {2100, 315});
        }
        flow.wrap();
        SSPanel16->setCaption(QStringLiteral("ﾃﾞﾌｫﾙﾄ文字列"));
        flow.add(SSPanel16, {1800, 360});
        wording->resize(twipsToPixels(flow.right()), twipsToPixels(flow.bottom() + kGap));
    }
    // Cell k of the rest before the walk stands under minute k, the walk's and the recovery's
    // first cells under minute 1; the cells past minute 20 are packed at the row's end.
    platform::Frame* gridFrame = Frame115.at(3);
    gridFrame->setCaption(QStringLiteral("ボルグ値 入力位置 指定"));
    const int cellsLeft = kGap + 1100;
    const int rowsTop = kCaptionTop + kBorgCell + 60;
    const auto cellColumn = [](int cell) { return cell < 25 ? cell : cell % 25 + 1; };
    for (int minute = 0; minute <= 21; ++minute) {
        auto* caption = new platform::Label(gridFrame);
        caption->setCaption(minute <= 20 ? QString::number(minute) : QStringLiteral("(分)"));
        caption->setAlignment(minute <= 20 ? platform::Label::AlignCenter
                                           : platform::Label::AlignLeft);
        caption->setForeColor(kBorgMinuteColour);
        caption->setGeometryTwips(cellsLeft + minute * kBorgPitch, kCaptionTop,
                                  minute <= 20 ? kBorgPitch : 4 * kBorgPitch, kBorgCell);
    }
    const QStringList phases = {QStringLiteral("歩行前安静"), QStringLiteral("歩行テスト"),
                                QStringLiteral("歩行後安静")};
    for (int row = 0; row < 3; ++row) {
        auto* caption = new platform::Label(gridFrame);
        caption->setCaption(phases.at(row));
        caption->setForeColor(settings::marks::kRealTime);
        caption->setGeometryTwips(kGap, rowsTop + row * (kBorgCell + 60), 1060, kBorgCell);
    }
    for (int i = 0; i <= 74; ++i) {
        Text10[i].setParent(gridFrame);
        Text10[i].setAlignment(platform::TextBox::AlignCenter);
        Text10[i].setGeometryTwips(cellsLeft + cellColumn(i) * kBorgPitch,
                                   rowsTop + (i / 25) * (kBorgCell + 60), kBorgCell, kBorgCell);
        Text10[i].show();
    }
    gridFrame->resize(twipsToPixels(cellsLeft + 26 * kBorgPitch + kGap),
                      twipsToPixels(rowsTop + 3 * (kBorgCell + 60) + kGap));
    SSPanel12->setCaption(QStringLiteral("ALL_OFF"));
    const auto borgInput = [&](const QString& caption,
                               const platform::ControlArray<platform::OptionButton>& modes,
                               platform::ComboBox* chimes, platform::Frame* chimeFrame) {
        platform::Frame* f = group(
            caption, {modes.at(0), modes.at(1), nullptr,
                      group(QStringLiteral("入力時を知らせるチャイム音 "), {chimes}, chimeFrame)});
        // The third mode is never offered; it stays in its group, out of sight.
        modes[2].setParent(f);
        modes[2].move(modes[1].geometry().topRight());
        return f;
    };
    platform::Frame* chest =
        borgInput(QStringLiteral("胸部 修正ボルグ値 入力"), Option111, Combo107, Frame120.at(0));
    platform::Frame* legs =
        borgInput(QStringLiteral("下肢部 修正ボルグ値 入力"), Option116, Combo108, Frame120.at(1));
    platform::Frame* borgPage =
        group(QStringLiteral("修正ボルグスケール"),
              {wording, group(QString(), {chest, nullptr, legs}), nullptr, gridFrame, SSPanel12,
               group(QStringLiteral("スケールMax 値"), options(Option1))},
              Frame13.at(7), kPageWidth - 2 * kGap);
    Check2->setParent(borgPage);
    page(12, {borgPage});

    // Tab 13: long-recording statistics; each list in a frame of its own with its unit. The
    // lists hold at most three digits, so they stay narrow and the groups fit side by side.
    const auto statistic = [&](const QString& caption, int index, int holder, const QString& unit) {
        auto* unitLabel = new platform::Label(this);
        unitLabel->setCaption(unit);
        platform::Frame* f = Frame20.at(holder);
        f->setCaption(caption);
        Flow flow(f, kGap, kCaptionTop, kPageWidth);
        flow.add(Combo8.at(index), {1100, 315});
        flow.add(unitLabel, {textWidth(unitLabel, unit) + 120, 300});
        f->resize(twipsToPixels(std::max(flow.right(), textWidth(f, caption) + 360)),
                  twipsToPixels(flow.bottom() + kGap));
        return f;
    };
    const auto sentenceLabel = [this](const QString& caption) {
        auto* label = new platform::Label(this);
        label->setCaption(caption);
        return label;
    };
    const QString atLeast = QStringLiteral("（以上 ）");
    platform::Frame* drop3 = statistic(QStringLiteral("SpO2値 連続下降数 Ⅲ"), 6, 16, atLeast);
    platform::Frame* rise3 = statistic(QStringLiteral("PR値 連続上昇数 Ⅲ"), 9, 19, atLeast);
    platform::Frame* references = group(
        QString(),
        {group(QStringLiteral("基準値 "),
               {statistic(QStringLiteral("SpO2 （%）Ⅰ"), 10, 21, QStringLiteral("(以下)")),
                statistic(QStringLiteral("SpO2 （%）Ⅱ"), 13, 22, QStringLiteral("(以下)")), nullptr,
                statistic(QStringLiteral("PR （bpm）Ⅰ"), 11, 23, QStringLiteral("(以上)")),
                statistic(QStringLiteral("PR （bpm）Ⅱ"), 14, 26, QStringLiteral("(以上)"))},
               Frame20.at(4)),
         nullptr,
         group(QStringLiteral("SpO2 Max_連続下降時間グラフスケール値"),
               {statistic(QStringLiteral("Max スケール値"), 4, 24, QStringLiteral("(秒)"))},
               Frame20.at(6))});
    platform::Frame* mask = group(
        QStringLiteral("測定データ マスク値設定"),
        {statistic(QStringLiteral("測定データ前後 マスク範囲"), 12, 13, QStringLiteral("(分)"))},
        Frame20.at(8));
    references->setBorderStyle(platform::Frame::NoBorder);
    page(13, {group(QStringLiteral("SpO2・PR 測定値"),
                    {group(QStringLiteral("連続下降・上昇値"),
                           {statistic(QStringLiteral("SpO2値 連続下降数 Ⅰ"), 0, 14, atLeast),
                            statistic(QStringLiteral("SpO2値 連続下降数 Ⅱ"), 5, 15, atLeast),
                            statistic(QStringLiteral("PR値 連続上昇数 Ⅰ"), 7, 17, atLeast),
                            statistic(QStringLiteral("PR値 連続上昇数 Ⅱ"), 8, 18, atLeast)},
                           Frame20.at(2), 13000),
                     mask, nullptr,
                     group(QStringLiteral("低酸素指数 算出条件"),
                           {group(QStringLiteral("１回数 時間幅"),
                                  {Option14.at(0), Option14.at(1), Combo8.at(1),
                                   sentenceLabel(QStringLiteral("(秒)"))},
                                  Frame20.at(11)),
                            nullptr,
                            sentenceLabel(QStringLiteral("一晩(7時間)に")),
                            sentenceLabel(QStringLiteral("(")),
                            Label13.at(0),
                            sentenceLabel(QStringLiteral(")")),
                            sentenceLabel(QStringLiteral("秒 以上の連続下降回数")),
                            nullptr,
                            sentenceLabel(QStringLiteral("1時間あたりに")),
                            sentenceLabel(QStringLiteral("(")),
                            Label13.at(1),
                            sentenceLabel(QStringLiteral(")")),
                            sentenceLabel(QStringLiteral("秒 以上の連続下降回数")),
                            nullptr,
                            statistic(QStringLiteral("SpO2値 連続下降回数Ⅰ （リミット値）"), 2, 12,
                                      QStringLiteral("（回）")),
                            statistic(QStringLiteral("SpO2値 連続下降回数 Ⅱ （リミット値）"), 3, 20,
                                      QStringLiteral("（回）")),
                            nullptr,
                            sentenceLabel(QStringLiteral(
                                " (注1) 自動選択 ： 10秒設定（ﾊﾟﾙｽｵｷｼﾒｰﾀのｻﾝﾌﾟﾘﾝｸﾞﾀｲﾑ"
                                "　= 1、2、5、10 sec の場合）    ")),
                            nullptr,
                            sentenceLabel(QStringLiteral(
                                "                   12秒設定（4、6、12 sec の場合） "))},
                           Frame20.at(3), 7600),
                     references},
                    Frame20.at(5), 13600),
              drop3, rise3});

    // Tab 14: walk data taken over on re-creation, area-graph ranges.
    platform::Frame* areaRanges =
        group(QStringLiteral("SpO2面積比グラフ　安静回復基準値からの下降範囲値の設定"),
              {group(QStringLiteral("下降範囲値_1"), {Combo7.at(0)}),
               group(QStringLiteral("下降範囲値_2"), {Combo7.at(1)})},
              Frame20.at(1));
    page(14, {group(QStringLiteral(" 歩行テストデータ取込"),
                    {group(QStringLiteral("歩行テストグラフ 再作成時 の 歩行データの取込"),
                           options(Option19), nullptr, 9000)},
                    Frame13.at(10), 9600),
              nullptr, areaRanges});

    // Tab 15: the PC's Bluetooth adapter, the start mat and the pairing panel.
    const auto valueBox = [&](const QString& caption, int index, int holder) {
        return group(caption, {Label101.at(index)}, Frame2.at(holder));
    };
    SSPanel13->setCaption(QStringLiteral("ペアリング "));
    group(QStringLiteral("PC Bloutooth ドングル"),
          {Option114.at(0), Option114.at(1), nullptr,
           valueBox(QStringLiteral("データ通信 間隔（秒）"), 8, 1),
           valueBox(QStringLiteral("データ表示 間隔（秒）"), 0, 2),
           valueBox(QStringLiteral("アラーム音 待機 (秒)"), 5, 3),
           valueBox(QStringLiteral("受信異常 待機 (秒)"), 12, 4), nullptr, SSPanel14.at(0),
           SSPanel14.at(1)},
          Frame19, 9000);
    group(QString(),
          {valueBox(QStringLiteral("Com 番号"), 6, 5), valueBox(QStringLiteral("ｽﾄｯﾌﾟﾋﾞｯﾄ"), 7, 6),
           valueBox(QStringLiteral("ﾃﾞｰﾀﾋﾞｯﾄ"), 9, 7), valueBox(QStringLiteral("ﾊﾟﾘﾃｨ"), 10, 8),
           group(QStringLiteral("ﾎﾞｰﾚｰﾄ"), {Combo101}), nullptr, SSPanel15.at(0), SSPanel15.at(1)},
          Frame9, 9000);
    group(QStringLiteral("ラップタイム スタートマット"),
          {Option113.at(0), Option113.at(1), nullptr, Frame9}, Frame21, 9600);
    group(QStringLiteral("ペアリング．通信確認"), {SSPanel13}, Frame13.at(12));
    page(15, {group(QStringLiteral("Bluetooth 通信 "), {Frame19, nullptr, Frame21, Frame13.at(12)},
                    Frame13.at(9), 13600)});

    // Hidden and disabled as the window is built; the loading and the handlers enable some.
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
        w->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             &Frame13[0],   Combo4,          Frame14,        Check102,       Option6.at(0),
             Combo14,       Option108.at(2), &Frame15[0],    &Option5[0],    &Option5[1],
             &Option5[3],   Frame52.at(10),  Frame52.at(13), Frame20.at(8),  Frame20.at(13),
             Combo8.at(12), Frame20.at(18),  Combo8.at(8),   Frame20.at(26), Combo8.at(14)}) {
        w->setEnabled(false);
    }

    // The choices the window shows before any stored value reaches it.
    const struct {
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
    for (const auto& preset : presets) {
        const QSignalBlocker quiet(preset.group[preset.index]);
        preset.group[preset.index].setValue(true);
    }
    for (int item = 1; item <= 20; ++item) {
        const QSignalBlocker quiet(Option15[2 * item - 2]);
        Option15[2 * item - 2].setValue(true);
    }
    Label11->setCaption(QStringLiteral("[ 診療科名 ]　"));
}
