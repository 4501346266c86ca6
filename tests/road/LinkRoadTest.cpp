#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <memory>

#include "ClinicParameters.h"
#include "Frames.h"
#include "LivePatientChoice.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "TestFolder.h"
#include "device/BorgPickMode.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form9.h"
#include "platform/CredentialStore.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "settings/Form10.h"
#include "shell/Form11.h"
#include "store/BorgUnrated.h"
#include "store/SampleFile.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

// Named: the test files of a folder are compiled together, each with its own names.
namespace linkroad {

constexpr int kNavigatorRegister = 0;
constexpr int kNavigatorOximeter = 5;
constexpr int kNavigatorParameters = 10;
constexpr int kNavigatorLive = 14;
constexpr int kNavigatorMenuPages = 15;
constexpr int kPageOneDownload = 3;
constexpr int kRegister = 0;
constexpr int kCloseRegistration = 4;
constexpr int kByHandTab = 1;
constexpr int kTextLinesForm = 1;
constexpr int kOximeterSave = 1;
constexpr int kCloseDownload = 1;
// The Borg cells of walk minutes 1 and 2, which a fresh folder prompts as it prompts every walk
// minute.
constexpr int kWalkMinuteOneCell = 25;
constexpr int kWalkMinuteTwoCell = 26;
// Real time a road may take.
constexpr int kRoadMs = 240000;
const QString kReconnect = QStringLiteral("<<<　 再接続  >>>");
const QString kEndQuestion = QStringLiteral("歩行テストを [ 終 了 ] します。");
constexpr int kLapButton = 1;
// Program time between two lap presses, above the button's 5-second lock.
constexpr qint64 kLapMs = 12000;

struct Frame {
    int spo2;
    int pulse;
};

// The simulated oximeter on the path that ComPorts.ini names: a frame in the middle of each
// second of the program's clock while the program listens, Continua frames or the maker's text
// lines once the clinician has chosen them. It can be unplugged (the device side closed
// and the path gone) and plugged in again on the same path.
class Oximeter {
public:
    explicit Oximeter(platform::VirtualClock& clock) : m_clock(clock) {
        testsupport::writeProgramFile("ComPorts.ini", ("COM3=" + path() + "\n").toUtf8());
        plugIn();
        QObject::connect(&m_timer, &platform::Timer::Tick, [this] { tick(); });
    }

    static QString path() { return testsupport::pathInProgramFolder(QStringLiteral("oximeter")); }

    // The frames start on the half second, so that each falls clearly inside its second.
    void startOnTheHalfSecond() {
        m_clock.advance(1500 - m_clock.now().time().msec() % 1000);
        m_timer.setEnabled(true);
    }

    void unplug() {
        m_link->closeMaster();
        QFile::remove(path());
    }
    void plugIn() {
        m_link = std::make_unique<oxisim::PtyPair>();
        m_stream = std::make_unique<oxisim::Oximeter>(*m_link);
        QFile::remove(path());
        ASSERT_TRUE(QFile::link(m_link->devicePath(), path()));
    }
    oxisim::PtyPair& link() { return *m_link; }
    // A frame sent waits for the program's open port to read it, for at most a real second.
    bool frameUnread() {
        const bool unread = m_link->isOpen() && Forms::Form2_Loaded() &&
                            Forms::Form2().reception().PDQComm2->portOpen() &&
                            m_link->waitingAtProgram() > 0;
        if (!unread) {
            m_heldSince.invalidate();
            return false;
        }
        if (!m_heldSince.isValid()) {
            m_heldSince.start();
        }
        return !m_heldSince.hasExpired(1000);
    }
    void stop() { m_timer.setEnabled(false); }

    // The frames sent, by the clock's second ("hh:mm:ss").
    QMap<QString, Frame> sent;
    bool textLines = false;

private:
    void tick() {
        if (!Forms::Form2_Loaded() || !m_link->isOpen()) {
            return;
        }
        const platform::PDQComm& port = *Forms::Form2().reception().PDQComm2;
        if (!port.portOpen() || port.rThreshold() == 0) {
            return;
        }
        const Frame f{93 + m_count % 6, 70 + m_count % 29};
        if (m_stream->send(textLines ? oxisim::noninLine(f.spo2, f.pulse)
                                     : oxisim::continuaValue(f.spo2, f.pulse))) {
            sent.insert(m_clock.now().time().toString(QStringLiteral("hh:mm:ss")), f);
            ++m_count;
        }
    }

