#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTest>

#include "EventWait.h"
#include "Frames.h"
#include "LiveTestSupport.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "platform/Timer.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

using livetest::Dialogs;
using livetest::liveParams;
using livetest::writeParams;

namespace {

struct Sent {
    int spo2;
    int pulse;
    QString time;
    // The live sample count once the program had taken it.
    int sampleNo = 0;
};

// A whole live walk test on the virtual clock: the simulated oximeter plays one Continua frame
// a second on a pseudo-terminal mapped as COM3, and the program reads it through its serial
// port. Each frame is sent on the virtual second and taken by the program before time moves
// on, so the stream is exactly one sample a second.
class LiveWalkEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        serialtest::mapPorts({{3, device.devicePath()}});
        store::Param_Record p = liveParams("1", "1", "1");
        p.Borg_Chest_Mode = 0;
        p.Borg_Input_Minutes.fill(1);
        writeParams(p);
        livetest::idleLinkOnCom3();
        // The window is made without its loading, which starts the stamps of the samples.
        const int now = platform::clock().secondsOfDay();
        g_Rx_Time = live::stampText(now);
        live::programSampleClock().reset(now);
        g_Data_Folder = testsupport::programFolder() + QStringLiteral("/data/");
        QDir().mkpath(g_Data_Folder);
        livetest::showLiveScreen(form);

        QObject::connect(form.reception().PDQComm2, &platform::PDQComm::OnComm,
                         [this] { ++handled; });
        QObject::connect(&player, &platform::Timer::Tick, [this] { playOne(); });
        player.setEnabled(true);
    }

    // One frame of the stream, while the program listens; kept once the program has taken it.
    void playOne() {
        if (!device.isOpen() || !listening()) {
            return;
        }
        const int k = frames++;
        const auto [spo2, pulse] =
            shape ? shape(g_Live_Sample_No) : std::pair{93 + k % 6, 64 + k % 23};
        const Sent sample{spo2, pulse,
                          platform::clock().timeOfDay().toString(QStringLiteral("hh:mm:ss"))};
        const int before = handled;
        if (!oximeter.send(oxisim::continuaValue(sample.spo2, sample.pulse))) {
            return;
        }
        if (testsupport::waitUntil([&] { return handled > before; }, 2000)) {
            taken.append(sample);
            taken.last().sampleNo = g_Live_Sample_No;
        }
    }

    // Runs the clock on, playing the operator: the walk start when it is asked for, a Borg
    // value "2" at every prompt; until `done` or the limit.
    void runUntil(const std::function<bool()>& done, int seconds) {
        for (int tenth = 0; tenth < seconds * 10 && !done(); ++tenth) {
            clock.advance(100);
            if (form.live().SSCommand2->caption() == QStringLiteral("歩行開始")) {
                ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
            }
            if (form.live().Timer12->enabled() && form.live().Label70[20].enabled()) {
                ++borgPrompts;
                ASSERT_TRUE(testsupport::click(form.live().Label70[20]));
            }
            if (!form.graph().VSDraw1->displayList().empty() &&
                !form.graph().VSDraw2->displayList().empty()) {
                graphsDrawn = true;
            }
        }
    }

    // The start through the button; once the connection check has seen steady data the
    // measurement starts (by itself, or by the button when it is left to the operator).
    void startMeasuring() {
        ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
        const auto caption = [this] { return form.live().SSCommand2->caption(); };
        runUntil(
            [&] {
                return caption() == QStringLiteral("測定中") ||
                       (caption() == QStringLiteral("測定開始") && !form.Label50[46].visible());
            },
            120);
        if (caption() == QStringLiteral("測定開始")) {
            ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
        }
        ASSERT_EQ(caption(), QStringLiteral("測定中"));
    }

    bool listening() {
        return form.live().Live_End_Running != 1 && form.reception().PDQComm2->portOpen() &&
               form.reception().PDQComm2->rThreshold() != 0;
    }

    // The frames of the measurement: the live series starts again at the measurement start.
    qsizetype measuredFrom() const {
        for (qsizetype i = taken.size() - 1; i >= 0; --i) {
            if (taken[i].sampleNo == 1) {
                return i;
            }
        }
        return taken.size();
    }

    // The saved pair of the test.
    void readSavedTest(store::SampleFileContent& samples, store::Test_Record& record) {
        const QStringList kpf = QDir(g_Data_Folder).entryList({QStringLiteral("*.KPF")});
        ASSERT_EQ(kpf.size(), 1);
        const QString base = g_Data_Folder + kpf[0].chopped(4);
        samples = store::readSampleFile(base + QStringLiteral(".KDF"));
        ASSERT_TRUE(store::readTestRecordFile(base + QStringLiteral(".KPF"), record));
    }

    // The samples of the file from the measurement start are the frames taken, in order.
    void expectSamplesAsSent(const store::SampleFileContent& samples, int count) {
        ASSERT_GE(int(samples.samples.size()), count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const Sent& sent = taken[measuredFrom() + i];
            EXPECT_EQ(samples.samples[i].Spo2, sent.spo2);
            EXPECT_EQ(samples.samples[i].Pulse, sent.pulse);
            EXPECT_EQ(samples.samples[i].Time, sent.time);
            EXPECT_EQ(samples.samples[i].Last_Index, samples.lastIndex);
        }
    }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair device;
    oxisim::Oximeter oximeter{device};
    Form2& form = serialtest::mainWindow();
    Dialogs dialogs;
    platform::Timer player{nullptr, 1000, false};
    // The values of the frame sent while the program holds the given number of samples.
    std::function<std::pair<int, int>(int)> shape;
    int handled = 0;
    int frames = 0;
    QList<Sent> taken;
    int borgPrompts = 0;
    bool graphsDrawn = false;
};

