#pragma once

#include <QDir>
#include <QString>
#include <cmath>
#include <functional>
#include <memory>

#include "ComboPress.h"
#include "Frames.h"
#include "GridPress.h"
#include "MainWindowSupport.h"
#include "MemoryDevice.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "StoredWalkTest.h"
#include "TabPress.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "device/BorgPickMode.h"
#include "device/Form12.h"
#include "device/LiveReception.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "longrec/Form22.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form9.h"
#include "platform/Timer.h"
#include "shell/Form11.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

// The clinic's everyday roads through the program's own windows, each as the clinician's
// presses on a road::Driver: a registration, a live walk test with laps and Borg ratings, the
// long-recording window, a memory download (linked recordings too), a graph made and saved, a
// test opened from the history list and compared, a recovery time edited.
namespace road {

constexpr int kNavigatorRegister = 0;
constexpr int kNavigatorHistory = 4;
constexpr int kNavigatorLive = 14;
constexpr int kLauncherToMenu = 15;
constexpr int kMenuLongRec = 10;
constexpr int kLongRecMenu = 2;
constexpr int kMenuNavigator = 13;
constexpr int kRegister = 0;
constexpr int kCloseRegistration = 4;
constexpr int kLapButton = 1;

// A patient as the clinician types it into the registration window.
struct Patient {
    QString id;
    QString name;
    QString era;  // "西暦", "平成", "昭和" ...
    QString year;
    QString month;
    QString day;
    QString height;
    QString weight;
    bool woman = false;
};

inline bool launcherIdle() {
    Form11& launcher = Forms::Form11();
    return launcher.isVisible() && launcher.Label2->caption() == "4" &&
           !(Forms::Form9_Loaded() && Forms::Form9().isVisible()) &&
           !(Forms::Form2_Loaded() && Forms::Form2().isVisible());
}

// From the launcher's navigator: the registration window, the patient typed field by field and
// registered, the window closed. A box's text is typed over what it shows.
inline void registerPatient(Driver& road, const Patient& p) {
    road.then("navigator", launcherIdle,
              [] { press(Forms::Form11().SSPanel11[kNavigatorRegister]); });
    road.then(
        "registration window", [] { return Forms::Form9_Loaded() && Forms::Form9().isVisible(); },
        [] {});
    road.pause(1000);
    auto sexPressed = std::make_shared<bool>(false);
    road.then("patient typed", [p, sexPressed] {
        Form9& f = Forms::Form9();
        testsupport::typeInto(f.Text2[0], p.id);
        testsupport::typeByInputMethod(f.Text2[1], p.name);
        const auto retype = [](platform::ComboBox& box, const QString& text) {
            testsupport::click(box);
            testsupport::pressKey(Qt::Key_A, Qt::ControlModifier);
            testsupport::typeByInputMethod(box, text);
        };
        // The calendar takes no keys, and its year is picked from the list the calendar fills.
        // What the window already shows is left as it is, as a clinician leaves it.
        if (f.Combo1[5].text() != p.era) {
            testsupport::chooseInCombo(f.Combo1[5], p.era);
        }
        if (f.Combo1[0].text() != p.year) {
            testsupport::chooseInCombo(f.Combo1[0], p.year);
        }
        retype(f.Combo1[1], p.month);
        retype(f.Combo1[2], p.day);
        retype(f.Combo1[3], p.height);
        retype(f.Combo1[4], p.weight);
        *sexPressed = !f.SSOption2[p.woman ? 1 : 0].value();
        if (*sexPressed) {
            testsupport::click(f.SSOption2[p.woman ? 1 : 0]);
        }
    });
    road.pause(500);
    auto files = std::make_shared<qsizetype>(0);
    // The press waits until what was typed has reached the screen, a pressed sex holding the
    // focus: a focus move still on its way would take the press off the button.
    road.then(
        "register",
        [p, sexPressed] {
            Form9& f = Forms::Form9();
            platform::SSOption& sex = f.SSOption2[p.woman ? 1 : 0];
            return sex.value() && (!*sexPressed || testsupport::hasFocus(sex));
        },
        [files] {
            *files = QDir("data").entryList({"*.KPF"}).size();
            press(Forms::Form9().SSCommand4[kRegister]);
        });
    road.then(
        "registered", [files] { return QDir("data").entryList({"*.KPF"}).size() > *files; }, [] {});
    road.pause(500);
    road.then("close registration", [] { press(Forms::Form9().Command16[kCloseRegistration]); });
    road.then(
        "registration closed", [] { return !Forms::Form9().isVisible(); }, [] {});
}

// The simulated oximeter's live stream: a Continua frame each second of the program's clock
// while the program listens, by the sample the measurement is at (-1 while it connects), the
// clock held until the program has taken it.
class LiveStream {
public:
    LiveStream(oxisim::PtyPair& link, Driver& road, std::function<std::pair<int, int>(int)> shape)
        : m_road(road), m_oximeter(link), m_shape(std::move(shape)) {
        road.holdClock = [this] { return m_awaiting; };
        QObject::connect(&m_timer, &platform::Timer::Tick, [this, &link] {
            if (!Forms::Form2_Loaded()) {
                return;
            }
            Form2& main = Forms::Form2();
            const platform::PDQComm& port = *main.reception().PDQComm2;
            if (!link.isOpen() || !port.portOpen() || port.rThreshold() == 0 ||
                main.live().Live_End_Running == 1) {
                return;
            }
            if (!m_connected) {
                m_connected = true;
                QObject::connect(main.reception().PDQComm2, &platform::PDQComm::OnComm, &m_context,
                                 [this] { m_awaiting = false; });
            }
            const auto [spo2, pulse] = m_shape(g_Run_Mode == 3 ? g_Live_Sample_No : -1);
            m_awaiting = m_oximeter.send(oxisim::continuaValue(spo2, pulse));
        });
        m_timer.setEnabled(true);
    }
    ~LiveStream() { m_road.holdClock = {}; }
    LiveStream(const LiveStream&) = delete;
    LiveStream& operator=(const LiveStream&) = delete;

private:
    Driver& m_road;
    oxisim::Oximeter m_oximeter;
    std::function<std::pair<int, int>(int)> m_shape;
    platform::Timer m_timer{nullptr, 1000, false};
    bool m_awaiting = false;
    bool m_connected = false;
    // The context of the program's receive event: the stream's part ends with it.
    QObject m_context;
};

// A live walk test of the first listed patient, from the launcher's navigator: the lap button
// pressed at the given samples of the measurement, the walk ended at `endAt`, the remainder
// picked in the lap count, the measurement ended and saved.
// On the live screen, the patient list opened by its button and the patient of that name chosen
// by a double click on its row.
inline void chooseLivePatient(Driver& road, const QString& name) {
    road.then(
        "live screen",
        [] { return Forms::Form2().isVisible() && Forms::Form2().live().SSPanel16[1].isEnabled(); },
        [] { press(Forms::Form2().live().SSPanel16[1]); });
    const auto rowOf = [name] {
        platform::VSFlexGrid& grid = *Forms::Form9().vsFlexGrid3;
        for (int r = 1; r < grid.rows(); ++r) {
            if (grid.textMatrix(r, 2).trimmed() == name) {
                return r;
            }
        }
        return 0;
    };
    road.then(
        "patient list", [rowOf] { return Forms::Form9().isVisible() && rowOf() > 0; },
        [rowOf] { doubleClickCell(*Forms::Form9().vsFlexGrid3, rowOf(), 2); });
}

// A Borg rating as the clinician picks it at a minute's prompt: the chest's value, then the
// legs'.
struct BorgRating {
    QString chest;
    QString legs;
};

struct Walk {
    QList<int> lapsAt;
    int endAt = 0;
    QString remainder;
    QList<BorgRating> borg;
};

// The value label of the live panel's Borg row that reads `caption`.
inline platform::Label* borgValue(const QString& caption) {
    for (const auto& [index, label] : Forms::Form2().live().Label70) {
        if (index != 10 && index != 11 && label->caption().trimmed() == caption) {
            return label;
        }
    }
    return nullptr;
}

// At the next minute's prompt, the chest's value and then the legs' pressed on the Borg row.
inline void rateBorg(Driver& road, const BorgRating& rating) {
    road.then(
        "chest Borg " + rating.chest,
        [rating] {
            platform::Label* value = borgValue(rating.chest);
            return Forms::Form2().live().Timer12->enabled() && value != nullptr &&
                   value->isEnabled() &&
                   Forms::Form2().Label50[9].caption() != device::kBorgLegsPrompt;
        },
        [rating] { press(*borgValue(rating.chest)); });
    road.then(
        "legs Borg " + rating.legs,
        [rating] {
            platform::Label* value = borgValue(rating.legs);
            return Forms::Form2().Label50[9].caption() == device::kBorgLegsPrompt &&
                   value != nullptr && value->isEnabled();
        },
        [rating] { press(*borgValue(rating.legs)); });
}

inline void liveWalk(Driver& road, platform::VirtualClock& clock, const QString& name,
                     const Walk& w) {
    road.then("navigator", launcherIdle, [] { press(Forms::Form11().SSPanel11[kNavigatorLive]); });
    chooseLivePatient(road, name);
    road.then(
        "chosen",
        [name] {
            return !Forms::Form9().isVisible() && Forms::Form2().testData().Text2[1].text() == name;
        },
        [] { press(*Forms::Form2().live().SSCommand2); });
    road.then(
        "measure start",
        [] { return Forms::Form2().live().SSCommand2->caption() == QStringLiteral("測定開始"); },
        [&clock] {
            // While the walk is measured, time goes on only as the clinician's clock moves.
            clock.setAdvanceOnDoEvents(false);
            press(*Forms::Form2().live().SSCommand2);
        });
    road.then(
        "walking",
        [] {
            Form2& m = Forms::Form2();
            if (m.live().SSCommand2->caption() == QStringLiteral("歩行開始")) {
                press(*m.live().SSCommand2);
            }
            return g_Run_Mode == 3;
        },
        [] {});
    for (const int at : w.lapsAt) {
        road.then(
            "lap", [at] { return g_Live_Sample_No >= at; },
            [] { press(Forms::Form2().live().SSCommand30[kLapButton]); });
    }
    for (const BorgRating& rating : w.borg) {
        rateBorg(road, rating);
    }
    road.then(
        "walk end", [w] { return g_Live_Sample_No >= w.endAt; },
        [&road, &clock, w] {
            clock.setAdvanceOnDoEvents(true);
            road.remainder = w.remainder;
            press(*Forms::Form2().live().SSCommand2);
        });
    road.then(
        "saved",
        [] {
            return Forms::Form2().live().SSCommand2->caption() == QStringLiteral("開 始") &&
                   !Forms::Form2().isVisible() && Forms::Form11().isVisible();
        },
        [&road] { road.remainder.clear(); });
}

// The long-recording window from the launcher's menu, until it shows with its menu button.
inline void enterLongRecording(Driver& road) {
    road.then("launcher menu", launcherIdle,
              [] { press(Forms::Form11().SSPanel11[kLauncherToMenu]); });
    road.then(
        "SpO2・PRデータグラフ", [] { return Forms::Form11().SSPanel1[kMenuLongRec].isVisible(); },
        [] { press(Forms::Form11().SSPanel1[kMenuLongRec]); });
    road.then(
        "long-recording window",
        [] {
            return Forms::Form22_Loaded() && Forms::Form22().isVisible() &&
                   Forms::Form22().SSPanel2[kLongRecMenu].isVisible();
        },
        [] {});
    road.pause(1000);
}

// The long-recording window left by its menu's "メインメニュー", and the navigator again.
inline void leaveLongRecording(Driver& road) {
    const auto mainMenuItem = []() -> platform::SSPanel* {
        for (const auto& [index, item] : Forms::Form22().SSPanel2) {
            if (item->isVisible() &&
                item->caption().trimmed() == QStringLiteral("メインメニュー")) {
                return item;
            }
        }
        return nullptr;
    };
    road.then("その他項目", [] { pressInView(Forms::Form22().SSPanel2[kLongRecMenu]); });
    road.then(
        "メインメニュー", [mainMenuItem] { return mainMenuItem() != nullptr; },
        [mainMenuItem] { pressInView(*mainMenuItem()); });
    road.then(
        "navigator again",
        [] {
            return !Forms::Form22().isVisible() &&
                   Forms::Form11().SSPanel1[kMenuNavigator].isVisible();
        },
        [] { press(Forms::Form11().SSPanel1[kMenuNavigator]); });
}

inline void visitLongRecording(Driver& road) {
    enterLongRecording(road);
    leaveLongRecording(road);
}

}  // namespace road

