/*
 * Builds the capture window and routes its frame, menu and slider signals to their handlers. The
 * constructor first runs the connect steps, making the controls that sit inside Frame7 in between,
 * then lays everything out, and wires the frame handlers last.
 */
#include "live/form5.h"
#include "store/TestList.h"

PEDION_DEFINE_FORM(form5)

// The entry wiring moves its boxes into their frames, which places them in the focus chain: the
// patient controls made after it follow them there.
form5::form5() : m_Patient_List_Cache(std::make_unique<store::TestListCache>()) {
    connectRun();
    connectSave();
    connectBorg();
    connectEntry();
    // These arrays are empty until made here, as the header gives them no initial controls; code
    // that indexes them has to come later.
    SSOption1 = platform::makeControls<platform::SSOption>(Frame7, 0, 4);
    SSOption2 = platform::makeControls<platform::SSOption>(Frame7, 0, 1);
    SSCommand4 = platform::makeControls<platform::SSCommand>(Frame7, {0});
    connectPatientGrid();
    Frame1 = platform::makeControls<platform::Frame>(Frame7, 0, 9);
    connectPatientFields();
    layoutControls();
    connectFrameHandlers();
}

void form5::connectFrameHandlers() {
    SSPanel11.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel11_Click(i); });
    connect(Image1, &platform::Image::Click, this, &form5::Image1_Click);
    connect(Image1, &platform::Image::MouseMove, this, &form5::Image1_MouseMove);
    Frame2.connectEach(&platform::Frame::MouseMove,
                       [this](int i, auto&&...) { Frame2_MouseMove(i); });
    connect(Frame12, &platform::Frame::MouseMove, this, &form5::Frame12_MouseMove);
    connect(Frame4, &platform::Frame::MouseMove, this, &form5::Frame4_MouseMove);
    Slider1.connectEach(&platform::Slider::Change, [this](int i) { Slider1_Change(i); });
    Slider1.connectEach(&platform::Slider::Scroll, [this](int i) { Slider1_Change(i); });
}

// Defined here, where store/TestList.h is included, because the header only forward-declares the
// cache type that the unique_ptr member deletes.
form5::~form5() = default;