    platform::VirtualClock& m_clock;
    std::unique_ptr<oxisim::PtyPair> m_link;
    std::unique_ptr<oxisim::Oximeter> m_stream;
    platform::Timer m_timer{nullptr, 1000, false};
    int m_count = 0;
    QElapsedTimer m_heldSince;
};

// What the live screen showed of a lost link while frames came: every quarter second of the
// program's clock, the reconnect line and the "---" read-outs.
class LinkWatch {
public:
    LinkWatch() {
        QObject::connect(&m_timer, &platform::Timer::Tick, [this] {
            if (!Forms::Form2_Loaded() || !Forms::Form2().isVisible()) {
                return;
            }
            Form2& f = Forms::Form2();
            // Before the start the read-out stands at "---" with nothing to report.
            if (f.live().SSCommand2->caption() == QStringLiteral("開 始")) {
                return;
            }
            if (f.Label50[1].caption() == kReconnect || f.live().Label34[0].caption() == "---") {
                alarms << platform::clock().now().time().toString(QStringLiteral("hh:mm:ss.zzz")) +
                              u' ' + f.live().SSCommand2->caption() + u' ' +
                              f.Label50[1].caption() + u' ' + f.live().Label34[0].caption();
            }
        });
        m_timer.setEnabled(true);
    }
    QStringList alarms;

private:
    platform::Timer m_timer{nullptr, 250, false};
};

std::string seenText(const road::Driver& road) {
    QStringList texts;
    for (const road::Seen& s : road.seen) {
        texts << s.window + u' ' + s.caption + u' ' + s.text;
    }
    for (const platform::MsgBoxRequest& box : road.systemBoxes()) {
        texts << box.title + u' ' + box.prompt;
    }
    return texts.join(u'\n').toStdString();
}

// The phase caption counts the walk: "歩行開始より ： ...".
bool walking() {
    return Forms::Form2_Loaded() &&
           Forms::Form2().graph().Label19[12].caption().trimmed().startsWith(
               QStringLiteral("歩行開始より"));
}

platform::Label* borgValue(const QString& caption) {
    for (const auto& [index, label] : Forms::Form2().live().Label70) {
        if (index != 10 && index != 11 && label->caption().trimmed() == caption) {
            return label;
        }
    }
    return nullptr;
}

// The Borg value as the clinician sees it to press: enabled, and the one the screen shows at its
// centre (an activation of the window spreads the scale row out anew meanwhile).
bool borgValueShown(const QString& caption) {
    platform::Label* value = borgValue(caption);
    if (value == nullptr || !value->isEnabled() || !value->isVisible()) {
        return false;
    }
    const QWidget* found = QApplication::widgetAt(value->mapToGlobal(value->rect().center()));
    return found == value || value->isAncestorOf(found);
}

// The stored samples of the one test saved for the patient since `before`.
store::SampleRecords savedSamples(const QStringList& before) {
    for (const QString& name : QDir("data").entryList({QStringLiteral("*.KDF")})) {
        if (!before.contains(name)) {
            return store::readSampleFile(QStringLiteral("data/") + name).samples;
        }
    }
    return {};
}

// The saved test record of the patient.
store::Test_Record savedRecord(const QString& name) {
    store::Test_Record record;
    const QStringList files = QDir("data").entryList({name + QStringLiteral("-*.KPF")});
    EXPECT_EQ(files.size(), 1);
    EXPECT_TRUE(!files.isEmpty() &&
                store::readTestRecordFile(QStringLiteral("data/") + files[0], record));
    return record;
}

// Every stored sample is the frame of its second, and every frame sent within the stored span
// is stored; a second in which no frame came is stored without values.
void expectSamplesAreTheFrames(const store::SampleRecords& samples,
                               const QMap<QString, Frame>& sent, int expectedGaps) {
    ASSERT_GT(samples.size(), 60u);
    int gaps = 0;
    QStringList stored;
    for (const store::Sample_Record& s : samples) {
        SCOPED_TRACE(s.Time.toStdString());
        stored << s.Time;
        const auto frame = sent.find(s.Time);
        if (frame == sent.end()) {
            ++gaps;
            EXPECT_GE(s.Spo2, 254) << "no frame came in this second";
            continue;
        }
        EXPECT_EQ(s.Spo2, frame->spo2);
        EXPECT_EQ(s.Pulse, frame->pulse);
    }
    EXPECT_EQ(gaps, expectedGaps);
    for (auto f = sent.lowerBound(samples[0].Time);
         f != sent.end() && f.key() <= samples.back().Time; ++f) {
        EXPECT_TRUE(stored.contains(f.key())) << "frame of " << f.key().toStdString() << " lost";
    }
}

// The laps a clinician times during a walk and the remainder answered at its end; a count
// below 0 leaves the lap button alone.
struct LapPlan {
    int count = -1;
    QString remainder;
};

// What the live screen shows while a test connects to the oximeter, before its first sample,
// and its result table's chest Borg cells of the rest and the walk (value and minute) once the
// data are seen and the test waits for its measurement to start.
struct WaitingScreen {
    QString nameHeader;
    QStringList liveReadOuts;
    QStringList borgResults;
    void read() {
        Form2& f = Forms::Form2();
        nameHeader = f.Label11[1].caption();
        liveReadOuts = {f.Label50[10].caption(),
                        f.Frame1[7].caption(),
                        f.Frame1[8].caption(),
                        f.live().Label26[0].caption(),
                        f.live().Label26[1].caption(),
                        f.live().SSCommand30[0].caption(),
                        f.live().SSCommand30[1].caption(),
                        f.testData().Text9[3].text(),
                        f.testData().Combo13[0].text(),
                        f.testData().Label38[0].caption()};
    }
    void readResults() {
        Form2& f = Forms::Form2();
        borgResults = {f.Label17[33].caption(), f.Label17[95].caption(), f.Label17[17].caption(),
                       f.Label17[97].caption()};
    }
};

class LinkRoad : public testing::Test {
protected:
    void SetUp() override {
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        // The frames are readable by the program when their send returns, so the road can move
        // its clock on in larger steps than the driver's default; the walks are minutes long.
        road.msPerTick = 100;
        road.holdClock = [this] { return oximeter.frameUnread(); };
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // The clinic asks for the legs' Borg rating in every walk minute as well as the chest's.
    testsupport::ChosenParameters legsRated{[](store::Param_Record& p) { p.Borg_Legs_Mode = 0; }};
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 6, 1), QTime(14, 30, 0)));
    Oximeter oximeter{clock};
    road::Driver road{clock};
    Form11& launcher = Forms::Form11();

    // The launcher's navigator with no other window over it.
    bool navigatorShown() const {
        for (platform::Form* form : platform::forms::loaded()) {
            if (form != &launcher && form->isVisible() && form->isModalShown()) {
                return false;
            }
        }
        return launcher.isVisible() && launcher.Label2->caption() == "4" &&
               !(Forms::Form2_Loaded() && Forms::Form2().isVisible());
    }

    void registerPatient(const QString& id, const QString& name) {
        road.then(
            "navigator", [this] { return navigatorShown(); },
            [this] { road::press(launcher.SSPanel11[kNavigatorRegister]); });
        road.then(
            "registration window",
            [] { return Forms::Form9_Loaded() && Forms::Form9().isVisible(); }, [] {});
        road.pause(1000);
        road.then("registration", [id, name] {
            Form9& f = Forms::Form9();
            testsupport::typeInto(f.Text2[0], id);
            testsupport::typeByInputMethod(f.Text2[1], name);
            testsupport::click(f.SSCommand4[kRegister]);
        });
        road.then(
            "registered",
            [name] {
                return QDir("data").entryList({name + QStringLiteral("-*.KPF")}).size() == 1;
            },
            [] { road::press(Forms::Form9().Command16[kCloseRegistration]); });
    }

    // From the navigator: the live screen, the patient chosen, "開 始", and once the data are
    // seen one press of "測定開始". The walk is started where it waits for the operator; at
    // the ends of walk minutes 1 and 2 the prompted chest and leg values are picked; after
    // `walkSeconds` of walking the test is ended and saved.
    void liveTest(const QString& name, int walkSeconds,
                  std::vector<std::pair<QString, QString>> borg, qsizetype& seenAtMeasureStart,
                  qsizetype& seenAtEnd, const LapPlan& laps = {},
                  WaitingScreen* waiting = nullptr) {
        road.then(
            "navigator", [this] { return navigatorShown(); },
            [this] { road::press(launcher.SSPanel11[kNavigatorLive]); });
        road::chooseFirstLivePatient(road);
        road.then(
            "chosen",
            [name] {
                return !Forms::Form9().isVisible() &&
                       Forms::Form2().testData().Text2[1].text() == name;
            },
            [] { road::press(*Forms::Form2().live().SSCommand2); });
        if (waiting != nullptr) {
            road.then(
                "connecting",
                [] {
                    return Forms::Form2().live().SSCommand2->caption() == QStringLiteral("接続中");
                },
                [waiting] { waiting->read(); });
        }
        road.then(
            "測定開始",
            [] {
                return Forms::Form2().live().SSCommand2->caption() == QStringLiteral("測定開始");
            },
            [this, &seenAtMeasureStart, waiting] {
                if (waiting != nullptr) {
                    waiting->readResults();
                }
                seenAtMeasureStart = road.seen.size();
                road::press(*Forms::Form2().live().SSCommand2);
            });
        road.then(
            "walk start",
            [] {
                const QString caption = Forms::Form2().live().SSCommand2->caption();
                return caption == QStringLiteral("歩行開始") || walking();
            },
            [] {
                if (!walking()) {
                    road::press(*Forms::Form2().live().SSCommand2);
                }
            });
        for (const auto& [chest, legs] : borg) {
            road.then(
                "chest Borg " + chest,
                [chest] {
                    // The prompt of the minute is due.
                    return walking() && Forms::Form2().live().Timer12->enabled() &&
                           borgValueShown(chest) &&
                           Forms::Form2().Label50[9].caption() != device::kBorgLegsPrompt;
                },
                [chest] { road::press(*borgValue(chest)); });
            road.then(
                "legs Borg " + legs,
                [legs] {
                    return Forms::Form2().Label50[9].caption() == device::kBorgLegsPrompt &&
                           borgValueShown(legs);
                },
                [legs] { road::press(*borgValue(legs)); });
        }
        lapsDuringTheWalk(laps);
        auto walkedUntil = std::make_shared<qint64>(0);
        road.then(
            "walking", [] { return walking(); },
            [this, walkedUntil, walkSeconds] {
                *walkedUntil = clock.monotonicMs() + walkSeconds * 1000LL;
            });
        road.then(
            "end", [this, walkedUntil] { return clock.monotonicMs() >= *walkedUntil; },
            [this, &seenAtEnd] {
                seenAtEnd = road.seen.size();
                road::press(*Forms::Form2().live().SSCommand2);
            });
        road.then(
            "saved", [this] { return navigatorShown(); }, [] {});
    }

    // The lap button pressed as the patient passes the mark: once to start the timing (unless
    // it started by itself), then once a lap, each lap some seconds of the walk long.
    void lapsDuringTheWalk(const LapPlan& laps) {
        road.then("remainder " + laps.remainder, [this, laps] { road.remainder = laps.remainder; });
        if (laps.count < 0) {
            return;
        }
        const auto lap = [] { return &Forms::Form2().live().SSCommand30[kLapButton]; };
        road.then(
            "lap start", [lap] { return walking() && lap()->isEnabled(); },
            [lap] {
                if (lap()->caption().trimmed() == QStringLiteral("スタート")) {
                    road::press(*lap());
                }
            });
        auto lapFrom = std::make_shared<qint64>(0);
        road.then("lap clock", [this, lapFrom] { *lapFrom = clock.monotonicMs(); });
        for (int n = 1; n <= laps.count; ++n) {
            road.then(
                QStringLiteral("lap %1").arg(n),
                [this, lap, lapFrom] {
                    return lap()->isEnabled() && clock.monotonicMs() >= *lapFrom + kLapMs;
                },
                [this, lap, lapFrom] {
                    *lapFrom = clock.monotonicMs();
                    road::press(*lap());
                });
        }
    }

    // The end question shown between the press of "測定開始" and the operator's end.
    QStringList questionsMidTest(qsizetype from, qsizetype to) const {
        QStringList texts;
        for (qsizetype i = from; i < to && i < road.seen.size(); ++i) {
            texts << road.seen[i].text;
        }
        return texts;
    }
};

