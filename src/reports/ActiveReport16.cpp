#include "ActiveReport16.h"

#include "ActiveReport16Fields.h"
#include "ReportSources.h"
#include "common/ReportFieldText.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "reports/ReportEntryPoints.h"

namespace reports {

namespace {

// Passed to copyOrBlank as the blank form of an entry: five underscores for blood pressure, MRC
// and GOLD, ten for the blood gas values and the free items.
const QString kR16Five = QStringLiteral("_____");
const QString kR16Ten = QStringLiteral("__________");

// Adds what is the same on every print. It returns no handles, so nothing here can be filled or
// changed later through Report16Fields.
void r16Static(ReportPage& p) {
    // The double blanks after "SpO", "PaO" and "PaCO" leave room for the subscripts added below.
    // The first 18 captions are in the same order as the header fields in report16Layout.
    const std::pair<QPoint, const char*> captions[] = {
        {{709, 709}, "名前 ："},
        {{709, 992}, "ＩＤ    ："},
        {{709, 1276}, "生年月日："},
        {{709, 1559}, "年齢 ："},
        {{709, 1843}, "性別："},
        {{709, 2126}, "身長 ："},
        {{709, 2409}, "体重 ："},
        {{709, 2693}, "BMI  ："},
        {{3543, 992}, "検査日 ："},
        {{3543, 1276}, "開始時刻 ："},
        {{3543, 1559}, "終了時刻 ："},
        {{3543, 1843}, "測定時間 ："},
        {{3543, 2126}, "解析i時間："},
        {{3543, 2409}, "測定間隔 ："},
        {{3543, 2693}, "診断名："},
        {{6661, 992}, "診療科名："},
        {{6661, 1276}, "担当医師："},
        {{6661, 1559}, "理学士 ："},
        {{1180, 3080}, "■：ﾗｯﾌﾟﾀｲﾑ"},
        {{9071, 3050}, "歩行距離 比較 グラフ"},
        {{6945, 3080}, "●：基準値距離　■：歩行距離"},
        {{709, 7512}, "歩行テスト時間"},
        {{5200, 7512}, "安静回復時間"},
        {{3060, 7795}, " 休憩時刻  /  休憩時間"},
        {{709, 7780}, "最大 SpO  (%)"},
        {{709, 7980}, "最小 SpO  (%)"},
        {{709, 8200}, "最大 PR (bpm)"},
        {{709, 8410}, "最小 PR (bpm)"},
        {{709, 8670}, "最大 Borg 胸部"},
        {{709, 8880}, "最小 Borg.胸部"},
        {{709, 9095}, "最大 Borg下肢部"},
        {{709, 9294}, "最小 Borg下肢部"},
        {{6520, 7512}, "MRC息切れｽｹｰﾙ："},
        {{6520, 7795}, "GOLD(病期分類)："},
        {{9071, 7512}, "酸素使用（L/min)："},
        {{6520, 8260}, "血液ガス"},
        {{6520, 8504}, "pH："},
        {{6520, 8787}, "PaO  (mmHg)："},
        {{6520, 9071}, "PaCO  (mmHg)："},
        {{9071, 8260}, "血圧値"},
        {{9921, 8260}, "収縮期　拡張期 (mmHg)"},
        {{9071, 8504}, "歩行前："},
        {{9071, 8787}, "歩行中："},
        {{9071, 9071}, "歩行後："},
        {{440, 9780}, "ATF/Limit"},
        {{6100, 9800}, "Borg ｽｹｰﾙ"},
        {{455, 10913}, "SpO"},
        {{500, 11140}, "(%)"},
        {{500, 13181}, "PR "},
        {{330, 13400}, "(bpm)"},
        {{1134, 14450}, "コメント"},
    };
    for (const auto& [at, text] : captions) {
        p.caption(at.x(), at.y(), 200, QString::fromUtf8(text), 7.5);
    }
    // Each base repeats a caption from the table above, and after names the part of it that the
    // subscript follows. A caption that is reworded or moved needs its entry here changed as well;
    // the subscripts sit 30 to 43 lower than their captions' tops.
    const struct {
        QPoint at;
        const char* base;
        const char* after;
    } subscripts[] = {{{1360, 7820}, "最大 SpO  (%)", "SpO"},
                      {{1360, 8010}, "最小 SpO  (%)", "SpO"},
                      {{6860, 8830}, "PaO  (mmHg)：", "PaO"},
                      {{6960, 9110}, "PaCO  (mmHg)：", "PaCO"},
                      {{740, 10950}, "SpO", "SpO"}};
    for (const auto& s : subscripts) {
        p.subscript(s.at.x(), s.at.y(), 5, QString::fromUtf8(s.base), QString::fromUtf8(s.after));
    }
    const QColor grey(0x40, 0x40, 0x40);
    // Both line tables hold start x, start y, end x, end y. These rules are drawn at weight 4, the
    // thin ones below at the default weight.
    const int thick[][4] = {{567, 567, 11339, 567},
                            {567, 2950, 11339, 2950},
                            {567, 7300, 11339, 7300},
                            {567, 9638, 6300, 9638}};
    for (const auto& l : thick) {
        p.line(l[0], l[1], l[2], l[3], 4);
    }
    const int thin[][4] = {
        {6236, 2976, 6236, 7300},   {709, 5900, 5300, 5900},    {709, 6455, 5300, 6455},
        {709, 6900, 5300, 6900},    {6560, 5900, 11220, 5900},  {709, 7400, 11339, 7400},
        {1900, 7400, 1900, 9496},   {2460, 7400, 2460, 9496},   {4600, 7400, 4600, 9496},
        {6236, 7400, 6236, 9496},   {5160, 7400, 5160, 9638},   {709, 7750, 6236, 7750},
        {3020, 7750, 3020, 9496},   {709, 8180, 3020, 8180},    {709, 8610, 3020, 8610},
        {4600, 8180, 6236, 8180},   {4600, 8610, 6236, 8610},   {4600, 9060, 6236, 9060},
        {709, 9510, 6240, 9510},    {6520, 9510, 11339, 9510},  {1200, 10063, 1200, 12063},
        {6120, 10063, 6120, 12063}, {1200, 12189, 1200, 14189}, {6120, 12189, 6120, 14189},
        {1266, 12025, 1266, 12140}, {3566, 14173, 3566, 14288}};
    for (const auto& l : thin) {
        p.line(l[0], l[1], l[2], l[3]);
    }
    p.line(709, 9060, 3020, 9060, 1, grey);
    p.line(6520, 8079, 11400, 8079, 1, grey);
    // These are four of five ticks spaced 1150 apart. The middle one, at 3566, is the last entry
    // of the thin table and is drawn in the default colour.
    for (int x : {1266, 2416, 4716, 5866}) {
        p.line(x, 14173, x, 14288, 1, QColor(0x80, 0x80, 0x80));
    }
    p.box(1134, 14598, 10205, 1134);
}

}  // namespace

Report16Fields report16Layout(ReportPage& p) {
    // Value-initialised, so handles not yet assigned are 0. The keys among them are set by none of
    // the lines below and depend on report16LayoutResults.
    Report16Fields f{};
    r16Static(p);
    f.title = p.label(2268, 142, 7370, 425, {}, 14);
    p.item(f.title).align = Qt::AlignCenter;
    f.date = p.label(567, 283, 1701, 283, {}, 9);
    // Entries are x, y and width: eight fields in the left column, seven in the middle, three on
    // the right. The index is the field's meaning for the fill step; 17, for instance, is the
    // field beside "理学士".
    const int header[18][3] = {{1701, 709, 3401},  {1701, 992, 1842},  {1701, 1276, 1842},
                               {1701, 1559, 850},  {1701, 1843, 850},  {1417, 2126, 1134},
                               {1417, 2409, 1134}, {1701, 2693, 850},  {4535, 992, 1559},
                               {4535, 1276, 1559}, {4535, 1559, 1559}, {4535, 1843, 1559},
                               {4535, 2126, 1559}, {5528, 2409, 566},  {4394, 2693, 4677},
                               {7654, 992, 1275},  {7654, 1276, 1275}, {7654, 1559, 1275}};
    for (int i = 0; i < 18; ++i) {
        f.header[i] = p.label(header[i][0], header[i][1], header[i][2], 283, {}, 9);
    }
    // The first six are blood pressure, a left and right cell for each of the rows before, during
    // and after the walk. MRC, GOLD and the three blood gas fields follow, in the order fillPage
    // writes them.
    const int values[11][3] = {{9780, 8504, 566},  {10346, 8504, 567}, {9780, 8787, 566},
                               {10346, 8787, 567}, {9780, 9071, 566},  {10346, 9071, 567},
                               {7937, 7512, 850},  {7937, 7795, 850},  {7654, 8504, 850},
                               {7654, 8787, 850},  {7654, 9071, 850}};
    for (int i = 0; i < 11; ++i) {
        f.values[i] = p.label(values[i][0], values[i][1], values[i][2], 283, {}, 8);
    }
    const int itemTop[15] = {9780,  10063, 10346, 10630, 10913, 11197, 11480, 11764,
                             12047, 12331, 12614, 12898, 13181, 13465, 13748};
    for (int k = 0; k < 20; ++k) {
        const bool first = k < 15;
        // The first 15 items fill the left column and the last five restart at the top of the
        // right one. For k = 15 the row is itemTop[0], 9780, at x 9071; k = 19 ends at 10913,
        // which leaves 11339 free for the walk-stop text.
        const int y = itemTop[first ? k : k - 15];
        f.itemNames[k] = p.label(first ? 6520 : 9071, y, 1559, 283, {}, 8);
        f.itemValues[k] = p.label(first ? 8079 : 10630, y, 850, 283, {}, 8);
    }
    f.walkStop = p.label(9071, 11339, 2268, 283, {}, 8);
    f.comment = p.label(1276, 14660, 9921, 992, {}, 9);
    p.item(f.comment).align = Qt::AlignLeft | Qt::AlignTop;
    f.facility = p.label(3402, 15874, 5385, 380, {}, 11);
    p.item(f.facility).align = Qt::AlignCenter;
    f.axis = {p.label(1276, 14260, 850, 142, {}, 6), p.label(3402, 14260, 850, 142, {}, 6),
              p.label(5900, 14260, 850, 142, {}, 6)};
    // The position in this table is the picture number fillPage uses. Pictures 4, 5 and 6 share
    // left edge 1266 and width 4800, so the strip and the two graphs below it line up; 7 to 10 are
    // the narrow strips at their sides.
    const int images[11][4] = {
        {1134, 3260, 4252, 2126},  {1134, 5395, 4252, 283}, {6945, 3260, 4252, 2126},
        {6945, 5395, 4252, 280},   {1266, 9800, 4800, 200}, {1266, 10063, 4800, 1984},
        {1266, 12189, 4800, 1984}, {900, 10040, 284, 2160}, {900, 12189, 284, 2109},
        {6150, 10050, 283, 2080},  {6150, 12170, 283, 2060}};
    for (int i = 0; i < 11; ++i) {
        f.images[i] = p.image(images[i][0], images[i][1], images[i][2], images[i][3]);
    }
    // Has to run before the fields are returned, because fillPage already uses f.keys.
    report16LayoutResults(p, f);
    return f;
}

void ActiveReport16::fillPage(ReportPage& p, const Report16Fields& f, Form2& f2) {
    // Pictures: while past tests are compared the walk graphs are the kept snapshots.
    p.item(f.images[0]).image = drawingPicture(f2.evaluation().VSDraw6.at(3));
    p.item(f.images[1]).image = drawingPicture(f2.VSDraw7.at(2));
    p.item(f.images[2]).image = drawingPicture(f2.evaluation().VSDraw6.at(2));
    p.item(f.images[3]).image = drawingPicture(f2.VSDraw7.at(5));
    for (int r = 0; r < 8; ++r) {
        // A missing label gives null here, and the key then keeps the colour it was laid out with.
        if (const platform::Label* key = f2.evaluation().Label21.at(30 + r)) {
            p.item(f.keys[std::size_t(r)]).back = platform::toQColor(key->backColor());
        }
    }
    // The second argument runs 0, 1, 2 down the page and is not the number in the drawing's name:
    // VSDraw3 goes with 0, VSDraw1 with 1 and VSDraw2 with 2.
    p.item(f.images[4]).image = trendPicture(f2.graph().VSDraw3, 0);
    p.item(f.images[5]).image = trendPicture(f2.graph().VSDraw1, 1);
    p.item(f.images[6]).image = trendPicture(f2.graph().VSDraw2, 2);
    // Pairs of picture number and VSDraw7 index. Indices 2 and 5 are left out because pictures 1
    // and 3 took them above.
    const int strips[4][2] = {{7, 0}, {8, 1}, {9, 3}, {10, 4}};
    for (const auto& s : strips) {
        p.item(f.images[s[0]]).image = drawingPicture(f2.VSDraw7.at(s[1]));
    }
    p.setText(f.title, reportTitleText(0));
    p.setText(f.date, printDateText(platform::clock().today()));
    fillPatientHeader(p, f.header);
    // fillPatientHeader is given the whole header array, so this field is written after it and the
    // text set here is the one that stands.
    p.setText(f.header[17], textAfterColon(sourceCaption(f2.Label11, 15)));
    p.setText(f.comment, sourceText(f2.testData().Text3, 0).trimmed());
    p.setText(f.facility, reportFacilityText());
    for (int i = 0; i < 3; ++i) {
        // Reads captions 0, 4 and 8 for the left, middle and right axis labels.
        p.setText(f.axis[i], sourceCaption(f2.graph().Label3, i * 4));
    }
    for (int i = 0; i < 6; ++i) {
        p.setText(f.values[i], copyOrBlank(sourceText(f2.testData().Text12, i), kR16Five));
    }
    p.setText(f.values[6], copyOrBlank(sourceText(f2.testData().Combo12, 0), kR16Five));
    p.setText(f.values[7], copyOrBlank(sourceText(f2.testData().Combo12, 1), kR16Five));
    for (int i = 0; i < 3; ++i) {
        // Text12 entries 10 to 12 go to values 8 to 10. Entries 0 to 5 were the blood pressure,
        // and the free items below use 6 to 9 and then 13 onwards.
        p.setText(f.values[8 + i], copyOrBlank(sourceText(f2.testData().Text12, 10 + i), kR16Ten));
    }
    // Free items 1 to 4 sit in frames 3, 4, 0, 1 with entries 6 to 9; the rest run on.
    for (int k = 1; k <= 20; ++k) {
        // Item 3 reads frame 0 and entry 8. From item 5 the offsets take over, giving frame 7 and
        // entry 13, and item 20 ends at frame 22 and entry 28. The jump from entry 9 to 13 steps
        // over the blood gas values.
        const int frame = k <= 4 ? std::array{3, 4, 0, 1}[k - 1] : k + 2;
        const int entry = k <= 4 ? k + 5 : k + 8;
        // The colon is added after trimming, so an item whose frame caption is blank still prints
        // a lone colon before its value.
        p.setText(f.itemNames[k - 1],
                  sourceCaption(f2.Frame24, frame).trimmed() + QLatin1Char(':'));
        p.setText(f.itemValues[k - 1],
                  copyOrBlank(sourceText(f2.testData().Text12, entry), kR16Ten));
    }
    const QString stop = sourceCaption(f2.Label42, 1).trimmed();
    // With no stop caption, the field prints its heading and a rule of underscores instead of
    // staying empty.
    p.setText(f.walkStop, stop.isEmpty() ? QStringLiteral("歩行中止タイム：_________") : stop);
}

// buildPage is static, so the base class gets a plain function that needs nothing from this
// object.
ActiveReport16::ActiveReport16() : PageReport(QStringLiteral("歩行テストデータ"), buildPage) {}

// Starts from an empty page on each call and reads Form2 again, so two calls can differ if the
// main window changed between them.
ReportPage ActiveReport16::buildPage() {
    ReportPage page;
    const Report16Fields f = report16Layout(page);
    Form2& f2 = Forms::Form2();
    fillPage(page, f, f2);
    fillResults(page, f, f2);
    return page;
}

ReportPage buildActiveReport16() {
    return ActiveReport16::buildPage();
}

void activeReport16Entry(const ReportRun& run) {
    // A local object: it lives only until runLayoutReport returns.
    ActiveReport16 report;
    runLayoutReport(report, run);
}

}  // namespace reports