TEST_F(LiveWalkEndToEnd, AWalkTestRunsEndsBySelfAndIsSavedAsSent) {
    startMeasuring();
    EXPECT_EQ(g_Run_Mode, 1);
    EXPECT_EQ(g_Test_Samples, 180);

    runUntil([&] { return form.live().SSCommand2->caption() == QStringLiteral("開 始"); }, 400);
    ASSERT_EQ(dialogs.count(QStringLiteral("MS_Form3")), 1);
    EXPECT_EQ(dialogs.shown.last().text,
              QStringLiteral("歩行テストグラフ作成 完了。 　測定を終了しました。 "));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_TRUE(graphsDrawn);
    EXPECT_GE(borgPrompts, 3) << "one Borg prompt a minute";

    store::SampleFileContent samples;
    store::Test_Record record;
    readSavedTest(samples, record);
    const int measured = int(taken.size() - measuredFrom());
    EXPECT_GE(measured, 182);
    expectSamplesAsSent(samples, measured);
    // The closing chimes and the last Borg prompt take their seconds before the save; the test
    // ends with the last frame received all the same.
    EXPECT_EQ(samples.lastIndex + 1, measured);
    EXPECT_EQ(int(samples.samples.size()), measured);
    EXPECT_EQ(record.Pre_Rest_Minutes.trimmed(), QStringLiteral("1"));
    EXPECT_EQ(record.Walk_Minutes.trimmed(), QStringLiteral("1"));
    EXPECT_EQ(record.Post_Rest_Minutes.trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(record.Walk_Start_Clock.trimmed().isEmpty());
    EXPECT_EQ(record.Borg_Chest[25], 2.0) << "the first walk minute";
}

// The oximeter is unplugged (its pseudo-terminal closed) after 100 samples and a minute passes:
// the watchdog tells the operator that the link is silent and sounds its alarm, nothing is
// stored for the silent seconds, and the test the operator then saves ends with the last frame.
TEST_F(LiveWalkEndToEnd, AnUnpluggedOximeterIsToldAndNothingIsMadeUp) {
    startMeasuring();
    runUntil([&] { return g_Run_Mode == 3 && taken.size() - measuredFrom() >= 100; }, 200);
    ASSERT_EQ(g_Run_Mode, 3);
    const int received = int(taken.size() - measuredFrom());
    const int stored = g_Live_Sample_No;
    device.closeMaster();
    int toldAfterTenths = -1;
    int tenthsTold = 0;
    for (int tenth = 0; tenth < 600; ++tenth) {
        clock.advance(100);
        const bool told = form.Label50[1].caption() == QStringLiteral("<<<　 再接続  >>>") &&
                          form.live().Label34[0].caption() == QStringLiteral("---") &&
                          form.live().Label41[0].caption() == QStringLiteral("---");
        if (told && toldAfterTenths < 0) {
            toldAfterTenths = tenth;
        }
        tenthsTold += told ? 1 : 0;
    }
    // The watchdog counts 2 every 500 ms up to twice the wait setting (60 s).
    ASSERT_GE(toldAfterTenths, 0) << "the operator is told";
    EXPECT_LE(toldAfterTenths, 320);
    EXPECT_GE(tenthsTold, 20) << "the read-outs stay \"---\" through their phases";
    EXPECT_EQ(g_Live_Sample_No, stored) << "no sample for the silent minute";

    dialogs.endAnswers = {1, 1};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialogs.count(QStringLiteral("MS_Form3")) == 1; }, 5000));
    EXPECT_EQ(dialogs.shown.last().text,
              QStringLiteral("歩行テストグラフ作成 完了。 　測定を終了しました。 "));

    store::SampleFileContent samples;
    store::Test_Record record;
    readSavedTest(samples, record);
    ASSERT_EQ(int(samples.samples.size()), received) << "ends with the last frame received";
    expectSamplesAsSent(samples, received);
}

