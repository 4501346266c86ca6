#pragma once

#include <QString>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace graphs {

class ComparePanelView;
class LivePageView;
class TestDataFields;

// What the graph panel takes from the main window: the window and the tabs it is built on, the
// pages it reaches, the frame's controls it sets beside its own (those several pages show, and
// the arrays whose elements are made in several places), and the frame's procedures it runs.
class GraphFrame {
public:
    virtual ~GraphFrame() = default;
    GraphFrame(const GraphFrame&) = delete;
    GraphFrame& operator=(const GraphFrame&) = delete;

    virtual platform::Form& window() = 0;
    virtual platform::SSTab* SSTab1() = 0;
    virtual platform::SSTab* SSTab2() = 0;

    virtual ComparePanelView& compare() = 0;
    virtual LivePageView& live() = 0;
    virtual TestDataFields& testData() = 0;

    virtual platform::Frame* Frame4() = 0;
    virtual platform::Frame* Frame15() = 0;
    virtual platform::Frame* Frame27() = 0;
    virtual platform::SSFrame* SSFrame2() = 0;
    virtual platform::SSFrame* SSFrame4() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame23() = 0;
    virtual platform::ControlArray<platform::Label>& Label11() = 0;
    virtual platform::ControlArray<platform::Label>& Label17() = 0;
    virtual platform::ControlArray<platform::Label>& Label23() = 0;
    virtual platform::ControlArray<platform::Label>& Label28() = 0;
    virtual platform::ControlArray<platform::Label>& Label29() = 0;
    virtual platform::ControlArray<platform::Label>& Label42() = 0;
    virtual platform::ControlArray<platform::Label>& Label46() = 0;
    virtual platform::ControlArray<platform::Label>& Label50() = 0;
    virtual platform::ControlArray<platform::Label>& Label65() = 0;
    virtual platform::ControlArray<platform::PictureBox>& Picture1() = 0;
    virtual platform::ControlArray<platform::PictureBox>& Picture2() = 0;
    virtual platform::ControlArray<platform::SSCommand>& SSCommand6() = 0;
    virtual platform::ControlArray<platform::SSPanel>& SSPanel6() = 0;
    virtual platform::ControlArray<platform::VSDraw>& VSDraw7() = 0;

    // The code of the result pages the main tabs open, and the phase minutes of the test last
    // opened from the history list, which a pick compares with the settings.
    virtual QString& Tab_Item_Code() = 0;
    virtual const QString& Opened_Pre_Rest_Minutes() const = 0;
    virtual const QString& Opened_Walk_Minutes() const = 0;
    virtual const QString& Opened_Post_Rest_Minutes() const = 0;

    virtual void SSCommand6_Click(int Index) = 0;
    // The shown test's record loaded into the analysis state, from its file or from memory, and
    // the history list rebuilt after files were written.
    virtual void Test_File_Load() = 0;
    virtual void Shown_Test_Reload() = 0;
    virtual void kensa_File_Show() = 0;
    // The history page's list, whose pressed row names the test a switch of span opens again.
    virtual platform::VSFlexGrid* vsFlexGrid2() = 0;
    // The RT import's graph of the imported log.
    virtual void WT_Make_RT_Graph() = 0;
    virtual void Tab_Koumoku_On_Off() = 0;
    virtual void Walk_Window_Rebuild() = 0;
    virtual void lockCutControls(bool locked) = 0;

protected:
    GraphFrame() = default;
};

}  // namespace graphs
