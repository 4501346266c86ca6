/*
 * Builds the one-page walk-test report in stages that depend on their order. Fixed captions, rules
 * and empty items are placed first, and their handles go into P17Fields; then the items are filled
 * with captions, pictures and colours copied from the main window. The list of sixteen values is
 * derived last: texts already printed are read back from the page, joined with input fields and
 * comparison globals, and passed to patientListCells. Its result fills the three list columns and
 * may also blank the rest times printed earlier.
 */
#include "ActiveReport17.h"

#include <QDir>

#include "PatientReportList.h"
#include "ReportPage.h"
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

#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"

namespace reports {

namespace {

const QString kP17NoRest = QStringLiteral("_________");
const QString kP17NoDate = QStringLiteral("________________");

// Handles of the page items that are filled or recoloured later. They are meaningful only together
// with the ReportPage that p17Layout received, so the two have to be passed around as a pair.
struct P17Fields {
    int title, date;
    std::array<int, 18> header;
    std::array<std::array<int, 6>, 2> distance;
    std::array<int, 2> distanceKey;
    std::array<int, 10> rests;
    std::array<std::array<int, 4>, 8> results;
    std::array<int, 3> phase;
    std::array<int, 16> value, previous, standard;
    int distanceGraph, spo2, pulse, alarm;
    std::array<int, 5> strips;
    int walkStop, comment, facility;
    std::array<int, 3> axis;
    std::array<int, 10> distanceTicks;
    int distanceUnit, distanceTitle;
};

// Caption and unit of the sixteen list rows. The row order has to agree with the value, previous
// and standard columns that patientListCells returns. Rows 6 and 10 are also used by index for the
// subscripts in p17Static, where their positions are fixed numbers, so moving a row means changing
// those calls too.
const char* const kP17ListCaptions[16][2] = {{"歩行距離　　　　　　　", "［ｍ］"},
                                             {"歩行距離達成率　　　　　　　　　　　　　", "［％］"},
                                             {"歩行分速", "［ｍ］"},
                                             {"歩行時速", "［kｍ］"},
                                             {"休憩回数", "［回］"},
                                             {"休憩時間合計", "［秒］"},
                                             {"SpO  最大/最小値", "［％］"},
                                             {"PR  　最大/最小値", "［ｂｐｍ］"},
                                             {"胸部ボルグ最大/最小値", "--"},
                                             {"下肢部ボルグ最大/最小値", "--"},
                                             {"SpO  回復時間", "［秒］"},
                                             {"PR    回復時間", "［秒］"},
                                             {"MRC(息切れスケール）", "［Grade］"},
                                             {"GOLD(病期分類）", "［　期　］"},
                                             {"血圧歩行前(収縮期/拡張期）", "［mmHg］"},
                                             {"血圧歩行後(収縮期/拡張期）", "［mmHg］"}};

// Returns the colour keys "1" and "2" of the distance table.
std::array<int, 2> p17Static(ReportPage& p) {
    p.line(567, 567, 11339, 567, 4);
    // These rules cut the page into bands: patient header, results with the distance graph, value
    // list, trend graphs with the comment, and the facility line at the foot.
    for (int y : {2950, 6378, 11385, 15732}) {
        p.line(567, y, 11339, y, 4);
    }
    const std::pair<QPoint, const char*> captions[] = {
        {{709, 709}, "名前 ："},
        {{709, 992}, "ＩＤ    ："},
        {{709, 1276}, "生年月日："},
        {{709, 1559}, "年齢 ："},
        {{709, 1843}, "性別："},
        {{709, 2126}, "身長 ："},
        {{709, 2409}, "体重 ："},
        {{709, 2693}, "BMI  ："},
        {{3402, 992}, "検査日 ："},
        {{3402, 1276}, "開始時刻 ："},
        {{3402, 1559}, "終了時刻 ："},
        {{3402, 1843}, "測定時間 ："},
        {{3402, 2126}, "解析i時間："},
        {{3402, 2409}, "測定間隔 ："},
        {{3402, 2693}, "診断名："},
        {{6520, 992}, "診療科名："},
        {{6520, 1276}, "担当医師："},
        {{6520, 1559}, "理学士 ："},
        {{1940, 3320}, "歩行前"},
        {{2976, 3320}, "歩行中"},
        {{4560, 3320}, "歩行後"},
        {{5200, 3402}, "安静回復時間"},
        {{3118, 3720}, " 休憩時刻  /  休憩時間"},
        {{9071, 3050}, "歩行距離 比較 グラフ"},
        {{6945, 3080}, "●：基準値距離　■：歩行距離"},
        {{6600, 5740}, "検査日"},
        {{7600, 5740}, "歩行距離 m"},
        {{8500, 5740}, "基準距離 m"},
        {{9354, 5740}, "達成率 %"},
        {{10063, 5740}, "分速 m"},
        {{10630, 5740}, "時速 Km"},
        {{567, 6500}, " ■ 歩行テストデータ一覧"},
        {{3969, 6520}, " 　　測定値　　　　　単位　　　前回測定値　 　　　　　　標準値"},
        {{445, 11500}, "ATF/Limit"},
        {{545, 12447}, "SpO"},
        {{667, 12650}, "(%)"},
        {{645, 14315}, "PR "},
        {{403, 14457}, "(bpm)"},
        {{6661, 11440}, "コメント"}};
    // The captions are UTF-8 byte strings and have to go through fromUtf8; a plain conversion by
    // another encoding would garble the Japanese text.
    for (const auto& [at, text] : captions) {
        p.caption(at.x(), at.y(), 200, QString::fromUtf8(text), 8);
    }
    // On one line our font runs the Borg scale heading into the comment caption and its frame,
    // and the alarm strip covers whatever lies left of it: "Borg" stands over "ｽｹｰﾙ", as on the
    // walk report, above the Borg strips.
    p.caption(6094, 11470, 140, QStringLiteral("Borg"), 7);
    p.caption(6094, 11610, 140, QStringLiteral("ｽｹｰﾙ"), 7);
    const QString spo2 = QStringLiteral("SpO");
    p.subscript(829, 12480, 5, spo2, spo2);
    const char* rows[] = {"最大 SpO  (%)",  "最小 SpO  (%)",  "最大 PR (bpm)",   "最小 PR (bpm)",
                          "最大 Borg 胸部", "最小 Borg.胸部", "最大 Borg下肢部", "最小 Borg下肢部"};
    // The same tops as resultY in p17Layout. Both tables have to change together, or the row
    // captions drift away from their figures.
    const int rowY[] = {3720, 3940, 4145, 4365, 4565, 4785, 4996, 5216};
    for (int i = 0; i < 8; ++i) {
        p.label(720, rowY[i], 1200, 200, QString::fromUtf8(rows[i]), 7.5);
    }
    // The subscript calls take the same strings as the captions they belong to, but their
    // positions are given separately: list row 6 starts at 8504 and its subscript is placed at
    // 8570.
    p.subscript(1370, 3750, 5, QString::fromUtf8(rows[0]), spo2);
    p.subscript(1120, 8570, 5, QString::fromUtf8(kP17ListCaptions[6][0]), spo2);
    p.subscript(1127, 9710, 5, QString::fromUtf8(kP17ListCaptions[10][0]), spo2);
    p.subscript(1370, 3969, 5, QString::fromUtf8(rows[1]), spo2);
    // Results grid.
    p.box(709, 3260, 6236 - 709, 5386 - 3260);
    // Diagonal through the empty corner cell, between the row captions and the phase headings.
    p.line(709, 3260, 1930, 3685);
    for (int x : {1915, 2480, 4535, 5120}) {
        p.line(x, 3260, x, 5386);
    }
    // Starts below the heading row, so the heading for the walking phase spans both its figures
    // and the rest list.
    p.line(3050, 3685, 3050, 5386);
    p.line(709, 3685, 6236, 3685);
    // The row rules are interrupted between 3050 and 4535. That gap holds the rest times, whose
    // five rows have a different pitch and occupy 3080 to 4508.
    for (int y : {4110, 4535, 4961}) {
        p.line(709, y, 3050, y);
        p.line(4535, y, 6236, y);
    }
    p.line(6560, 5900, 11220, 5900);
    p.line(700, 6770, 10772, 6770);
    p.line(709, 5000, 3050, 5000, 1, QColor(64, 64, 64));
    // The keys stand at the tops of the two distance-table rows, 5953 and 6094. p17Fill later
    // paints their backgrounds in the graph's series colours.
    const std::array<int, 2> keys = {p.label(6340, 5953, 200, 141, QStringLiteral("1"), 7),
                                     p.label(6340, 6094, 200, 141, QStringLiteral("2"), 7)};
    p.box(6661, 11622, 4678, 3685);
    return keys;
}

// Start of the unit text for a list row. Rows 7 to 9 start at 5528, rows 12 to 15 at 5386 and the
// others at 5669. The value label ends at 3969 + 1133 = 5102, so the units stay clear of it in
// each case.
int p17UnitX(int row) {
    return row == 7 || row == 8 || row == 9 ? 5528 : row >= 12 ? 5386 : 5669;
}

P17Fields p17Layout(ReportPage& p) {
    P17Fields f{};
    f.distanceKey = p17Static(p);
    f.distanceUnit = p.caption(6400, 3020, 200, QStringLiteral("（m）"), 8);
    f.distanceTitle = p.caption(11160, 5580, 200, QStringLiteral("検査回数"), 8);
    for (int i = 0; i < 10; ++i) {
        f.distanceTicks[std::size_t(i)] = p.label(6520, 3225 + 233 * i, 425, 200, {}, 6);
    }
    f.date = p.label(567, 283, 1701, 283, {}, 9);
    f.title = p.label(2268, 142, 7370, 425, {}, 14);
    p.item(f.title).align = Qt::AlignCenter;
    // Positions in the entry order that fillPatientHeader fills. Other code relies on some
    // entries: 0 is the name, 4 the sex that p17ListSource reads back, and 17 is filled separately
    // in p17Fill.
    const QPoint headerAt[18] = {
        {1701, 709},  {1701, 992},  {1701, 1276}, {1701, 1559}, {1701, 1843}, {1417, 2126},
        {1417, 2409}, {1701, 2693}, {4394, 992},  {4394, 1276}, {4394, 1559}, {4394, 1843},
        {4394, 2126}, {5386, 2409}, {4394, 2693}, {7512, 992},  {7512, 1276}, {7512, 1559}};
    for (int i = 0; i < 18; ++i) {
        f.header[i] = p.label(headerAt[i].x(), headerAt[i].y(), 1800, 283, {}, 9);
    }
    const int distanceX[6] = {6560, 7800, 8360, 9400, 10000, 10500};
    const int distanceW[6] = {1417, 460, 900, 500, 500, 567};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 6; ++c) {
            f.distance[r][c] =
                p.label(distanceX[c], r == 0 ? 5953 : 6094, distanceW[c], 141, {}, 7);
        }
    }
    for (int k = 0; k < 5; ++k) {
        const int y = 3969 + k * 283;
        // Even entries are rest start times and odd entries rest lengths. p17ListSource separates
        // them again by this rule.
        f.rests[2 * k] = p.label(3080, y, 709, 200, {}, 7);
        f.rests[2 * k + 1] = p.label(3800, y, 708, 200, {}, 7);
    }
    const int resultX[4] = {1984, 2551, 4600, 5200};
    const int resultW[4] = {425, 425, 426, 992};
    const int resultY[8] = {3720, 3940, 4145, 4365, 4565, 4785, 4996, 5216};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 4; ++c) {
            f.results[r][c] = p.label(resultX[c], resultY[r], resultW[c], 200, {}, 7.5);
        }
    }
    f.phase = {p.label(1984, 3500, 425, 200, {}, 7), p.label(2976, 3500, 993, 200, {}, 7),
               p.label(4535, 3500, 567, 200, {}, 7)};
    for (int row = 0; row < 16; ++row) {
        // Spreads the sixteen rows over a height of 4252. Adding 7 before dividing by 15 rounds to
        // the nearest unit: row 2 gives 8511 / 15 = 567, where plain truncation would give 566.
        // Row 15 lands exactly on 6803 + 4252 = 11055.
        const int y = 6803 + (row * 4252 + 7) / 15;
        p.caption(709, y, 283, QString::fromUtf8(kP17ListCaptions[row][0]), 9);
        p.label(3685, y, 200, 283, QStringLiteral("："), 9);
        p.caption(p17UnitX(row), y, 283, QString::fromUtf8(kP17ListCaptions[row][1]), 9);
        f.value[row] = p.label(3969, y, 1133, 283, {}, 9);
        f.previous[row] = p.label(6803, y, 1134, 283, kListBlank, 9);
        f.standard[row] = p.label(8646, y, 1134, 283, kListBlank, 9);
    }
    f.distanceGraph = p.image(6945, 3260, 4252, 2126);
    f.spo2 = p.image(1276, 11764, 4818, 1701);
    f.pulse = p.image(1276, 13606, 4818, 1701);
    f.alarm = p.image(1276, 11520, 4818, 200);
    // The order matches stripSource in p17Fill: two strips left of the trend graphs, two right of
    // them, and the last under the distance graph.
    f.strips = {p.image(1040, 11720, 200, 1840), p.image(1040, 13560, 200, 1840),
                p.image(6170, 11764, 284, 1800), p.image(6170, 13606, 284, 1800),
                p.image(6945, 5395, 4252, 283)};
    f.walkStop = p.label(650, 6050, 3260, 283, {}, 9);
    f.comment = p.label(6803, 11764, 4394, 3401, {}, 9);
    p.item(f.comment).align = Qt::AlignLeft | Qt::AlignTop;
    f.facility = p.label(3402, 15874, 5385, 380, {}, 11);
    p.item(f.facility).align = Qt::AlignCenter;
    f.axis = {p.label(1276, 15400, 850, 200, {}, 7), p.label(3600, 15400, 850, 200, {}, 7),
              p.label(5953, 15400, 850, 200, {}, 7)};
    return f;
}