// The oximeter sends a frame every second through an automatic end: the remainder question,
// answered only after more than the watchdog's wait, and the save that follows. The program
// holds the frames back meanwhile; nothing of it is a lost link.
TEST_F(LiveWalkEndToEnd, AnAutomaticEndOnASteadyLinkShowsNoLostLink) {
    store::Param_Record p = liveParams("1", "1", "1");
    p.Borg_Chest_Mode = 0;
    p.Borg_Input_Minutes.fill(1);
    p.Lap_Timing_Off = 0;
    p.Lap_Length = QStringLiteral("30");
    // A silent link is told after 7 s: 2 counts each 500 ms, up to twice the wait.
    p.Rx_Error_Wait_Sec = 14;
    writeParams(p);
    // The oximeter goes on sending while the program holds its frames back; the end runs inside
    // a tick of the fixture's player, so a timer of its own plays these.
    int framesHeld = 0;
    platform::Timer holdPlayer(nullptr, 1000, false);
    QObject::connect(&holdPlayer, &platform::Timer::Tick, [&] {
        if (device.isOpen() && !listening() && oximeter.send(oxisim::continuaValue(95, 70))) {
            ++framesHeld;
        }
    });
    holdPlayer.setEnabled(true);

    // Each moment the read-outs or the reconnect line told a lost link, by the status line's
    // caption at that moment.
    QStringList told;
    bool watching = false;
    platform::Timer watcher(nullptr, 100, false);
    QObject::connect(&watcher, &platform::Timer::Tick, [&] {
        if (!watching) {
            return;
        }
        const bool lost = form.live().Label34[0].caption() == QStringLiteral("---") ||
                          form.live().Label41[0].caption() == QStringLiteral("---") ||
                          form.Label50[1].caption().contains(QStringLiteral("再接続"));
        if (lost) {
            told.append(form.Label50[46].visible() ? form.Label50[46].caption()
                                                   : QStringLiteral("measuring"));
        }
    });
    watcher.setEnabled(true);

    int framesWhileAsked = 0;
    dialogs.remainder = QStringLiteral("10");
    dialogs.whileRemainderShown = [&] {
        const int before = framesHeld;
        for (int tenth = 0; tenth < 120; ++tenth) {
            clock.advance(100);
        }
        framesWhileAsked = framesHeld - before;
    };
    dialogs.whileNoticeShown = [&] { watching = false; };

    startMeasuring();
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return form.live().Label34[0].caption().toInt() > 0; }, 5000))
        << "the first record is shown";
    watching = true;
    runUntil([&] { return form.live().SSCommand2->caption() == QStringLiteral("開 始"); }, 400);

    ASSERT_EQ(dialogs.count(QStringLiteral("Form6")), 1) << "the remainder was asked";
    EXPECT_GE(framesWhileAsked, 11) << "a frame a second while the question waited 12 s";
    ASSERT_EQ(dialogs.count(QStringLiteral("MS_Form3")), 1);
    EXPECT_EQ(dialogs.shown.last().text,
              QStringLiteral("歩行テストグラフ作成 完了。 　測定を終了しました。 "));
    EXPECT_TRUE(told.isEmpty()) << told.size() << " tenths, first at \""
                                << told.value(0).toStdString() << "\"";
}

}  // namespace

namespace {

// The extremes of the samples from..to of the measurement as they were sent, with the position
// of each first one in that range (1 for `from`).
struct LiveSentExtremes {
    int spo2Max = 0, spo2Min = 100, pulseMax = 0, pulseMin = 330;
    int spo2MaxAt = 0, spo2MinAt = 0, pulseMaxAt = 0;
};

}  // namespace

