#include <cstdint>

#include "live/LiveGraphScale.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecGraphGlobals.h"
#include "longrec/LongRecRange.h"
#include "longrec/LongRecRangeDrawn.h"
#include "longrec/LongRecStatsText.h"
#include "longrec/Module1_F22Stats.h"
#include "shell/Globals.h"
#include "shell/SkipOnFailure.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"
#include "store/PlotArray.h"

namespace {

constexpr std::uint32_t kRefreshWarningRed = 0x0000FF;

// Everything the range graphs, the decline figures drawn onto them and their end lines are drawn
// from, with what each drawing starts from on its surface: the text position, the current point
// and the pen among it.
longrec::RangeDrawn rangeDrawnFrom(Form22& f) {
    longrec::RangeDrawn d;
    for (const int v : {g_F22_View_Start,        g_F22_View_Count,        g_F22_View_Mask,
                        g_F22_Sel_Preview,       g_Full_Span_View,        g_Data_File_Invalid,
                        g_Sample_Interval,       g_Sample_Count,          g_Spo2_Upper_Line,
                        g_Spo2_Lower_Line,       g_Show_Spo2_Upper_Line,  g_Show_Spo2_Lower_Line,
                        g_Pulse_Upper_Line,      g_Pulse_Lower_Line,      g_Show_Pulse_Upper_Line,
                        g_Show_Pulse_Lower_Line, g_Show_Spo2_Base_Line,   g_Std_Line_Spo2,
                        g_Print_Drawing,         g_Print_Line_Width,      g_Print_Mono,
                        g_Spo2_Drop_Hidden,      g_Desat_Graph_Scale_Max, g_Desat_Width_Sec,
                        g_Desat_Count1_Limit,    g_Desat_Count2_Limit,    g_Spo2_Drop_1,
                        g_Spo2_Drop_2,           g_Spo2_Drop_3,           g_Pulse_Rise_1,
                        g_Pulse_Rise_2,          g_Pulse_Rise_3}) {
        d.numbers.push_back(v);
    }
    for (const std::uint64_t revision :
         {g_Sample_Spo2.revision(), g_Sample_Pulse.revision(), g_Sample_Time.revision()}) {
        // A series lent out as a vector gives no revision: nothing is kept over it.
        if (revision == store::PlotArray<int>::kUnsettled) {
            return {};
        }
        d.numbers.push_back(double(revision));
    }
    for (const int g : {7, 8, 10, 11, 12, 13, 14}) {
        const platform::VSDraw& s = f.VSDraw6[g];
        d.numbers.insert(d.numbers.end(),
                         {double(s.width()), double(s.height()), s.scaleWidth(), s.scaleHeight(),
                          s.currentX(), s.currentY(), s.textX(), s.textY(), double(s.penColor()),
                          s.penWidth(), double(s.penStyle()), double(s.brushColor()),
                          double(s.brushStyle()), double(s.drawMode()), s.fontSize(),
                          double(s.fontBold()), double(s.textColor()), s.textAngle()});
        d.texts.push_back(s.fontName());
    }
    d.texts.insert(
        d.texts.end(),
        {f.Label1->caption(), f.Label2->caption(), f.Label9->caption(), f.Label10->caption(),
         g_Graph_Color_01, g_Graph_Color_02, g_Graph_Color_03, g_Graph_Color_05, g_Graph_Color_07,
         g_Graph_Color_08, g_Graph_Color_12, g_Graph_Color_25, g_Graph_Color_30});
    return d;
}

// How a drawing left the surfaces, the plot arrays the cursor reads and the decline figures.
longrec::RangeDrawn rangeDrawnLeft(Form22& f) {
    longrec::RangeDrawn d;
    d.numbers.push_back(g_First_Draw_Done);
    for (const std::uint64_t revision :
         {g_Plot_Sample_No.revision(), g_Plot_Spo2.revision(), g_Plot_Pulse.revision(),
          g_Plot_Sample_X.revision(), g_Plot_X_Sample.revision()}) {
        if (revision == store::PlotArray<int>::kUnsettled) {
            return {};
        }
        d.numbers.push_back(double(revision));
    }
    for (const int g : {7, 8, 10, 11, 12, 13, 14}) {
        const platform::VSDraw& s = f.VSDraw6[g];
        d.numbers.insert(d.numbers.end(),
                         {double(s.layoutRevision()), double(s.displayList().size())});
    }
    for (const auto& [i, label] : f.Label44) {
        d.texts.push_back(label->caption());
        d.numbers.insert(d.numbers.end(),
                         {double(i), double(label->foreColor()), double(label->backColor())});
    }
    return d;
}

// Over a selection preview the range graphs are drawn a second time onto the first; a fresh
// drawing would only come out the same again. Graphs the caller lets keep, with the decline
// statistics drawn onto them, are kept as they are where they would be drawn from the same
// onto surfaces left as they were, with the shortfall the drawing clears.
bool refreshGraphsAndStatistics(Form22& f) {
    const longrec::RangeDrawn from = rangeDrawnFrom(f);
    const bool keep = f.Range_Drawn_Kept && g_F22_Sel_Preview == 0 && !from.numbers.empty() &&
                      from == f.Range_Drawn_From && !f.Range_Drawn_Left.numbers.empty() &&
                      rangeDrawnLeft(f) == f.Range_Drawn_Left;
    if (keep) {
        g_Pre_Rest_Shortfall = 0;
    } else {
        f.Range_Drawn_From = from;
        shell::skipOnFailure(Module1::F22_Range_Graph);
        if (g_F22_Sel_Preview == 1) {
            shell::skipOnFailure(Module1::F22_Range_Graph);
        }
        shell::skipOnFailure(Module1::F22_Drop_Rise_Stats);
    }
    shell::skipOnFailure(Module1::F22_Threshold_Stats);
    return keep;
}

}  // namespace