namespace road {

constexpr int kMenuOtherItems = 2;
constexpr int kMenuDownload = 13;
constexpr int kCloseDownload = 1;
constexpr int kTabHistory = 3;
constexpr int kGraphDateColumn = 10;

// The download window the menu opened: its "ダウンロード" pressed, and once the device's memory
// is listed with at least `rows` recordings, `listed` done.
inline void downloadMemory(Driver& road, const std::unique_ptr<oxisim::MemoryDevice>& device,
                           int rows, std::function<void()> listed) {
    road.then(
        "download window", [] { return Forms::Form12_Loaded() && Forms::Form12().isModalShown(); },
        [] {});
    road.pause(1000);
    road.then("press download", [] { press(*Forms::Form12().SSCommand10); });
    road.then(
        "memory listed",
        [&device, rows] {
            return device && device->dumpSent() &&
                   Forms::Form12().SSCommand10->caption() == QStringLiteral("ダウンロード") &&
                   Forms::Form12().List1->listCount() >= rows;
        },
        std::move(listed));
}

// A double click on the download window's recording `row`, which opens it.
inline void openListedRecording(int row) {
    platform::ListBox& list = *Forms::Form12().List1;
    EXPECT_TRUE(
        testsupport::doubleClickAt(*list.viewport(), list.visualItemRect(list.item(row)).center()));
}

// The download window closed by its "閉じる".
inline void closeDownloadWindow(Driver& road) {
    road.pause(1000);
    road.then("close download", [] { press(Forms::Form12().Command1[kCloseDownload]); });
    road.then(
        "download closed", [] { return !Forms::Form12().isVisible(); }, [] {});
    road.pause(1000);
}

// From the launcher's navigator: the main window, until it shows.
inline void enterMainWindow(Driver& road) {
    road.then("navigator", launcherIdle,
              [] { press(Forms::Form11().SSPanel11[kNavigatorHistory]); });
    road.then(
        "main window", [] { return Forms::Form2().isModalShown(); }, [] {});
    road.pause(1000);
}

// On the main window: its menu's "ダウンロード".
inline void pressDownloadItem(Driver& road) {
    road.then("その他項目", [] { press(Forms::Form2().SSPanel2[kMenuOtherItems]); });
    road.pause(500);
    road.then("ダウンロード", [] { press(Forms::Form2().SSPanel2[kMenuDownload]); });
}

// From the launcher's navigator: the main window and its menu's "ダウンロード".
inline void openDownloadFromMainWindow(Driver& road) {
    enterMainWindow(road);
    pressDownloadItem(road);
}

// From the launcher's navigator: the main window, its menu's "ダウンロード", the memory
// downloaded and its first recording opened (which saves it), the download window closed.
// The device is made by an earlier step, so it is reached through its holder.
inline void downloadFirstRecording(Driver& road,
                                   const std::unique_ptr<oxisim::MemoryDevice>& device) {
    openDownloadFromMainWindow(road);
    downloadMemory(road, device, 1, [] { openListedRecording(0); });
    closeDownloadWindow(road);
}

// From the launcher's navigator: the main window, its menu's "ダウンロード", the memory
// downloaded, "データ連結" checked and the first `count` recordings opened one after the other,
// which marks them linked, the download window closed.
inline void downloadLinked(Driver& road, const std::unique_ptr<oxisim::MemoryDevice>& device,
                           int count) {
    openDownloadFromMainWindow(road);
    downloadMemory(road, device, count, [] { press(*Forms::Form12().Check3); });
    for (int row = 0; row < count; ++row) {
        road.pause(500);
        road.then("open a recording", [row] { openListedRecording(row); });
    }
    closeDownloadWindow(road);
}

// A press on the main window's graph at the pixel nearest to sample `p` of the shown span.
inline void pressGraphAt(double p) {
    platform::VSDraw& g = *Forms::Form2().graph().VSDraw1;
    const QRect area = g.drawingArea();
    const int px = area.left() + int(std::lround(p * area.width() / g.scaleWidth()));
    EXPECT_TRUE(testsupport::clickAt(g, QPoint(px, g.height() / 2)));
}

// On the shown recording: the walk-test graph made from the recording with its walk start at
// sample `walkStart`, and saved by the graph page's "保存".
inline void makeAndSaveGraph(Driver& road, int walkStart) {
    road.then("graph source", [] { press(Forms::Form2().graph().Option1[0]); });
    road.pause(300);
    road.then("開 始", [] { press(*Forms::Form2().graph().SSCommand11); });
    road.pause(500);
    road.then("walk start", [walkStart] { pressGraphAt(walkStart); });
    road.pause(500);
    road.then("save", [] { press(*Forms::Form2().graph().Command6); });
    road.pause(1000);
}

// The history page pressed until it shows, and the test of the row `row` names opened by a double
// click on its graph date.
inline void openFromHistory(Driver& road, std::function<int()> row) {
    auto pressed = std::make_shared<qint64>(-1);
    road.then(
        "history page",
        [pressed] {
            Form2& m = Forms::Form2();
            if (m.SSTab1->tab() == 2 && *pressed >= 0) {
                return true;
            }
            const qint64 now = platform::clock().monotonicMs();
            if (*pressed < 0 || now - *pressed > 2000) {
                *pressed = now;
                press(m.SSPanel10[kTabHistory]);
            }
            return false;
        },
        [] {});
    road.pause(2000);
    road.then("open the test", [row] {
        doubleClickCell(*Forms::Form2().history().vsFlexGrid2, row(), kGraphDateColumn);
    });
    road.pause(1000);
}

constexpr int kTabEvaluation = 0;
constexpr int kTabTestData = 2;
constexpr int kTestDataSave = 1;
constexpr int kComparisonPage = 2;
constexpr std::uint32_t kPastListTick = 0xC0E0FF;

// On the shown walk-test graph: the evaluation screen's comparison page, and there the first
// test of the shown patient's past tests chosen for the comparison.
inline void compareWithFirstPastTest(Driver& road) {
    road.then("データ評価", [] { press(Forms::Form2().SSPanel10[kTabEvaluation]); });
    road.then(
        "evaluation screen",
        [] {
            return Forms::Form2().SSTab1->tab() == 0 &&
                   Forms::Form2().evaluation().SSTab2->isVisible();
        },
        [] {
            EXPECT_TRUE(
                testsupport::pressTab(*Forms::Form2().evaluation().SSTab2, kComparisonPage));
        });
    road.then(
        "past tests listed",
        [] {
            platform::VSFlexGrid& list = *Forms::Form2().compare().vsFlexGrid1;
            return list.isVisible() && list.rows() > 1 && !list.textMatrix(1, 2).isEmpty();
        },
        [] { EXPECT_TRUE(testsupport::pressGridRow(*Forms::Form2().compare().vsFlexGrid1, 1)); });
    road.then(
        "compared",
        [] { return Forms::Form2().compare().vsFlexGrid1->cellBackColorAt(1, 1) == kPastListTick; },
        [] {});
    road.pause(1000);
}

constexpr int kRecoveryPage = 3;
constexpr int kRecoveryStore = 0;

// On the shown walk-test graph: the recovery page, the recovery time of the rate it offers typed
// over the one measured (digits, then Enter), and "保 存".
inline void editRecoveryTime(Driver& road, const QString& digits) {
    road.then("安静回復時間",
              [] { EXPECT_TRUE(testsupport::pressTab(*Forms::Form2().SSTab3, kRecoveryPage)); });
    road.then(
        "recovery page",
        [] {
            Form2& f = Forms::Form2();
            return f.SSTab3->tab() == kRecoveryPage && f.Frame23[8].isEnabled() &&
                   f.testData().Combo19[0].isVisible();
        },
        [digits] {
            testsupport::click(Forms::Form2().testData().Combo19[0]);
            testsupport::pressKey(Qt::Key_Home);
            testsupport::pressKey(Qt::Key_End, Qt::ShiftModifier);
            testsupport::typeText(digits);
            testsupport::pressKey(Qt::Key_Return);
        });
    road.pause(500);
    road.then("保 存", [] { press(Forms::Form2().testData().Command10[kRecoveryStore]); });
    road.pause(1000);
}

constexpr int kTabGraph = 1;

// The graph page pressed until it shows and the recovery time edited there as editRecoveryTime
// does; `onSpo2` tells afterwards whether the recovery page offered the SpO2 recovery.
inline void editRecoveryOnGraphPage(Driver& road, const QString& digits, bool& onSpo2) {
    road.then("歩行テストグラフ", [] { press(Forms::Form2().SSPanel10[kTabGraph]); });
    road.then(
        "graph page", [] { return Forms::Form2().SSTab1->tab() == 1; }, [] {});
    road.pause(1000);
    editRecoveryTime(road, digits);
    road.then("quantity edited",
              [&onSpo2] { onSpo2 = Forms::Form2().Label46[0].caption().startsWith(u'S'); });
}

// The recovery time of that quantity stored in the data folder's test `baseName`, trimmed; empty
// when the record cannot be read.
inline QString storedRecoveryTime(const QString& baseName, bool onSpo2) {
    store::Test_Record stored;
    if (!store::readTestRecordFile(store::recordFilePath(dataFolder(), baseName), stored)) {
        return {};
    }
    return (onSpo2 ? stored.Spo2_Recovery_Time : stored.Pulse_Recovery_Time).trimmed();
}

constexpr int kMainMenuOfPage[] = {0, 10, 16};

// The main window left by its menu's "メインメニュー" on the page it shows, back to the
// launcher's navigator.
inline void leaveMainWindow(Driver& road) {
    road.then("その他項目", [] { press(Forms::Form2().SSPanel2[kMenuOtherItems]); });
    road.pause(500);
    road.then("メインメニュー", [] {
        Form2& f = Forms::Form2();
        press(f.SSPanel2[kMainMenuOfPage[f.SSTab1->tab()]]);
    });
    road.then("back at the launcher", launcherIdle, [] {});
}

}  // namespace road
