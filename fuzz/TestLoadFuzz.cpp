// libFuzzer target of what the opening of a test makes of its decoded record: the check that it
// can be a test's, the Borg tables (the older layout's conversion, the unrated marks, the box
// texts), the rest-marker indexes into the loaded series and the restore of the test state, for
// every restore selector.
#include "FuzzTarget.h"
#include "analysis/BorgPhases.h"
#include "store/BorgLayout.h"
#include "store/BorgUnrated.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestLoad.h"
#include "store/TestRecord.h"
#include "store/TestRecordCheck.h"

namespace {

void fuzzBorg(store::Test_Record r) {
    if (store::isOlderBorgLayout(r)) {
        store::convertOlderBorgLayout(r);
        fuzzRequire(!store::isOlderBorgLayout(r));
    }
    for (const store::BorgTable* table : {&r.Borg_Chest, &r.Borg_Legs}) {
        store::BorgTable copy = *table;
        store::BorgUnratedSlots unrated{};
        for (int slot = 0; slot < 75; ++slot) {
            analysis::storedBorgBoxText(copy, slot);
            unrated[std::size_t(slot)] = store::unratedBorg(copy, slot);
        }
        // Marks written back from what was read read the same.
        store::markUnratedBorg(copy, unrated);
        for (int slot = 0; slot < 75; ++slot) {
            fuzzRequire(store::unratedBorg(copy, slot) == unrated[std::size_t(slot)]);
        }
    }
}

void fuzzRestore(const store::Test_Record& r, int samples, int graphKind) {
    g_Sample_Count = samples;
    g_Sample_Spo2_Marked.assign(std::size_t(samples) + 1, 0);
    g_Graph_Kind = graphKind;
    g_Rec_Start_Date = r.Test_Date;
    const store::TestRestore restore = store::restoreTestState(r);
    fuzzRequire(restore.reached >= store::TestRestore::LapLength &&
                restore.reached <= store::TestRestore::Complete);
    if (restore.reached >= store::TestRestore::GraphSettings) {
        fuzzRequire(restore.graphSource >= 0 && restore.graphSource <= 3);
    }
    for (std::size_t j = 0; j < g_Sample_Spo2_Marked.size(); ++j) {
        fuzzRequire(g_Sample_Spo2_Marked[j] == 0 || g_Sample_Spo2_Marked[j] == 355);
    }
    store::restorePastAndRecovery(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first bytes choose the restore selector and the length of the loaded series.
    const int graphKind = data[0] % 6;
    const int samples = 11 + data[1] * 8;
    const store::Test_Record r = store::decodeTestRecord(fuzzBytes(data + 2, size - 2));
    store::canBeMeasuredTest(r);
    fuzzBorg(r);
    fuzzRestore(r, samples, graphKind);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    store::Test_Record r;
    r.Patient_Name = QStringLiteral("山田　太郎");
    r.Test_Date = QStringLiteral("2026/03/04");
    r.Start_Time = QStringLiteral("09:30:00");
    r.End_Time = QStringLiteral("09:42:00");
    r.Interval_Sec = 1;
    r.Sample_Count = 720;
    r.Lap_Length = QStringLiteral("30");
    r.Rest_Marker_Count = 2;
    r.Rest_Marker_Start[1] = 200;
    r.Rest_Marker_End[1] = 230;
    r.Rest_Marker_Start[2] = 400;
    r.Rest_Marker_End[2] = 420;
    r.Mark_Samples[1] = 250;
    r.Walk_Graph_Source = 2;
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    r.Past_Test_State = 1;
    r.Past_File_Key = 20260201093000.0;
    r.Past_File_Name = QStringLiteral("山田　太郎");
    r.Borg_Chest[0] = 0.5;
    r.Borg_Chest[30] = 3;
    r.Borg_Legs[30] = 2;
    store::BorgUnratedSlots unrated{};
    unrated[1] = true;
    store::markUnratedBorg(r.Borg_Chest, unrated);
    store::markBorgSlotLayout(r);
    store::Test_Record older;
    for (int e = 0; e < 13; ++e) {
        older.Borg_Chest_Old[std::size_t(e)] = e % 5;
    }
    const QByteArray whole = store::encodeTestRecord(r);
    return {QByteArrayLiteral("\x00\x5a") + whole, QByteArrayLiteral("\x02\x5a") + whole,
            QByteArrayLiteral("\x03\x01") + whole.left(1400),
            QByteArrayLiteral("\x00\x10") + store::encodeTestRecord(older)};
}