void p17Fill(ReportPage& p, const P17Fields& f, Form2& f2) {
    p.setText(f.date, printDateText(platform::clock().today()));
    p.setText(f.title, ReportWindow::reportTitleText(27));
    // Runs before the two header lines below, so that their texts for entries 17 and 0 are the
    // ones that remain.
    PageReport::fillPatientHeader(p, f.header);
    p.setText(f.header[17], textAfterColon(sourceCaption(f2.Label11, 15)));
    // The name prints the twenty characters after the colon, its two blanks among them.
    p.setText(f.header[0], textRightAfterColon(sourceCaption(f2.Label11, 1), 20));
    p.setText(f.comment, sourceText(f2.testData().Text3, 0).trimmed());
    p.setText(f.facility, ReportWindow::reportFacilityText());
    const QString stop = sourceCaption(f2.Label42, 1).trimmed();
    // With no stop time in the window, the heading is printed with a rule to write on.
    p.setText(f.walkStop, stop.isEmpty() ? QStringLiteral("歩行中止タイム：__________") : stop);
    for (int i = 0; i < 3; ++i) {
        // The three time marks under the trend graphs read labels 0, 4 and 8.
        p.setText(f.axis[i], sourceCaption(f2.graph().Label3, i * 4));
    }
    // Distance-graph axis, top tick first, in the main window's colours.
    for (int i = 0; i < 10; ++i) {
        const int tick = f.distanceTicks[std::size_t(i)];
        p.setText(tick, sourceCaption(f2.evaluation().Label73, 11 - i).trimmed());
        // Without a source label the tick keeps the page's default colour.
        if (const platform::Label* source = f2.evaluation().Label73.at(11 - i)) {
            p.item(tick).fore = platform::toQColor(source->foreColor());
        }
    }
    // The unit at the head of the axis takes the colour of the top tick, the title at its foot
    // that of the bottom tick.
    if (const platform::Label* top = f2.evaluation().Label73.at(11)) {
        p.item(f.distanceUnit).fore = platform::toQColor(top->foreColor());
    }
    if (const platform::Label* bottom = f2.evaluation().Label73.at(2)) {
        p.item(f.distanceTitle).fore = platform::toQColor(bottom->foreColor());
    }
    // Distance table: row 1 the shown test, row 2 the first compared one.
    const int distanceSource[6][2] = {{103, 104}, {93, 94},   {113, 114},
                                      {83, 84},   {123, 124}, {19, 20}};
    const QChar unit[6] = {QChar(), 'm', 'm', '%', 'm', 'K'};
    for (int r = 0; r < 2; ++r) {
        const QString date = sourceCaption(f2.Label25, distanceSource[0][r]);
        p.setText(f.distance[r][0], copyOrBlank(date, kP17NoDate, true));
        for (int c = 1; c < 6; ++c) {
            p.setText(
                f.distance[r][c],
                numberBeforeUnit(sourceCaption(f2.Label25, distanceSource[c][r]), unit[c], c != 5));
        }
    }
    // Rest list, phase lengths and results grid.
    for (int i = 0; i < 10; ++i) {
        const QString text = sourceCaption(f2.testData().Label38, i).trimmed();
        // The rule is also printed when no walk graph has been made, whatever the source label
        // holds. p17ListSource reads this text back, so an unused rest reaches the list as
        // underscores and not as an empty string.
        p.setText(f.rests[i], text.isEmpty() || g_Walk_Graph_Made == 0 ? kP17NoRest : text);
    }
    const int phaseSource[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        p.setText(f.phase[i], phaseLengthText(sourceCaption(f2.Label15, phaseSource[i])));
    }
    // Three phase columns and a recovery column. p17ListSource picks cells by their place in this
    // grid, so reordering rows or columns here changes the list as well.
    const int resultSource[8][4] = {{0, 4, 25, 19},       {1, 5, 27, 34},      {13, 9, 29, 20},
                                    {12, 14, 37, 35},     {33, 17, 31, 21},    {32, 18, 30, 39},
                                    {111, 115, 119, 110}, {112, 117, 121, 109}};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 4; ++c) {
            p.setText(f.results[r][c], sourceCaption(f2.Label17, resultSource[r][c]).trimmed());
        }
    }
    p.item(f.spo2).image = ReportWindow::trendPicture(f2.graph().VSDraw1, 1);
    p.item(f.pulse).image = ReportWindow::trendPicture(f2.graph().VSDraw2, 2);
    p.item(f.alarm).image = ReportWindow::trendPicture(f2.graph().VSDraw3, 0);
    p.item(f.distanceGraph).image = drawingPicture(f2.evaluation().VSDraw6.at(2));
    // The keys wear the colours of the graph's first two series.
    for (int i = 0; i < 2; ++i) {
        // A key without a source label stays unpainted.
        if (const platform::Label* key = f2.evaluation().Label21.at(30 + i)) {
            p.item(f.distanceKey[std::size_t(i)]).back = platform::toQColor(key->backColor());
        }
    }
    const int stripSource[5] = {0, 1, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        p.item(f.strips[i]).image = drawingPicture(f2.VSDraw7.at(stripSource[i]));
    }
}

