/*
 * Stores a finished live measurement by collecting it from the sample arrays, the date and time
 * labels and the test data fields. Blu_Data_PUT settles the start, end and span first, builds the
 * samples from them, then fills the record through liveFields and setLiveTimes and writes both
 * files. The g_Rec_ texts and g_Window_Samples carry the state between these steps, and
 * g_Window_Samples changes from seconds to samples on the way. liveSaveRefresh runs after the
 * write whether or not it succeeded.
 */
#include "common/HistoryGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/LiveSave.h"
#include "live/TestDataFields.h"
#include "patients/PatientGlobals.h"
#include "platform/Clock.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/RoundHalfEven.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"
namespace {

using shell::skipOnFailure;
using store::formatDateText;
using store::formatTimeText;
using store::trimBlanks;

// The caption that marks the window as holding a live measurement. Blu_Data_PUT saves under no
// other, and the blanks inside the brackets count in the comparison.
const QString kLiveCaption = QStringLiteral("〔 Blu_ File 〕");

// The window's fields as the record takes them.
store::ShownTestFields liveFields(live::LiveFrame& f) {
    // Reads the screen as it stands at the call, so whatever a save writes into these fields, such
    // as the lap distance, must be there beforehand.
    store::ShownTestFields out;
    out.patientId = f.testData().Text2()[0].text();
    out.orderNo = f.testData().Text2()[6].text();
    out.department = f.testData().Combo1()->text();
    out.doctor = f.testData().Combo4()->text();
    out.therapist = f.testData().Combo10()->text();
    out.weight = f.testData().Text2()[8].text();
    out.height = f.testData().Text2()[7].text();
    out.deviceModel = f.testData().Label14()->caption();
    out.deviceSerial = f.testData().Text2()[5].text();
    out.birthYear = f.testData().Text2()[2].text();
    out.birthMonth = f.testData().Text2()[3].text();
    out.birthDay = f.testData().Text2()[4].text();
    out.age = f.testData().Text8()->text();
    out.fvc = f.testData().Text9()[0].text();
    out.fev1 = f.testData().Text9()[1].text();
    out.pctFev1 = f.testData().Text9()[2].text();
    out.mrcScale = f.testData().Combo12()[0].text();
    out.goldStage = f.testData().Combo12()[1].text();
    out.smokingPerDay = f.testData().Combo11()[0].text();
    out.smokingYears = f.testData().Combo11()[1].text();
    out.walkDistance = f.testData().Text9()[3].text();
    for (int i = 0; i < 10; ++i) {
        out.breaks[std::size_t(i)] = f.testData().Label38()[i].caption();
    }
    for (int i = 0; i < 30; ++i) {
        out.lapTimes[std::size_t(i)] = f.testData().Combo13()[i].text();
    }
    out.diagnosis = f.testData().Combo15()->text();
    out.o2Flow = f.testData().Text11()[1].text();
    for (int i = 0; i < 6; ++i) {
        out.bloodPressure[std::size_t(i)] = f.testData().Text12()[i].text();
    }
    out.walkStopText = f.Label42()[1].caption();
    for (int k = 1; k <= 20; ++k) {
        // The item boxes lie on both sides of the blood gas boxes 10 to 12: k = 1 to 4 reads boxes
        // 6 to 9, and k = 5 to 20 reads 13 to 28. Boxes 0 to 5 are the blood pressures above.
        out.items[std::size_t(k - 1)] = f.testData().Text12()[k <= 4 ? k + 5 : k + 8].text();
    }
    out.bloodGas = {f.testData().Text12()[10].text(), f.testData().Text12()[11].text(),
                    f.testData().Text12()[12].text()};
    // A minute without a rating stays empty on the screen, out of the Borg results.
    for (int i = 0; i < 75; ++i) {
        out.borgChest[std::size_t(i)] = f.testData().Text10()[i].text();
        out.borgLegs[std::size_t(i)] = f.testData().Text14()[i].text();
    }
    out.distanceLapComment = f.testData().Text3()[4].text();
    out.recoveryComment = f.testData().Text3()[6].text();
    out.targetHrComment = f.testData().Text3()[7].text();
    return out;
}

// The dates, times, duration and sample count of the record, in the record's order.
void setLiveTimes(live::LiveFrame& f, live::LivePanel& live, store::Test_Record& r) {
    r.Reception_Date = formatDateText(trimBlanks(f.testData().Label24()[0].caption()));
    g_Rec_Start_Date = formatDateText(trimBlanks(live.Label30[5].caption()));
    r.Test_Date = g_Rec_Start_Date;
    g_Rec_End_Date = formatDateText(trimBlanks(live.Label30[7].caption()));
    r.End_Date = g_Rec_End_Date;
    // A changed start time makes the labels win over the time taken from the first sample. The
    // flag is used up here, so Blu_Data_PUT has to read it for the generated start before calling
    // this.
    if (g_Start_Time_Changed != 0) {
        g_Rec_Start_Time = formatTimeText(trimBlanks(live.Label30[6].caption()));
        g_Rec_End_Time = formatTimeText(trimBlanks(live.Label30[8].caption()));
        g_Start_Time_Changed = 0;
    }
    r.Start_Time = g_Rec_Start_Time;
    r.End_Time = g_Rec_End_Time;
    // Takes no arguments, so the start and end texts must be in their globals by now.
    store::timeCalculation();
    // From seconds to samples: 360 at an interval of 2 gives 180, and 361 gives 180.5, which
    // rounds to the even 180. An interval of 0 skips the division and leaves the value as it is.
    if (g_Comm_Interval_Sec != 0) {
        g_Window_Samples = store::roundHalfEven(double(g_Window_Samples) / g_Comm_Interval_Sec);
    }
    const int testSeconds = g_Protocol_Total_Min * 60;
    // Only values within the signed 16-bit range are taken over: 546 minutes make 32760 and fit,
    // 547 make 32820 and leave the field as it was.
    if (testSeconds >= -32768 && testSeconds <= 32767) {
        r.Saved_Window_Samples = testSeconds;
    }
    r.Measure_Time = g_Rec_Length_Text;
    r.Sample_Count = g_Window_Samples;
    g_Sample_Count = g_Window_Samples;
}

}  // namespace

