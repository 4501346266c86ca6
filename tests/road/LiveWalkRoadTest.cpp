#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "Frames.h"
#include "GridPress.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "live/Form6.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"
#include "platform/CredentialStore.h"
#include "platform/Timer.h"
#include "shell/Form11.h"
#include "shell/Form16.h"
#include "shell/Globals.h"
#include "shell/MS_Form2.h"
#include "shell/MS_Form3.h"
#include "shell/MS_Form4.h"
#include "shell/MS_form.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"

namespace {

// A double click on the graph-date cell of a history row, which reopens the test with its saved
// walk-test graph. The offscreen screen stacks windows by their first showing, not by raise(), so
// the main window shown over the launcher is found under it by the pointer: the pointer's move
// and the clicks go to the list itself.
void openGraphCell(platform::VSFlexGrid& grid, int row) {
    const QPoint at = testsupport::gridCellCentre(grid, row, 10);
    QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
}

// A step of the road: done once its window is there, from the event loop, as a clinician acts
// on what the screen shows (a modal window holds the press that opened it until it closes).
struct Step {
    QString name;
    std::function<bool()> ready;
    std::function<void()> act;
};

// The clinician at the screen: the steps in order, the boxes answered as they come, and the
// virtual clock moving on while the program waits.
class Clinician {
public:
    explicit Clinician(platform::VirtualClock& clock) : m_clock(clock) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(1);
        m_started.start();
    }

    // A road that does not reach its end within this time is given up: every modal window is
    // closed as it comes, so that the test fails with the step it was waiting for.
    static constexpr qint64 kGiveUpMs = 90000;

    std::deque<Step> steps;
    // Acted on whenever they hold, between the steps.
    std::vector<Step> rules;
    // The answers to the end-of-measurement box, in order: true はい, false いいえ.
    std::deque<bool> endAnswers;
    QStringList seen;
    bool clockRuns = true;
    // While true the clock waits (a frame sent and not yet taken by the program).
    std::function<bool()> holdClock = [] { return false; };
    QString stuckAt() const { return steps.empty() ? QString() : steps.front().name; }

private:
    // A press may open a modal window, whose own event loop runs the next ticks inside it; only
    // the clock is never moved from inside its own move.
    // Qt never runs a timer's slot inside itself, so every press is made from a call of its own:
    // a modal window it opens leaves this timer running.
    void tick() {
        if (m_started.elapsed() > kGiveUpMs) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->isModal()) {
                    window->hide();
                }
            }
            return;
        }
        if (m_pending || answerBox()) {
            return;
        }
        for (const Step& rule : rules) {
            if (rule.ready()) {
                later(rule.act);
                return;
            }
        }
        if (!steps.empty() && steps.front().ready()) {
            const Step step = steps.front();
            steps.pop_front();
            later(step.act);
        } else if (clockRuns && !m_advancing && !holdClock()) {
            m_advancing = true;
            m_clock.advance(100);
            m_advancing = false;
        }
    }

    void later(std::function<void()> act) {
        m_pending = true;
        QTimer::singleShot(0, &m_turns, [this, act] {
            m_pending = false;
            act();
        });
    }
    void pressLater(QWidget& button) {
        later([&button] { testsupport::click(button); });
    }

    // A box is answered once per showing: after the press it is left until it has closed.
    bool answerBox() {
        if (m_answering) {
            if (m_answering->isVisible()) {
                return true;
            }
            m_answering = nullptr;
        }
        if (Forms::MS_form_Loaded() && Forms::MS_form().isModalShown() &&
            Forms::MS_form().isVisible()) {
            MS_form& box = Forms::MS_form();
            seen << box.Ms_bun->caption();
            const bool yes = !endAnswers.empty() && endAnswers.front();
            if (!endAnswers.empty()) {
                endAnswers.pop_front();
            }
            QWidget* button = yes ? static_cast<QWidget*>(box.はい) : box.キャンセル;
            m_answering = &box;
            pressLater(*button);
            return true;
        }
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown() &&
            Forms::MS_Form2().isVisible()) {
            seen << Forms::MS_Form2().Ms_bun[0].caption() + u'|' +
                        Forms::MS_Form2().Ms_bun[1].caption();
            m_answering = &Forms::MS_Form2();
            pressLater(*Forms::MS_Form2().はい);
            return true;
        }
        if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown() &&
            Forms::MS_Form3().isVisible()) {
            seen << Forms::MS_Form3().Ms_bun->caption();
            m_answering = &Forms::MS_Form3();
            pressLater(*Forms::MS_Form3().はい);
            return true;
        }
        if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown() &&
            Forms::MS_Form4().isVisible()) {
            seen << Forms::MS_Form4().Label1[0].caption();
            m_answering = &Forms::MS_Form4();
            pressLater(*Forms::MS_Form4().はい);
            return true;
        }
        if (Forms::Form6_Loaded() && Forms::Form6().isModalShown() && Forms::Form6().isVisible()) {
            seen << Forms::Form6().Label6->caption();
            m_answering = &Forms::Form6();
            pressLater(Forms::Form6().Command4[0]);
            return true;
        }
        return false;
    }

    platform::VirtualClock& m_clock;
    QTimer m_timer;
    // The context of the pending presses: they end with the clinician.
    QObject m_turns;
    bool m_advancing = false;
    bool m_pending = false;
    QPointer<QWidget> m_answering;
    QElapsedTimer m_started;
};