// Collects the input of patientListCells. It reads texts back from the page, so p17Fill has to be
// finished; called earlier, it would hand over empty strings.
PatientListSource p17ListSource(const ReportPage& p, const P17Fields& f, Form2& f2) {
    PatientListSource s;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 6; ++c) {
            s.distance[r][c] = p.text(f.distance[r][c]);
        }
    }
    s.sex = p.text(f.header[4]);
    for (int k = 0; k < 5; ++k) {
        s.restStart[k] = p.text(f.rests[2 * k]);
        s.restLength[k] = p.text(f.rests[2 * k + 1]);
    }
    for (int r = 0; r < 8; ++r) {
        // The fourth column is left out of this copy. Its cells in rows 0 and 2, beside the SpO
        // and PR maxima, are passed on separately below as recovery times.
        for (int c = 0; c < 3; ++c) {
            s.results[r][c] = p.text(f.results[r][c]);
        }
    }
    s.spo2Recovery = p.text(f.results[0][3]);
    s.pulseRecovery = p.text(f.results[2][3]);
    // previousResults is keyed by the Label17 index itself, so the indices need no renumbering.
    // None of them appears in the printed results grid, which is why they are read from the window
    // and not from the page.
    for (int k : {49, 57, 65, 50, 58,  67,  56,  61,  69,  55,  62, 71, 74, 76,
                  78, 73, 75, 77, 113, 116, 120, 114, 118, 122, 79, 80, 82, 83}) {
        s.previousResults[k] = sourceCaption(f2.Label17, k);
    }
    // Read from the input controls because the page has no text for these values yet; their list
    // rows are filled after this function returns.
    s.mrc = sourceText(f2.testData().Combo12, 0);
    s.gold = sourceText(f2.testData().Combo12, 1);
    s.bpSysBefore = sourceText(f2.testData().Text12, 0);
    s.bpDiaBefore = sourceText(f2.testData().Text12, 1);
    s.bpSysAfter = sourceText(f2.testData().Text12, 4);
    s.bpDiaAfter = sourceText(f2.testData().Text12, 5);
    // The compared test's rests come from numbered globals and are put in the order of restStart
    // and restLength above, first rest first.
    s.cmpRestStart = {g_Cmp_Rest1_Start, g_Cmp_Rest2_Start, g_Cmp_Rest3_Start, g_Cmp_Rest4_Start,
                      g_Cmp_Rest5_Start};
    s.cmpRestLength = {g_Cmp_Rest1_Length, g_Cmp_Rest2_Length, g_Cmp_Rest3_Length,
                       g_Cmp_Rest4_Length, g_Cmp_Rest5_Length};
    s.cmpMrc = g_Cmp_MRC;
    s.cmpGold = g_Cmp_GOLD;
    s.cmpBpSysBefore = g_Cmp_BP_Sys_Before;
    s.cmpBpDiaBefore = g_Cmp_BP_Dia_Before;
    s.cmpBpSysAfter = g_Cmp_BP_Sys_After;
    s.cmpBpDiaAfter = g_Cmp_BP_Dia_After;
    s.stdMminMale = g_Std_Speed_Mmin_Male;
    s.stdMminFemale = g_Std_Speed_Mmin_Female;
    s.stdKmhMale = g_Std_Speed_Kmh_Male;
    s.stdKmhFemale = g_Std_Speed_Kmh_Female;
    s.cmpCount = g_Cmp_Count;
    s.walkGraphMade = g_Walk_Graph_Made;
    s.restTimingOff = g_Rest_Timing_Off;
    s.borgChestMode = g_Borg_Chest_Mode;
    s.borgLegsMode = g_Borg_Legs_Mode;
    return s;
}

}  // namespace