namespace live {

// Saves the finished live measurement as a new test: the samples as a .KDF, the patient, the
// test data and the state of the measurement as record 1 of a .KPF of the same base name, both
// written together; then the history list and the graph state follow the new test. The result
// is the writer's own: whether the pair is on disk.
bool LivePanel::Blu_Data_PUT() {
    f.window().setMousePointer(platform::Form::Hourglass);
    // The rest and lap timers stop before the caption check, so they are stopped even when nothing
    // is saved.
    if (Timer13->enabled()) {
        Timer13->setEnabled(false);
    }
    if (Timer15->enabled() || Timer16->enabled()) {
        Timer15->setEnabled(false);
        Timer16->setEnabled(false);
    }
    if (trimBlanks(f.Label23()[5].caption()) != kLiveCaption) {
        // This early way out restores the pointer itself; after a save, liveSaveRefresh does it.
        g_Saved_As_New = 0;
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return false;
    }
    // Mode 1 makes the refresh after the save select row 1 of the history list.
    g_List_Reselect_Mode = 1;
    // The first sample's own time is preferred; the label serves only when no sample was taken.
    g_Rec_Start_Time = !g_Sample_Time.empty() ? formatTimeText(trimBlanks(g_Sample_Time[0]))
                                              : formatTimeText(trimBlanks(Label30[6].caption()));
    g_Rec_Start_Date = formatDateText(trimBlanks(Label30[5].caption()));
    g_Rec_End_Time = formatTimeText(trimBlanks(Label30[8].caption()));
    g_Rec_End_Date = formatDateText(trimBlanks(Label30[7].caption()));
    const QString patientName = f.testData().Text2()[1].text();
    const live::LiveFileName names =
        live::freeLiveFileName(g_Data_Folder, patientName, platform::clock().now());
    g_Saved_As_New = 1;

    // Without any start time the end time stands in, so the span still has two times to work with.
    if (trimBlanks(g_Rec_Start_Time).isEmpty()) {
        g_Rec_Start_Time = g_Rec_End_Time;
    }
    const int span =
        live::liveSpanSeconds(g_Rec_Start_Date, g_Rec_Start_Time, g_Rec_End_Date, g_Rec_End_Time);
    const int lastIndex = live::liveLastIndex(span, g_Comm_Interval_Sec);
    // Stays empty unless the start time was changed, so the sample builder can tell a given start
    // from none.
    std::optional<int> generatedStart;
    if (g_Start_Time_Changed != 0) {
        generatedStart = platform::dora::Time2Num(formatTimeText(trimBlanks(Label30[6].caption())));
    }
    const std::vector<store::Sample_Record> samples = live::liveSampleRecords(
        {g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector(), g_Sample_Time.asVector()}, lastIndex,
        g_Comm_Interval_Sec, generatedStart);
    // Still in seconds here; setLiveTimes divides it by the interval.
    g_Window_Samples = span;

    // Timed laps give the walking distance the record and the reports keep.
    skipOnFailure([&] {
        // Has to run before liveFields, which reads the distance back from the same box. Without a
        // result from the laps the box keeps its text.
        std::array<QString, 30> laps;
        for (int i = 0; i < 30; ++i) {
            laps[std::size_t(i)] = f.testData().Combo13()[i].text();
        }
        if (const std::optional<QString> distance = live::liveWalkDistance(
                f.testData().Text9()[3].text(), laps, g_Lap_Length, g_Walk_Remainder)) {
            f.testData().Text9()[3].setText(*distance);
        }
    });
    store::Test_Record record;
    live::LiveRecordTexts texts;
    texts.patientName = patientName;
    texts.fileKey = names.key;
    // If the comment cannot be read, the text stays empty and the save goes on.
    skipOnFailure([&] { texts.comment = liveCommentText(); });
    live::setLiveRecordFields(record, liveFields(f), texts);
    setLiveTimes(f, *this, record);

    const bool written = store::writeTestPair(
        store::sampleFilePath(g_Data_Folder, names.baseName), store::encodeSampleFile(samples),
        store::recordFilePath(g_Data_Folder, names.baseName), store::encodeTestRecord(record));
    ::Test_Record = record;
    // The refresh is told the outcome, because several of its steps need the pair on disk.
    liveSaveRefresh(names.baseName, written);
    return written;
}

}  // namespace live
