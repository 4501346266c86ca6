#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <deque>
#include <functional>

#include "ClinicParameters.h"
#include "Frames.h"
#include "Oximeter.h"
#include "PdfProbe.h"
#include "PtyPair.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "TestFolder.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_form.h"
#include "common/SettingsGlobals.h"
#include "device/Form1.h"
#include "device/LiveReception.h"
#include "live/Form6.h"
#include "live/LivePanel.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form9.h"
#include "platform/CredentialStore.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "platform/Timer.h"
#include "reports/Form14.h"
#include "shell/Form11.h"
#include "shell/Form16.h"
#include "store/SampleFile.h"

namespace {

constexpr int kNavigatorOximeter = 5;
constexpr int kByHandPage = 1;
constexpr int kMakerForm = 1;
constexpr int kOximeterSave = 1;
constexpr int kMainMenuOtherItems = 2;
constexpr int kReportPreview = 1;
constexpr int kCloseChoice = 0;
constexpr int kWalkReportI = 2;
constexpr int kWalkRoadToMenu = 15;
constexpr int kWalkRoadLongRec = 10;
constexpr int kWalkRoadNavigator = 13;
constexpr int kWalkRoadLongRecItems = 2;
constexpr int kWalkRoadTestDate = 6;

// The item of the long-recording window's open menu with this caption, while it shows.
platform::SSPanel* shownLongRecItem(const QString& caption) {
    for (const auto& [index, item] : Forms::Form22().SSPanel2) {
        if (item->isVisible() && item->caption().trimmed() == caption) {
            return item;
        }
    }
    return nullptr;
}

// The long-recording window's list as it shows: each row's file and test date.
QStringList longRecListed() {
    Form22& f = Forms::Form22();
    QStringList rows;
    for (std::size_t r = 0; r < f.listPage().History_Base_Names.size(); ++r) {
        rows << f.listPage().History_Base_Names[r] + u'|' +
                    f.listPage().vsFlexGrid2->textMatrix(int(r) + 1, kWalkRoadTestDate).trimmed();
    }
    return rows;
}

// The item of the main window's open menu with this caption, while it shows.
platform::SSPanel* shownMenuItem(Form2& f, const QString& caption) {
    for (const auto& [i, item] : f.SSPanel2) {
        if (item->isVisible() && item->caption().trimmed() == caption) {
            return item;
        }
    }
    return nullptr;
}

// A box of the first report group that does not yet read as wanted: walk-test report I ticked,
// every other report of the group not.
platform::CheckBox* nextReportTick() {
    for (const auto& [kind, box] : Forms::Form14().Check2) {
        const bool wanted = kind == kWalkReportI;
        if (box->isVisible() && box->isEnabled() &&
            (box->value() == platform::CheckBox::Checked) != wanted) {
            return box;
        }
    }
    return nullptr;
}

bool reportTicksAsWanted() {
    return Forms::Form14().Check2[kWalkReportI].value() == platform::CheckBox::Checked &&
           nextReportTick() == nullptr;
}

// The tool with this caption on a shown report preview's toolbar.
QWidget* previewTool(const QString& caption) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* bar = window->isVisible() ? window->findChild<QToolBar*>() : nullptr;
        for (QAction* action : bar != nullptr ? bar->actions() : QList<QAction*>{}) {
            if (action->text().trimmed() == caption) {
                return bar->widgetForAction(action);
            }
        }
    }
    return nullptr;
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
        QTimer::singleShot(1, &m_turns, [this] { tick(); });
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
    void tick() {
        // Each turn comes from a timer of its own: a window that a timer of the program opens
        // while the clock moves on holds that turn, not the turns inside the window.
        QTimer::singleShot(1, &m_turns, [this] { tick(); });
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
    // The context of the pending presses: they end with the clinician.
    QObject m_turns;
    bool m_advancing = false;
    bool m_pending = false;
    QPointer<QWidget> m_answering;
    QElapsedTimer m_started;
};

// How the oximeter streams its values: Continua frames, the default row of a fresh folder, or
// the maker's text lines, which the clinician chooses in the oximeter window.
struct StreamCase {
    const char* name;
    bool textLines;
};

class LiveWalkRoad : public testing::TestWithParam<StreamCase> {
protected:
    void SetUp() override {
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        testsupport::writeProgramFile("ComPorts.ini",
                                      "COM3=" + device.devicePath().toUtf8() + "\n");
        testsupport::chooseLargeScreens();
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 6, 1), QTime(9, 0, 0)));
    oxisim::PtyPair device;
    oxisim::Oximeter oximeter{device};
};