// The walk column follows the measurement; once it is saved, the analysis of the stored test
// shows the same extremes.
TEST_F(LiveWalkEndToEnd, TheWalkColumnFillsLiveAndTheSavedTestGivesTheSame) {
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Tail_Shortfall = 0;
    g_Span_Samples = 0;
    // Each frame by the live sample it became: the program holds sampleNo samples once it
    // has taken it.
    const auto sent = [this](int from, int to) {
        LiveSentExtremes e;
        for (qsizetype t = measuredFrom(); t < taken.size(); ++t) {
            const Sent& s = taken[t];
            const int i = s.sampleNo - 1;
            if (i < from || i > to) {
                continue;
            }
            if (s.spo2 > e.spo2Max) {
                e.spo2Max = s.spo2;
                e.spo2MaxAt = i - from + 1;
            }
            e.pulseMin = std::min(e.pulseMin, s.pulse);
            if (s.spo2 < e.spo2Min) {
                e.spo2Min = s.spo2;
                e.spo2MinAt = i - from + 1;
            }
            if (s.pulse > e.pulseMax) {
                e.pulseMax = s.pulse;
                e.pulseMaxAt = i - from + 1;
            }
        }
        return e;
    };
    const auto phaseTime = [](int seconds) {
        return QStringLiteral("( %1:%2 )")
            .arg(seconds / 60, 2, 10, QChar(u'0'))
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    };

    startMeasuring();
    // From the measurement start: rest 97/70 with a peak, a walk at 93/100 that dips, a recovery at
    // 96/75.
    shape = [](int n) {
        if (n <= 60) {
            return n == 30 ? std::pair{99, 62} : std::pair{97, 70};
        }
        if (n <= 120) {
            return n == 75 ? std::pair{88, 125} : std::pair{93 + n % 2, 100};
        }
        return std::pair{96, 75};
    };
    runUntil([&] { return g_Live_Sample_No >= 95; }, 200);
    ASSERT_GE(g_Live_Sample_No, 95);
    // The rest ends where the operator started the walk: the analysis window starts one
    // rest before it.
    const int f = g_Window_First;
    const LiveSentExtremes midWalk = sent(f + 61, f + g_Live_Sample_No - 1);
    EXPECT_EQ(midWalk.spo2Min, 88) << "the dip was sent";
    EXPECT_EQ(form.Label17[5].caption(), QString::number(midWalk.spo2Min));
    EXPECT_EQ(form.Label17[8].caption(), phaseTime(midWalk.spo2MinAt));
    EXPECT_EQ(form.Label17[9].caption(), QString::number(midWalk.pulseMax));
    EXPECT_EQ(form.Label17[0].caption(), QString::number(sent(f, f + 60).spo2Max));
    EXPECT_EQ(form.Label17[25].caption(), QStringLiteral("---")) << "no recovery yet";

    runUntil([&] { return g_Live_Sample_No >= f + 125; }, 100);
    const LiveSentExtremes walk = sent(f + 61, f + 120);
    const LiveSentExtremes rest = sent(f, f + 60);
    const QStringList walkCells{QString::number(walk.spo2Max), QString::number(walk.spo2Min),
                                QString::number(walk.pulseMax), QString::number(walk.pulseMin),
                                phaseTime(walk.spo2MinAt)};
    const auto shownWalk = [this] {
        return QStringList{form.Label17[4].caption(), form.Label17[5].caption(),
                           form.Label17[9].caption(), form.Label17[14].caption(),
                           form.Label17[8].caption()};
    };
    EXPECT_EQ(shownWalk(), walkCells) << "the live pass after the walk";

    runUntil([&] { return form.live().SSCommand2->caption() == QStringLiteral("開 始"); }, 400);
    ASSERT_EQ(dialogs.count(QStringLiteral("MS_Form3")), 1) << "saved";
    EXPECT_EQ(shownWalk(), walkCells) << "the analysis of the saved test";
    EXPECT_EQ(form.Label17[0].caption(), QString::number(rest.spo2Max));
    EXPECT_EQ(form.Label17[2].caption(), phaseTime(61 - rest.spo2MaxAt));
}

// A test the operator ended and saved, then the main window closed by its frame and made anew
// for the next test: its activation spreads the Borg scale row out, each value at a place of
// its own where the clinician presses it.
TEST_F(LiveWalkEndToEnd, AMainWindowMadeAnewAfterAnEndedTestSpreadsItsBorgScale) {
    startMeasuring();
    runUntil([] { return g_Live_Sample_No >= 30; }, 100);
    dialogs.endAnswers = {1, 1};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialogs.count(QStringLiteral("MS_Form3")) == 1; }, 5000));
    player.setEnabled(false);
    form.close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Forms::Form2_Loaded(); }, 5000));

    Form2& again = serialtest::mainWindow();
    livetest::showLiveScreen(again);
    QSet<int> places;
    for (int i = 12; i <= 23; ++i) {
        places.insert(again.live().Label70[i].x());
    }
    EXPECT_EQ(places.size(), 12);
}