// Hands buildPage over as a function, not a finished page, so the base class can build the page
// when it needs one.
ActiveReport17::ActiveReport17() : PageReport(QStringLiteral("歩行テストデータ"), buildPage) {}

// Builds a fresh page from the current state of the main window. Being static, it also serves
// buildActiveReport17, which needs no report object.
ReportPage ActiveReport17::buildPage() {
    ReportPage page;
    const P17Fields f = p17Layout(page);
    Form2& f2 = Forms::Form2();
    p17Fill(page, f, f2);
    // The cells are worked out before the list columns and the rest times are written, so the
    // calculation sees the page as p17Fill left it.
    const PatientListCells cells = patientListCells(p17ListSource(page, f, f2));
    for (int row = 0; row < 16; ++row) {
        page.setText(f.value[row], cells.value[row]);
        page.setText(f.previous[row], cells.previous[row]);
        page.setText(f.standard[row], cells.standard[row]);
    }
    // This has to follow patientListCells: the rest texts are part of its input, and clearing them
    // sooner would change the list. The ten cells are replaced together, start times and lengths
    // alike.
    if (cells.clearRestList) {
        for (int cell : f.rests) {
            page.setText(cell, kRestNoGraph);
        }
    }
    return page;
}

ReportPage buildActiveReport17() {
    return ActiveReport17::buildPage();
}

void activeReport17Entry(const ReportRun& run) {
    // The report is a local object and ends with this function, after runLayoutReport has
    // returned.
    ActiveReport17 report;
    runLayoutReport(report, run);
}

}  // namespace reports
