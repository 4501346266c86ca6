#include <QFileInfo>

#include "common/MainWindowPatientRequests.h"
#include "common/ProgramFolders.h"
#include "longrec/Form22.h"
#include "mainwindow/ShownSlot.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

// A window left without giving back (none can be) keeps the first values it took.
void Form22::Slots_Swap_In(std::unique_ptr<mainwindow::ShownSlot> mainSlot) {
    if (m_MainSlot) {
        return;
    }
    m_MainSlot = std::move(mainSlot);
    if (m_OwnSlot) {
        m_OwnSlot->putBack();
        m_OwnSlot.reset();
    }
}

// A test whose file went while this window was in front (deleted from its list) is no longer
// the main window's to show.
void Form22::Slots_Swap_Out() {
    if (!m_MainSlot) {
        return;
    }
    m_OwnSlot = std::make_unique<mainwindow::ShownSlot>();
    const std::unique_ptr<mainwindow::ShownSlot> mainSlot = std::move(m_MainSlot);
    mainSlot->putBack();
    const QString shown = store::trimBlanks(g_Test_File);
    if (!shown.isEmpty() && !QFileInfo::exists(store::recordFilePath(g_Data_Folder, shown))) {
        if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
            main->deletedPatientFollow(shown);
        }
    }
}

void Form22::Form_Unload(int& /*cancel*/) {
    Slots_Swap_Out();
}
