/*
 * Writes the events of the merged capture (rests, Borg values, the stop and the distance) into the
 * globals and boxes that the graph and the test-data page use. Rests and the stop are moved from
 * log seconds to recording positions through one shared placement, so they stay in step with each
 * other. Test_Record must already be the capture, and the clock match must have succeeded. This
 * runs before the patient boxes are filled, because that step copies the distance box written
 * here.
 */
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/RtLogGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "live/RtMergeWindow.h"
#include "live/TestDataFields.h"
#include "settings/ParamLoadRules.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace live {

using store::trimBlanks;

namespace {

// The recording's own interval places the events; the log's is what the RT window assumed,
// which need not be what the oximeter recorded at.
rtmerge::Placement markersPlacement(const rtmerge::MatchResult& match) {
    // The log's interval is used only when the recording's is zero or negative.
    return {Test_Record.RT_Wait_Sec, match.offset, match.firstValid,
            g_Sample_Interval > 0 ? g_Sample_Interval : Test_Record.RT_Interval_Sec};
}

void markersRests(RtImportFrame& f, const rtmerge::Placement& placement) {
    // Slots count from 1 to 10, slot 0 staying untouched. All ten are cleared first because the
    // copying below may stop early, which would leave an earlier test's marks in the rest.
    for (std::size_t n = 1; n <= 10; ++n) {
        g_Rest_Marker_Start[n] = 0;
        g_Rest_Marker_End[n] = 0;
    }
    rtmerge::placeComments(Test_Record, placement, g_Comment_Time);
    const rtmerge::RestMarks marks = rtmerge::restMarks(Test_Record, placement);
    // The first zero start ends the list. With starts in slots 1 to 3 and 0 in slot 4, three rests
    // are copied, even if a later slot holds a value.
    for (std::size_t n = 1; n <= 10 && Test_Record.RT_Rest_Start_Sec[n] != 0; ++n) {
        g_Rest_Marker_Start[n] = marks.start[n];
        g_RT_Rest_Start_Sec[n] = marks.start[n];
        g_RT_Rest_Start_Text[n] = marks.startText[n];
        g_Rest_Marker_End[n] = marks.end[n];
        g_RT_Rest_End_Sec[n] = marks.end[n];
        g_RT_Rest_Length_Text[n] = marks.lengthText[n];
        // A rest with a blank length is itself stored, start and end included, but nothing after
        // it is.
        if (marks.lengthText[n].isEmpty()) {
            break;
        }
    }
    // Without a first rest both counts keep their values.
    if (Test_Record.RT_Rest_Start_Sec[1] != 0) {
        g_Rest_Marker_Count = marks.count;
        g_Rest_Draw_Count = marks.count;
    }
    rtmerge::markRests(g_Sample_Spo2_Marked.asWritableVector(), marks);
    const std::array<QString, 10> captions = rtmerge::restListCaptions(marks);
    for (int i = 0; i < 10; ++i) {
        // Captions and labels count from 0 while the marks count from 1.
        f.testData().Label38()[i].setCaption(captions[std::size_t(i)]);
    }
}

void markersBorg(RtImportFrame& f) {
    // Both panels start hidden and come back together once a legs text is neither blank nor "0".
    f.graph().SSPanel13->setVisible(false);
    f.graph().SSPanel14->setVisible(false);
    for (int i = 0; i < 75; ++i) {
        const rtmerge::BorgSlot chest =
            rtmerge::borgSlot(Test_Record.RT_Borg_Chest[std::size_t(i)]);
        f.testData().Text10()[i].setText(chest.text);
        g_Borg_Chest_Values[std::size_t(i)] = chest.value;
        const rtmerge::BorgSlot legs = rtmerge::borgSlot(Test_Record.RT_Borg_Legs[std::size_t(i)]);
        f.testData().Text14()[i].setText(legs.text);
        g_Borg_Leg_Values[std::size_t(i)] = legs.value;
        if (!legs.text.isEmpty() && legs.text != QStringLiteral("0")) {
            f.graph().SSPanel13->setVisible(true);
            f.graph().SSPanel14->setVisible(true);
        }
    }
}

// The stop lies at its own position, as every other event does.
void markersStop(RtImportFrame& f, const rtmerge::Placement& placement) {
    g_Walk_Start_Time = Test_Record.RT_Walk_Start_Time;
    g_RT_Walk_Start_Time = Test_Record.RT_Walk_Start_Time;
    g_Live_Sample_No = Test_Record.RT_Elapsed_Sec;
    g_Walk_Stop_Time = trimBlanks(Test_Record.RT_Stop_After_Walk_Start);
    g_RT_Stop_Remaining =
        rtmerge::stopRemaining(Test_Record.RT_Walk_Min, g_RT_Stop_After_Walk_Start);
    Test_Record.Walk_Stop_Sample = Test_Record.RT_Stop_Sec;
    // Zero seconds means no stop: the sample is set to 0 and the label stays as it was.
    if (Test_Record.RT_Stop_Sec == 0) {
        g_Walk_Stop_Sample = 0;
        return;
    }
    g_Walk_Stop_Sample = rtmerge::samplePosition(Test_Record.RT_Stop_Sec, placement);
    f.Label42()[1].setCaption(rtmerge::stopCaption(g_Walk_Stop_Time));
    // The record takes its stop text from the label, so the two agree apart from blanks at the
    // ends.
    Test_Record.Walk_Stop_Text = trimBlanks(f.Label42()[1].caption());
    f.Label42()[1].setVisible(true);
}

void markersDistance(RtImportFrame& f) {
    // The loop goes through pointers so that the trimmed text, or "0" for a blank one, lands in
    // Test_Record itself before the sum below reads it.
    for (QString* text : {&Test_Record.RT_Walk_Distance, &Test_Record.RT_Walk_Remainder}) {
        *text = trimBlanks(*text);
        if (text->isEmpty()) {
            *text = QStringLiteral("0");
        }
    }
    f.Label46()[14].setCaption(Test_Record.RT_Walk_Remainder);
    // The run counted its laps on the clinic's course: the merged test keeps that length, which
    // its save and its lap table read from the captions.
    if (!store::trimBlanks(g_Lap_Length).isEmpty()) {
        const QString course = settings::lapLengthCaption(g_Lap_Length);
        for (int i = 0; i < 30; ++i) {
            f.Label76()[i].setCaption(course);
        }
    }
    // With no sum to show, the distance box keeps its text.
    if (const std::optional<QString> sum =
            rtmerge::distanceSum(Test_Record.RT_Walk_Distance, Test_Record.RT_Walk_Remainder)) {
        f.testData().Text9()[3].setText(*sum);
    }
}

}  // namespace

// The placement is worked out once, after the capture has replaced Test_Record, and handed to both
// the rests and the stop.
void RtImportPanel::placeEvents(const rtmerge::MatchResult& match) {
    g_Window_First = Test_Record.RT_Wait_Sec;
    const rtmerge::Placement placement = markersPlacement(match);
    markersRests(f, placement);
    markersBorg(f);
    markersStop(f, placement);
    markersDistance(f);
}

}  // namespace live