TEST_P(LiveWalkRoad, RegisterChooseMeasureSaveReport) {
    const StreamCase stream = GetParam();
    Clinician hand(clock);
    platform::MsgBoxResponder systemBoxes{[](const platform::MsgBoxRequest& request) {
        return (request.buttons & 7) == platform::vbYesNo ? platform::vbYes : platform::vbOK;
    }};
    const QString pdf = testsupport::pathInProgramFolder(QStringLiteral("walk.pdf"));
    platform::FileDialogResponder saveAs(pdf);
    Forms::Form16();
    const QString name = QStringLiteral("道野花子");
    const auto launcherReady = [] {
        return Forms::Form11_Loaded() && Forms::Form11().isVisible() &&
               Forms::Form11().Frame1->isEnabled() && Forms::Form11().SSPanel13->isVisible();
    };
    if (stream.textLines) {
        // The oximeter window from the launcher: the by-hand page, the registered row's
        // receive form "機種別対応", saved.
        hand.steps.push_back({"oximeter window", launcherReady, [] {
                                  testsupport::click(Forms::Form11().SSPanel11[kNavigatorOximeter]);
                              }});
        // The clinician presses the by-hand page's tab until the page shows: the window's
        // activation, which the test screen brings with the first press, shows the first page.
        auto tabPresses = std::make_shared<int>(0);
        hand.steps.push_back({"by-hand page",
                              [tabPresses] {
                                  if (!Forms::Form1_Loaded() || !Forms::Form1().isVisible()) {
                                      return false;
                                  }
                                  Form1& f = Forms::Form1();
                                  if (f.SSTab1->tab() == kByHandPage && f.Frame4->isEnabled() &&
                                      *tabPresses > 0) {
                                      return true;
                                  }
                                  if ((*tabPresses)++ % 200 == 0) {
                                      testsupport::pressTab(*f.SSTab1, kByHandPage);
                                  }
                                  return false;
                              },
                              [] {}});
        hand.steps.push_back({"text lines",
                              [] { return Forms::Form1().Option1[kMakerForm].isVisible(); },
                              [] { testsupport::click(Forms::Form1().Option1[kMakerForm]); }});
        hand.steps.push_back({"save the oximeter",
                              [] { return Forms::Form1().Option1[kMakerForm].value(); },
                              [] { testsupport::click(Forms::Form1().Command1[kOximeterSave]); }});
    }
    hand.steps.push_back({"launcher",
                          [launcherReady] {
                              return launcherReady() &&
                                     !(Forms::Form1_Loaded() && Forms::Form1().isVisible());
                          },
                          [] { testsupport::click(Forms::Form11().SSPanel11[0]); }});
    hand.steps.push_back({"registration",
                          [] { return Forms::Form9_Loaded() && Forms::Form9().isVisible(); },
                          [name] {
                              Form9& f = Forms::Form9();
                              testsupport::typeInto(f.Text2[0], QStringLiteral("R57"));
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
    // The long-recording window from the launcher's menu, read and left by its menu's
    // "メインメニュー".
    QStringList listedBefore;
    QStringList listedAfter;
    const auto longRecordingVisit = [&hand](QStringList& listed, bool backToNavigator) {
        hand.steps.push_back(
            {"launcher menu",
             [] {
                 return Forms::Form11().isVisible() &&
                        Forms::Form11().SSPanel11[kWalkRoadToMenu].isVisible() &&
                        !(Forms::Form9_Loaded() && Forms::Form9().isVisible());
             },
             [] { testsupport::click(Forms::Form11().SSPanel11[kWalkRoadToMenu]); }});
        hand.steps.push_back(
            {"SpO2・PRデータグラフ",
             [] { return Forms::Form11().SSPanel1[kWalkRoadLongRec].isVisible(); },
             [] { testsupport::click(Forms::Form11().SSPanel1[kWalkRoadLongRec]); }});
        hand.steps.push_back(
            {"long-recording list",
             // The list is read once the window has taken its activation, which refreshes it.
             [] {
                 return Forms::Form22_Loaded() && Forms::Form22().isVisible() &&
                        Forms::Form22().SSPanel2[kWalkRoadLongRecItems].isVisible() &&
                        QApplication::activeWindow() == &Forms::Form22() &&
                        Forms::Form22().mousePointer() != platform::Form::Hourglass;
             },
             [&listed] {
                 listed = longRecListed();
                 testsupport::click(Forms::Form22().SSPanel2[kWalkRoadLongRecItems]);
             }});
        hand.steps.push_back(
            {"メインメニュー", [] { return shownLongRecItem(QStringLiteral("メインメニュー")); },
             [] { testsupport::click(*shownLongRecItem(QStringLiteral("メインメニュー"))); }});
        if (backToNavigator) {
            hand.steps.push_back(
                {"navigator",
                 [] {
                     return !Forms::Form22().isVisible() &&
                            Forms::Form11().SSPanel1[kWalkRoadNavigator].isVisible();
                 },
                 [] { testsupport::click(Forms::Form11().SSPanel1[kWalkRoadNavigator]); }});
        }
    };
    longRecordingVisit(listedBefore, true);
    hand.steps.push_back({"launcher again",
                          [] {
                              return !Forms::Form9().isVisible() && Forms::Form11().isVisible() &&
                                     Forms::Form11().SSPanel11[14].isVisible();
                          },
                          [] { testsupport::click(Forms::Form11().SSPanel11[14]); }});
    hand.steps.push_back({"live screen",
                          [] {
                              return Forms::Form2().isVisible() &&
                                     Forms::Form2().live().SSPanel16[1].isEnabled();
                          },
                          [] { testsupport::click(Forms::Form2().live().SSPanel16[1]); }});
    hand.steps.push_back(
        {"patient list",
         [] { return Forms::Form9().isVisible() && Forms::Form9().vsFlexGrid3->rows() > 1; },
         [] { road::doubleClickCell(*Forms::Form9().vsFlexGrid3, 1, 2); }});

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
        if (!device.isOpen() || !main.reception().PDQComm2->portOpen() ||
            main.reception().PDQComm2->rThreshold() == 0 || main.live().Live_End_Running == 1) {
            return;
        }
        const auto [spo2, pulse] = shape(g_Run_Mode == 3 ? g_Live_Sample_No : -1);
        const Frame f{platform::clock().timeOfDay().toString(QStringLiteral("hh:mm:ss")), spo2,
                      pulse};
        if (oximeter.send(stream.textLines ? oxisim::noninLine(f.spo2, f.pulse)
                                           : oxisim::continuaValue(f.spo2, f.pulse))) {
            sent.append(f);
            awaiting = true;
        }
    });
    hand.steps.push_back({"chosen",
                          [name] {
                              return !Forms::Form9().isVisible() &&
                                     Forms::Form2().testData().Text2[1].text() == name;
                          },
                          [&] {
                              mainWindow = &Forms::Form2();
                              QObject::connect(mainWindow->reception().PDQComm2,
                                               &platform::PDQComm::OnComm,
                                               [&] { awaiting = false; });
                              player.setEnabled(true);
                              testsupport::click(*mainWindow->live().SSCommand2);
                          }});
    QPointer<Form2>& m = mainWindow;
    hand.steps.push_back(
        {"measure start",
         [&] { return m->live().SSCommand2->caption() == QStringLiteral("測定開始"); },
         [&] {
             // While the walk is measured, time goes on only as the clinician's
             // clock moves: the reading's own event turns take none.
             clock.setAdvanceOnDoEvents(false);
             testsupport::click(*m->live().SSCommand2);
         }});
    // The walk starts by itself, or by the operator where the settings wait for the start.
    hand.rules.push_back(
        {"walk start",
         [&] { return m && m->live().SSCommand2->caption() == QStringLiteral("歩行開始"); },
         [&] { testsupport::click(*m->live().SSCommand2); }});
    hand.steps.push_back({"walking", [&] { return g_Run_Mode == 3 && g_Live_Sample_No >= 240; },
                          [&] {
                              clock.setAdvanceOnDoEvents(true);
                              hand.endAnswers = {true, true};
                              testsupport::click(*m->live().SSCommand2);
                          }});
    QString savedBase;
    hand.steps.push_back({"history list",
                          [&] {
                              return m->live().SSCommand2->caption() == QStringLiteral("開 始") &&
                                     !m->isVisible() && Forms::Form11().isVisible() &&
                                     !QDir("data").entryList({"*.KDF"}).isEmpty();
                          },
                          [&] { testsupport::click(Forms::Form11().SSPanel11[2]); }});
    hand.steps.push_back(
        {"listed", [&] { return m->isVisible() && m->history().vsFlexGrid2->isVisible(); },
         [&] {
             savedBase = QDir("data").entryList({"*.KDF"}).value(0).chopped(4);
             for (std::size_t r = 0; r < m->history().History_Base_Names.size(); ++r) {
                 if (m->history().History_Base_Names[r] == savedBase) {
                     listedRow = int(r) + 1;
                 }
             }
             if (listedRow > 0) {
                 listedName = m->history().vsFlexGrid2->textMatrix(listedRow, 2);
                 graphDate = m->history().vsFlexGrid2->textMatrix(listedRow, 10);
             }
             // A double click on the graph-date cell reopens the test with its saved graph.
             road::doubleClickCell(*m->history().vsFlexGrid2, listedRow, 10);
             openedCaption = m->Label59[7].caption();
             table = {m->Label17[0].caption(), m->Label17[5].caption(), m->Label17[9].caption()};
             testsupport::click(m->SSPanel2[kMainMenuOtherItems]);
         }});
    // Walk-test report I of the reopened test, previewed from the menu's "報告書" and written
    // by the preview's PDF tool.
    hand.steps.push_back(
        {"報告書", [&] { return shownMenuItem(*m, QStringLiteral("報告書")); },
         [&] { testsupport::click(*shownMenuItem(*m, QStringLiteral("報告書"))); }});
    hand.steps.push_back({"report choice",
                          [] { return Forms::Form14_Loaded() && Forms::Form14().isVisible(); },
                          [] { testsupport::click(Forms::Form14().Option1[0]); }});
    hand.steps.push_back({"only report I", [] { return nextReportTick() != nullptr; },
                          [] { testsupport::click(*nextReportTick()); }});
    hand.steps.push_back({"preview", [] { return reportTicksAsWanted(); },
                          [] { testsupport::click(Forms::Form14().Command5[kReportPreview]); }});
    hand.steps.push_back({"PDF", [] { return previewTool(QStringLiteral("★ PDFﾌｧｲﾙ")) != nullptr; },
                          [] { testsupport::click(*previewTool(QStringLiteral("★ PDFﾌｧｲﾙ"))); }});
    // The preview closes once its file is written, and the report choice shows again.
    hand.steps.push_back({"close the report choice",
                          [&] {
                              return QFileInfo::exists(pdf) &&
                                     previewTool(QStringLiteral("★ PDFﾌｧｲﾙ")) == nullptr &&
                                     Forms::Form14().isVisible();
                          },
                          [] { testsupport::click(Forms::Form14().Command5[kCloseChoice]); }});
    hand.steps.push_back({"back to the launcher", [] { return !Forms::Form14().isVisible(); },
                          [&] {
                              // By the window frame's close button, which the window manager
                              // draws, not the window.
                              m->close();
                          }});
    // After the save the long-recording window lists the test that the registration became.
    longRecordingVisit(listedAfter, false);
    hand.steps.push_back({"launcher at the end",
                          [&] { return !Forms::Form22().isVisible() && (!m || !m->isVisible()); },
                          [&] { done = true; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, Clinician::kGiveUpMs + 30000))
        << hand.stuckAt().toStdString() << hand.seen.join("\n").toStdString();
    EXPECT_GT(listedRow, 0) << "the history list shows the test";
    EXPECT_EQ(listedName.trimmed(), name);
    EXPECT_FALSE(graphDate.trimmed().isEmpty()) << "with its walk-test graph";
    EXPECT_EQ(openedCaption, QStringLiteral("〔  番号_%1   %2  〕").arg(listedRow).arg(name))
        << "reopened from the list";
    // The result table of the reopened test, by hand from the frames sent: the rest's highest
    // SpO2, the walk's lowest SpO2 and highest pulse rate.
    const QStringList handTable{"99", "88", "125"};
    EXPECT_EQ(table, handTable);
    // Walk-test report I holds the patient and the same figures.
    const QString report = testsupport::pdfText(pdf);
    EXPECT_TRUE(report.contains(name)) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("R57")));
    for (const QString& figure : handTable) {
        EXPECT_TRUE(report.contains(figure)) << figure.toStdString();
    }
    // The preview's PDF tool asks, writes the file the clinician names and says it is done.
    ASSERT_EQ(systemBoxes.requests().size(), 2u);
    EXPECT_EQ(systemBoxes.requests()[0].title, QStringLiteral(" 保存"));
    EXPECT_EQ(systemBoxes.requests()[1].title, QStringLiteral("PDFファイル"));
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
    // The long-recording list showed the registration before the walk, and the saved test of
    // the day after it.
    ASSERT_EQ(listedBefore.size(), 1);
    EXPECT_TRUE(listedBefore[0].startsWith(name + u'-')) << listedBefore[0].toStdString();
    EXPECT_TRUE(listedBefore[0].endsWith(QStringLiteral("|yyyy/mm/dd")))
        << listedBefore[0].toStdString();
    EXPECT_EQ(listedAfter, QStringList{kpf[0].chopped(4) + QStringLiteral("|2026/06/01")});
    const store::SampleFileContent samples =
        store::readSampleFile(QStringLiteral("data/") + kdf[0]);
    ASSERT_FALSE(samples.samples.empty());
    // Every stored sample is the frame sent in its second; the frames from the first stored one
    // on are all there, and nothing follows the last.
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

INSTANTIATE_TEST_SUITE_P(Streams, LiveWalkRoad,
                         testing::Values(StreamCase{"ContinuaFrames", false},
                                         StreamCase{"TextLines", true}),
                         [](const testing::TestParamInfo<StreamCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