void Module1::F22_Analysis_Refresh() {
    Form22& f = Forms::Form22();
    shell::skipOnFailure([&] {
        f.Label44[81].setEnabled(true);
        f.Label44[80].setEnabled(true);
    });
    shell::skipOnFailure([&] {
        const QString length = longrec::lengthCaption(g_Rec_Length_Text);
        f.Label44[15].setCaption(length);
        f.Label44[79].setCaption(length);
    });
    if (g_Range_State != 2 && g_F22_View_Start < 1) {
        g_F22_View_Start = 1;
        g_F22_View_Count = g_Sample_Count;
    }

    if (g_Data_Mask_Minutes == 0) {
        g_F22_View_Mask = 0;
    } else {
        const int mask = longrec::maskSamples(g_Data_Mask_Minutes, g_Sample_Interval);
        if (2 * qint64(mask) >= g_F22_View_Count) {
            // A mask that would leave nothing to analyse is dropped, and the analysis covers
            // the whole range.
            g_F22_View_Mask = 0;
            shell::skipOnFailure([&] {
                f.Label44[85].setVisible(true);
                f.Label44[85].setForeColor(kRefreshWarningRed);
            });
            refreshGraphsAndStatistics(f);
            f.Range_Drawn_Left = rangeDrawnLeft(f);
            shell::skipOnFailure([&] { f.Label44[80].setCaption(QStringLiteral(" 0分")); });
            return;
        }
        g_F22_View_Mask = mask;
    }
    shell::skipOnFailure([&] { f.Label44[85].setVisible(false); });
    if (!refreshGraphsAndStatistics(f)) {
        const double end = double(g_F22_View_Count) - g_F22_View_Mask;
        const std::uint32_t endColour = live::paletteColour(g_Graph_Color_07);
        for (const int g : {8, 7}) {
            shell::skipOnFailure([&] {
                platform::VSDraw& d = f.VSDraw6[g];
                d.setPenColor(endColour);
                d.drawLine(end, 0, end, d.scaleHeight());
            });
        }
        for (const int g : {10, 8, 7}) {
            shell::skipOnFailure([&] { f.VSDraw6[g].setAction(platform::Drawing::EndDrawing); });
        }
        f.Range_Drawn_Left = rangeDrawnLeft(f);
    }
    shell::skipOnFailure([&] {
        f.Label44[79].setCaption(
            longrec::durationCaption(qint64(g_F22_View_Count) * g_Sample_Interval));
    });
}