// A clinic's day on a working link: a test with Borg values typed during the walk, the receive
// form changed in the oximeter window, a test on text lines, and a memory download from the
// launcher's menu right after it, all without a restart.
TEST_F(LinkRoad, MeasureOnAWorkingLinkChangeTheReceiveFormMeasureAgainThenDownload) {
    LinkWatch watch;
    registerPatient(QStringLiteral("L8"), QStringLiteral("繋野"));
    road.then("oximeter on", [this] { oximeter.startOnTheHalfSecond(); });

    qsizetype firstStart = 0;
    qsizetype firstEnd = 0;
    QStringList before;
    store::SampleRecords first;
    QStringList firstAlarms;
    liveTest(QStringLiteral("繋野"), 150, {{"3", "5"}, {"4", "6"}}, firstStart, firstEnd);
    store::Test_Record firstRecord;
    road.then("first test stored", [&] {
        first = savedSamples(before);
        firstRecord = savedRecord(QStringLiteral("繋野"));
        before = QDir("data").entryList({QStringLiteral("*.KDF")});
        firstAlarms = watch.alarms;
        watch.alarms.clear();
    });

    // The oximeter window: its by-hand page, the first row's receive form "機種別対応", saved.
    road.then(
        "navigator", [this] { return navigatorShown(); },
        [this] { road::press(launcher.SSPanel11[kNavigatorOximeter]); });
    // The clinician presses the by-hand page's tab until the page shows: the window's
    // activation, which the test screen brings with the first press, shows the first page.
    auto tabPresses = std::make_shared<int>(0);
    road.then(
        "by-hand page",
        [tabPresses] {
            if (!Forms::Form1_Loaded() || !Forms::Form1().isModalShown()) {
                return false;
            }
            Form1& f = Forms::Form1();
            if (f.SSTab1->tab() == kByHandTab && f.Frame4->isEnabled() && *tabPresses > 0 &&
                f.Option1[kTextLinesForm].isVisible()) {
                return true;
            }
            if ((*tabPresses)++ % 50 == 0) {
                testsupport::pressTab(*f.SSTab1, kByHandTab);
            }
            return false;
        },
        [] { road::press(Forms::Form1().Option1[kTextLinesForm]); });
    qsizetype boxesBeforeSave = 0;
    road.then(
        "text lines", [] { return Forms::Form1().Option1[kTextLinesForm].value(); },
        [&] {
            boxesBeforeSave = qsizetype(road.systemBoxes().size()) + road.seen.size();
            road::press(Forms::Form1().Command1[kOximeterSave]);
        });
    qsizetype boxesAfterSave = 0;
    road.then(
        "oximeter saved", [] { return !Forms::Form1().isVisible(); },
        [&] {
            boxesAfterSave = qsizetype(road.systemBoxes().size()) + road.seen.size();
            oximeter.textLines = true;
        });

    qsizetype secondStart = 0;
    qsizetype secondEnd = 0;
    store::SampleRecords second;
    registerPatient(QStringLiteral("L9"), QStringLiteral("線野"));
    liveTest(QStringLiteral("線野"), 90, {}, secondStart, secondEnd);
    std::unique_ptr<oxisim::MemoryDevice> memory;
    road.then("second test stored", [&] {
        second = savedSamples(before);
        oximeter.stop();
        QList<oxisim::DumpSample> samples;
        for (int i = 0; i < 300; ++i) {
            samples.append({90 + i % 5, 70 + i % 7});
        }
        memory = std::make_unique<oxisim::MemoryDevice>(
            oximeter.link(),
            oxisim::wristOxDump({{2, QDateTime(QDate(2026, 5, 31), QTime(9, 0, 0)), samples}}),
            oxisim::MemoryDevice::Trigger::Nonin);
        memory->setChunks(2048, 0);
    });

    // The launcher's menu page, its "データ ダウンロード".
    road.then(
        "navigator", [this] { return navigatorShown(); },
        [this] { road::press(launcher.SSPanel11[kNavigatorMenuPages]); });
    road.then(
        "menu page", [this] { return launcher.SSPanel1[kPageOneDownload].isVisible(); },
        [this] { road::press(launcher.SSPanel1[kPageOneDownload]); });
    road.then(
        "download window", [] { return Forms::Form12_Loaded() && Forms::Form12().isModalShown(); },
        [] {});
    road.pause(1000);
    road.then("press download", [] { road::press(*Forms::Form12().SSCommand10); });
    int listed = 0;
    road.then(
        "memory listed",
        [&memory] {
            return memory->dumpSent() &&
                   Forms::Form12().SSCommand10->caption() == QStringLiteral("ダウンロード") &&
                   Forms::Form12().List1->listCount() > 0;
        },
        [&listed] {
            listed = Forms::Form12().List1->listCount();
            road::press(Forms::Form12().Command1[kCloseDownload]);
        });
    ASSERT_TRUE(road.run(kRoadMs)) << road.stuckAt().toStdString() << seenText(road);

    EXPECT_FALSE(questionsMidTest(firstStart, firstEnd).contains(kEndQuestion));
    EXPECT_FALSE(questionsMidTest(secondStart, secondEnd).contains(kEndQuestion));
    EXPECT_TRUE(firstAlarms.isEmpty()) << firstAlarms.join(u' ').toStdString();
    EXPECT_TRUE(watch.alarms.isEmpty()) << watch.alarms.join(u' ').toStdString();
    EXPECT_EQ(boxesAfterSave, boxesBeforeSave) << "the receive form is saved without a box";
    EXPECT_EQ(g_Dev_Rx_Mode[0], 1);
    {
        SCOPED_TRACE("Continua frames, Borg values typed");
        expectSamplesAreTheFrames(first, oximeter.sent, 0);
    }
    {
        SCOPED_TRACE("text lines");
        expectSamplesAreTheFrames(second, oximeter.sent, 0);
    }
    // The minutes rated during the walk hold their values. A later walk minute's prompt that
    // nobody answered is closed with 0 by its time-out; every minute before and after the walk
    // is unrated, so it takes no part in the Borg results.
    for (int slot = 0; slot < 75; ++slot) {
        SCOPED_TRACE(slot);
        const bool rated = slot == kWalkMinuteOneCell || slot == kWalkMinuteTwoCell;
        const bool laterWalkMinute = slot > kWalkMinuteTwoCell && slot < 50;
        for (const auto* table : {&firstRecord.Borg_Chest, &firstRecord.Borg_Legs}) {
            if (laterWalkMinute && !store::unratedBorg(*table, slot)) {
                EXPECT_EQ((*table)[slot], 0) << "answered by the time-out";
            } else {
                EXPECT_EQ(store::unratedBorg(*table, slot), !rated);
            }
        }
    }
    EXPECT_EQ(firstRecord.Borg_Chest[kWalkMinuteOneCell], 3);
    EXPECT_EQ(firstRecord.Borg_Legs[kWalkMinuteOneCell], 5);
    EXPECT_EQ(firstRecord.Borg_Chest[kWalkMinuteTwoCell], 4);
    EXPECT_EQ(firstRecord.Borg_Legs[kWalkMinuteTwoCell], 6);
    EXPECT_GT(listed, 0) << "the memory was downloaded";
    for (const platform::MsgBoxRequest& box : road.systemBoxes()) {
        ADD_FAILURE() << box.title.toStdString() << ": " << box.prompt.toStdString();
    }
}

