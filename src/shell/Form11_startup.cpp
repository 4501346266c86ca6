#include <QDir>

#include "common/LiveGlobals.h"
#include "common/LivePlot.h"
#include "common/ProgramFolders.h"
#include "common/SingleInstance.h"
#include "common/SkipOnFailure.h"
#include "common/StartupFolders.h"
#include "common/WindowRequests.h"
#include "device/DefaultRegistry.h"
#include "device/Form1.h"
#include "help/Form3.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "platform/HeapPolicy.h"
#include "platform/MsgBox.h"
#include "settings/Form10.h"
#include "shell/Form11.h"
#include "shell/LauncherState.h"
#include "shell/MenuPages.h"
#include "shell/ShellTexts.h"
#include "store/ParamDefaults.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"

using shell::skipOnFailure;

void Form11::Form_Load() {
    if (shell::anotherCopyRunning()) {
        platform::MsgBox(shell::kAlreadyRunning, platform::vbExclamation, shell::kProgramTitle);
        unload();
        return;
    }
    setMousePointer(Hourglass);
    g_Start_Dir = QDir::currentPath();
    for (const QString& name : {QStringLiteral("data"), QStringLiteral("data0")}) {
        if (!shell::startup::ensureFolder(g_Start_Dir, name)) {
            platform::MsgBox(shell::folderNotMadeText(name), platform::vbExclamation,
                             shell::kProgramTitle);
        }
    }
    const shell::startup::Paths paths = shell::startup::pathsFor(g_Start_Dir);
    g_Data_Folder = paths.dataFolder;
    g_Program_Folder = paths.programFolder;
    shell::startup::finishInterruptedSaves(paths.programFolder);
    // A fresh program folder starts with parameters and an oximeter that work at once.
    store::writeDefaultParamFile(g_Program_Folder);
    device::writeDefaultDeviceRegistry(g_Program_Folder);
    store::prepareDaySeries();
    live::PlotArrays plotArrays{g_Plot_Sample_No, g_Plot_Time,     g_Plot_Spo2,  g_Plot_Pulse,
                                g_Plot_Sample_X,  g_Plot_X_Sample, g_Plot_X_Time};
    live::prepareDayPlotArrays(plotArrays);
    skipOnFailure([] { Forms::Form22(); });
    skipOnFailure([] { Forms::Form1(); });
    skipOnFailure([] { Forms::Form10(); });
    setMousePointer(Hourglass);
    centre();
    SSPanel3->setEnabled(false);
    platform::DoEvents();
    Label2->setCaption(QStringLiteral("1"));
    Gamen_set();
    setMousePointer(Hourglass);
    placeOnMenuSpot(*SSPanel3);
    placeOnMenuSpot(*SSPanel13);
    setMousePointer(Hourglass);
    platform::DoEvents();
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
    g_Form2_First_Show = 1;
    g_Sample_Interval = 1;
    skipOnFailure([] { Forms::Form2().SSTab1->setTab(2); });
    skipOnFailure([this] { Gamen_Kakudai(); });
    // The first live start opens the registered oximeter, not one searched for.
    skipOnFailure([] { Forms::Form1().Para_get2(); });
    g_Download_Shown = 0;
    // What a day's first opening allocates anew beside the arrays made ready above: its series
    // copies, drawing lists and read buffers; a long recording's day takes more than 4 MB.
    constexpr std::size_t kDayHeapRoom = 16u << 20;
    platform::prepareHeapRoom(kDayHeapRoom);
}

void Form11::placeOnMenuSpot(platform::SSPanel& panel) {
    panel.setLeftTwips(Label3->leftTwips());
    panel.setTopTwips(Label4->topTwips());
    panel.setVisible(true);
}

void Form11::Timer1_Timer() {
    SSPanel2->setForeColor(SSPanel2->foreColor() == 0 ? 0x808080 : 0);
    Timer1->setInterval(500);
}

void Form11::Timer2_Timer() {
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Frame1->setEnabled(true);
    platform::DoEvents();
    SSPanel2->setForeColor(0);
    skipOnFailure([] { Forms::Form2(); });
    platform::DoEvents();
    setMousePointer(DefaultPointer);
    SSPanel3->setEnabled(true);
    SSPanel1_Click(13);
}

void Form11::Timer4_Timer() {
    Label11->setCaption(platform::clock().now().toString(QStringLiteral("yyyy/MM/dd  HH:mm:ss")));
}

void Form11::Form_Activate() {
    Gamen_set();
    if (shell::menu::pageNumber(Label2->caption()) == 1) {
        SSPanel1[shell::menu::kBack].setEnabled(false);
    }
    Image2->setBorderStyle(platform::Image::FixedSingle);
    Tushin_OFF();
}

// The launcher's loss of focus closes the main window's pop-up frames. While the main window is
// not loaded (the shutdown has released it) there is nothing to close.
void Form11::Form_Deactivate() {
    if (!Forms::Form2_Loaded()) {
        return;
    }
    skipOnFailure([] {
        Form2& main = Forms::Form2();
        main.Frame9[4].setVisible(false);
        main.Frame9[5].setVisible(false);
        main.Frame9[6].setVisible(false);
        main.SSPanel2[2].setCaption(QStringLiteral("その他項目"));
    });
}

// A window being shown has no frame yet, and a resize made then raises no event of its own: the
// layout would keep the outer size. The show applies the modes again with the frame known.
void Form11::Form_Resize() {
    if (!isVisible()) {
        m_sizedBeforeShown = true;
        return;
    }
    skipOnFailure([this] { Gamen_Kakudai(); });
}

void Form11::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (!m_sizedBeforeShown) {
        return;
    }
    m_sizedBeforeShown = false;
    // The centring of the load halved a size without the frame.
    centre();
    skipOnFailure([this] { Gamen_Kakudai(); });
}

void Form11::Image1_Click() {
    Timer6->setEnabled(true);
}

void Form11::Image2_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image2->setBorderStyle(platform::Image::FixedSingle);
    static const char* const kHeadings[] = {
        "メニュー画面 No 1  各項目 ",
        "メニュー画面 No 2  各項目 ",
        "メニュー画面 No 3  各項目 ",
        "メニュー画面 No 4  歩行テストグラフ作成 ナビ",
    };
    const int page = shell::menu::pageNumber(Label2->caption());
    if (page >= 1 && page <= 4) {
        g_Help_Heading = QString::fromUtf8(kHeadings[page - 1]);
        g_Help_Sub_Page = page;
    }
    g_Help_Page = 11;
    Forms::Form3().Timer1->setEnabled(true);
}

void Form11::Image2_MouseMove() {
    Image2->setBorderStyle(platform::Image::NoBorder);
}

void Form11::SSPanel2_MouseMove() {
    Image2->setBorderStyle(platform::Image::FixedSingle);
}

void Form11::Frame11_MouseMove() {
    for (int item : {5, 10, 11, 15}) {
        SSPanel11[item].setBevelOuter(platform::SSPanel::Raised);
    }
    for (int item : {10, 11, 15}) {
        SSPanel11[item].setForeColor(0);
    }
}