class LiveWalkRoad : public testing::Test {
protected:
    void SetUp() override {
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        testsupport::writeProgramFile("ComPorts.ini",
                                      "COM3=" + device.devicePath().toUtf8() + "\n");
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 6, 1), QTime(9, 0, 0)));
    oxisim::PtyPair device;
    oxisim::Oximeter oximeter{device};
};

TEST_F(LiveWalkRoad, RegisterChooseMeasureSave) {
    Clinician hand(clock);
    Forms::Form16();
    const QString name = QStringLiteral("道野花子");
    hand.steps.push_back({"launcher",
                          [] {
                              return Forms::Form11_Loaded() && Forms::Form11().isVisible() &&
                                     Forms::Form11().Frame1->isEnabled() &&
                                     Forms::Form11().SSPanel13->isVisible();
                          },
                          [] { testsupport::click(Forms::Form11().SSPanel11[0]); }});
    hand.steps.push_back({"registration",
                          [] { return Forms::Form9_Loaded() && Forms::Form9().isVisible(); },
                          [name] {
                              Form9& f = Forms::Form9();
                              testsupport::typeInto(f.Text2[0], QStringLiteral("R-57"));
                              testsupport::typeByInputMethod(f.Text2[1], name);
                              testsupport::click(f.SSCommand4[0]);
                          }});
    bool done = false;
    int listedRow = 0;
    QString graphDate;
    QString listedName;
    QString openedCaption;
    QStringList table;
    hand.steps.push_back({"registered", [] { return !QDir("data").entryList({"*.KPF"}).isEmpty(); },
                          [] { testsupport::click(Forms::Form9().Command16[4]); }});
    hand.steps.push_back({"launcher again",
                          [] { return !Forms::Form9().isVisible() && Forms::Form11().isVisible(); },
                          [] { testsupport::click(Forms::Form11().SSPanel11[14]); }});
    hand.steps.push_back(
        {"live screen",
         [] { return Forms::Form2().isVisible() && Forms::Form2().SSPanel16[1].isEnabled(); },
         [] { testsupport::click(Forms::Form2().SSPanel16[1]); }});
    hand.steps.push_back(
        {"patient list",
         [] { return Forms::Form9().isVisible() && Forms::Form9().vsFlexGrid3->rows() > 1; },
         [] {
             // The offscreen screen stacks windows by their first showing,
             // not by raise(), so this list, shown modally over the main
             // window, is found under it: the double click goes to the row.
             platform::VSFlexGrid& grid = *Forms::Form9().vsFlexGrid3;
             const QPoint at = grid.visualRect(grid.model()->index(1, 2)).center();
             QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(grid.viewport(), &move);
             QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
         }});

    // The simulated oximeter: one Continua frame a second once the program listens; the clock
    // waits until the program has taken it.
    struct Frame {
        QString time;
        int spo2;
        int pulse;
    };
    QList<Frame> sent;
    // By the samples the measurement holds (-1 while connecting): a rest at 97/70 with a peak
    // of 99/62, then from the walk start (the end of the 3-minute rest) 93 or 94 at 100 with a
    // dip to 88/125.
    const auto shape = [](int n) {
        if (n < 180) {
            return n == 30 ? std::pair{99, 62} : std::pair{97, 70};
        }
        return n == 200 ? std::pair{88, 125} : std::pair{93 + n % 2, 100};
    };
    bool awaiting = false;
    hand.holdClock = [&] { return awaiting; };
    platform::Timer player(nullptr, 1000, false);
    // The main window, once the launcher has loaded it.
    QPointer<Form2> mainWindow;
    QObject::connect(&player, &platform::Timer::Tick, [&] {
        // The main window is gone once the clinician has closed it at the end.
        if (!mainWindow) {
            return;
        }
        Form2& main = *mainWindow;
        if (!device.isOpen() || !main.PDQComm2->portOpen() || main.PDQComm2->rThreshold() == 0 ||
            main.Live_End_Running == 1) {
            return;
        }
        const auto [spo2, pulse] = shape(g_Run_Mode == 3 ? g_Live_Sample_No : -1);
        const Frame f{platform::clock().timeOfDay().toString(QStringLiteral("hh:mm:ss")), spo2,
                      pulse};
        if (oximeter.send(oxisim::continuaValue(f.spo2, f.pulse))) {
            sent.append(f);
            awaiting = true;
        }
    });
    hand.steps.push_back(
        {"chosen",
         [name] { return !Forms::Form9().isVisible() && Forms::Form2().Text2[1].text() == name; },
         [&] {
             mainWindow = &Forms::Form2();
             QObject::connect(mainWindow->PDQComm2, &platform::PDQComm::OnComm,
                              [&] { awaiting = false; });
             player.setEnabled(true);
             testsupport::click(*mainWindow->SSCommand2);
         }});
    QPointer<Form2>& m = mainWindow;
    hand.steps.push_back({"measure start",
                          [&] { return m->SSCommand2->caption() == QStringLiteral("測定開始"); },
                          [&] { testsupport::click(*m->SSCommand2); }});
    // The walk starts by itself, or by the operator where the settings wait for the start.
    hand.rules.push_back(
        {"walk start", [&] { return m && m->SSCommand2->caption() == QStringLiteral("歩行開始"); },
         [&] { testsupport::click(*m->SSCommand2); }});
    hand.steps.push_back({"walking", [&] { return g_Run_Mode == 3 && g_Live_Sample_No >= 240; },
                          [&] {
                              hand.endAnswers = {true, true};
                              testsupport::click(*m->SSCommand2);
                          }});
    QString savedBase;
    hand.steps.push_back({"history list",
                          [&] {
                              return m->SSCommand2->caption() == QStringLiteral("開 始") &&
                                     !m->isVisible() && Forms::Form11().isVisible() &&
                                     !QDir("data").entryList({"*.KDF"}).isEmpty();
                          },
                          [&] { testsupport::click(Forms::Form11().SSPanel11[2]); }});
    hand.steps.push_back(
        {"listed", [&] { return m->isVisible() && m->vsFlexGrid2->isVisible(); },
         [&] {
             savedBase = QDir("data").entryList({"*.KDF"}).value(0).chopped(4);
             for (std::size_t r = 0; r < m->History_Base_Names.size(); ++r) {
                 if (m->History_Base_Names[r] == savedBase) {
                     listedRow = int(r) + 1;
                 }
             }
             if (listedRow > 0) {
                 listedName = m->vsFlexGrid2->textMatrix(listedRow, 2);
                 graphDate = m->vsFlexGrid2->textMatrix(listedRow, 10);
             }
             openGraphCell(*m->vsFlexGrid2, listedRow);
             openedCaption = m->Label59[7].caption();
             table = {m->Label17[0].caption(), m->Label17[5].caption(), m->Label17[9].caption()};
             // Back to the launcher by the window frame's close button,
             // which the window manager draws, not the window.
             m->close();
         }});
    hand.steps.push_back(
        {"launcher at the end", [&] { return !m || !m->isVisible(); }, [&] { done = true; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, Clinician::kGiveUpMs + 30000))
        << hand.stuckAt().toStdString() << hand.seen.join("\n").toStdString();
    EXPECT_GT(listedRow, 0) << "the history list shows the test";
    EXPECT_EQ(listedName.trimmed(), name);
    EXPECT_FALSE(graphDate.trimmed().isEmpty()) << "with its walk-test graph";
    EXPECT_EQ(openedCaption, QStringLiteral("〔  番号_%1   %2  〕").arg(listedRow).arg(name))
        << "reopened from the list";
    // The result table of the reopened test, by hand from the frames sent: the rest's highest
    // SpO2, the walk's lowest SpO2 and highest pulse rate.
    EXPECT_EQ(table, (QStringList{"99", "88", "125"}));
    EXPECT_FALSE(hand.seen.join(u'|').contains(QStringLiteral("Error_No"))) << "no port error";
    EXPECT_TRUE(
        hand.seen.contains(QStringLiteral("歩行テストグラフ作成 完了。 　測定を終了しました。 ")));

    // Exactly one pair: the patient's registration became the test.
    const QStringList kpf = QDir("data").entryList({QStringLiteral("*.KPF")});
    const QStringList kdf = QDir("data").entryList({QStringLiteral("*.KDF")});
    ASSERT_EQ(kpf.size(), 1);
    ASSERT_EQ(kdf.size(), 1);
    ASSERT_EQ(kpf[0].chopped(4), kdf[0].chopped(4));
    EXPECT_TRUE(kpf[0].startsWith(name + u'-'));
    const store::SampleFileContent samples =
        store::readSampleFile(QStringLiteral("data/") + kdf[0]);
    ASSERT_FALSE(samples.samples.empty());
    // Every stored sample is the frame sent in its second; the frames from the first stored one
    // on are all there, and nothing follows the last.
    QMap<QString, Frame> bySecond;
    for (const Frame& f : sent) {
        bySecond.insert(f.time, f);
    }
    qsizetype first = 0;
    while (first < sent.size() && sent[first].time != samples.samples[0].Time) {
        ++first;
    }
    ASSERT_LT(first, sent.size());
    ASSERT_EQ(qsizetype(samples.samples.size()), sent.size() - first);
    for (std::size_t i = 0; i < samples.samples.size(); ++i) {
        SCOPED_TRACE(i);
        const Frame& f = sent[first + qsizetype(i)];
        EXPECT_EQ(samples.samples[i].Time, f.time);
        EXPECT_EQ(samples.samples[i].Spo2, f.spo2);
        EXPECT_EQ(samples.samples[i].Pulse, f.pulse);
    }
}

}  // namespace