// The oximeter unplugged during a test and plugged in again on the same path: the reconnect
// opens it, and the test measures on to its save, with a gap where no frame came.
TEST_F(LinkRoad, AnOximeterPluggedInAgainIsMeasuredOn) {
    registerPatient(QStringLiteral("L8"), QStringLiteral("繋野"));
    road.then("oximeter on", [this] { oximeter.startOnTheHalfSecond(); });
    qsizetype start = 0;
    qsizetype end = 0;
    int gapSeconds = 0;
    liveTest(QStringLiteral("繋野"), 200, {}, start, end);
    store::SampleRecords samples;
    road.then("stored", [&] { samples = savedSamples({}); });

    // 30 s into the walk unplugged for 40 s of the program's clock, then plugged in again.
    platform::Timer unplugAt(nullptr, 1000, false);
    int walked = 0;
    QObject::connect(&unplugAt, &platform::Timer::Tick, [&] {
        if (!walking()) {
            return;
        }
        ++walked;
        if (walked == 30) {
            oximeter.unplug();
        } else if (walked == 70) {
            oximeter.plugIn();
        }
    });
    unplugAt.setEnabled(true);
    ASSERT_TRUE(road.run(kRoadMs)) << road.stuckAt().toStdString() << seenText(road);

    EXPECT_FALSE(questionsMidTest(start, end).contains(kEndQuestion));
    for (const platform::MsgBoxRequest& box : road.systemBoxes()) {
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("通信不能"))) << box.prompt.toStdString();
    }
    ASSERT_FALSE(samples.empty());
    // The frames resumed after the plug: the last stored sample is a frame.
    EXPECT_TRUE(oximeter.sent.contains(samples.back().Time));
    for (const store::Sample_Record& s : samples) {
        gapSeconds += oximeter.sent.contains(s.Time) ? 0 : 1;
    }
    EXPECT_GE(gapSeconds, 38);
    expectSamplesAreTheFrames(samples, oximeter.sent, gapSeconds);
}

// Three patients registered and measured one after the other in one run, each registration
// before its test, the first with a Borg rating: each test stores the distance of its own laps
// and remainder, and while the next test waits for its measurement the live screen shows that
// test's patient and nothing of the test before, no Borg result among it.
TEST_F(LinkRoad, EachLiveTestOfTheDayStoresItsOwnLapsAndShowsItsOwnPatient) {
    const struct {
        const char* id;
        const char* name;
        LapPlan laps;
        // 100 m a lap, a fresh folder's lap length, and the remainder in metres.
        const char* distance;
        // Seconds walked, and the chest and leg ratings picked at the first walk minute's end.
        int walkSeconds;
        std::vector<std::pair<QString, QString>> borg;
    } tests[] = {{"D1", "日野", {2, QStringLiteral("7")}, "207", 70, {{"3", "5"}}},
                 {"D2", "月野", {2, QStringLiteral("0")}, "200", 40, {}},
                 {"D3", "星野", {}, "", 40, {}}};
    // Minutes of rest before each walk: the clock moves on in larger steps than on the roads
    // that watch the link.
    road.msPerTick = 400;
    std::vector<WaitingScreen> waiting(std::size(tests));
    std::vector<store::Test_Record> stored(std::size(tests));
    std::vector<qsizetype> starts(std::size(tests));
    std::vector<qsizetype> ends(std::size(tests));
    for (std::size_t i = 0; i < std::size(tests); ++i) {
        const QString name = QString::fromUtf8(tests[i].name);
        registerPatient(QString::fromUtf8(tests[i].id), name);
        if (i == 0) {
            road.then("oximeter on", [this] { oximeter.startOnTheHalfSecond(); });
        }
        // Past the walk's first half minute, in which the end offers to wait for the walk again.
        liveTest(name, tests[i].walkSeconds, tests[i].borg, starts[i], ends[i], tests[i].laps,
                 &waiting[i]);
        road.then("stored", [&stored, i, name] { stored[i] = savedRecord(name); });
    }
    ASSERT_TRUE(road.run(kRoadMs)) << road.stuckAt().toStdString() << seenText(road);

    for (std::size_t i = 0; i < std::size(tests); ++i) {
        SCOPED_TRACE(tests[i].name);
        EXPECT_EQ(stored[i].Walk_Distance.trimmed().toStdString(), tests[i].distance);
        EXPECT_EQ(stored[i].Borg_Chest[kWalkMinuteOneCell], tests[i].borg.empty() ? 0 : 3);
        EXPECT_EQ(waiting[i].nameHeader.trimmed().toStdString(),
                  std::string("名前 ：  ") + tests[i].name);
        EXPECT_EQ(waiting[i].liveReadOuts.value(0).toStdString(), "00:00:00") << "the minute clock";
        // The first test of the run waits on a fresh screen.
        EXPECT_EQ(waiting[i].liveReadOuts.join(u'|').toStdString(),
                  waiting[0].liveReadOuts.join(u'|').toStdString());
        // Nobody has rated a minute of this test yet.
        EXPECT_EQ(waiting[i].borgResults.join(u'|').toStdString(), "---|---|---|---");
    }
}

}  // namespace linkroad
