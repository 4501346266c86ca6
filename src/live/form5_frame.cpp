#include <QtMath>

#include "common/EventFlags.h"
#include "common/FormTop.h"
#include "common/Module3_Mixer.h"
#include "common/RtLogGlobals.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "common/ScreenModes.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "live/RtColours.h"
#include "live/form5.h"
#include "patients/PatientChoice.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"

using shell::skipOnFailure;

void form5::Form_Load() {
    skipOnFailure([this] {
        Module3::Mixer_Open();
        for (int i : {0, 1}) {
            const MixerControl& control = g_Mixer_Controls[static_cast<std::size_t>(i)];
            Frame[i].setCaption(control.name);
            lblMin[i].setCaption(QString::number(control.minimum));
            lblMax[i].setCaption(QString::number(control.maximum));
            int value = 0;
            if (Module3::Volume_Get(g_Mixer_Handle, control, value)) {
                Slider1[i].setMin(control.minimum);
                Slider1[i].setMax(control.maximum);
                Slider1[i].setTickFrequency(control.maximum / 10);
                Slider1[i].setValue(value);
                lblVol[i].setCaption(QString::number(value));
            }
        }
    });
    for (QWidget* panel :
         std::initializer_list<QWidget*>{&Frame3[0], &Frame3[1], &Frame3[2], SSPanel1}) {
        panel->setVisible(false);
    }
    if (g_RT_Screen_Size == shell::screen::kMaximum ||
        g_RT_Screen_Size == shell::screen::kStandard) {
        shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("form5"),
                                       g_RT_Screen_Size);
        centre();
    }
    Label7->setCaption(QString());
    skipOnFailure([this] {
        Form10& settings = Forms::Form10();
        m_Pre_Rest_Min = patients::protocolMinutes(settings.Combo22->text());
        m_Walk_Min = patients::protocolMinutes(settings.Combo23->text());
        m_Post_Rest_Min = patients::protocolMinutes(settings.Combo24->text());
    });
    All_Riset();
    for (std::size_t k = 0; k < g_RT_Borg_Chest.size(); ++k) {
        g_RT_Borg_Chest[k] = QStringLiteral("100");
        g_RT_Borg_Legs[k] = QStringLiteral("100");
    }
    m_List_Pretest_Only = 1;
    Patient_kako_Rireki();
    Hoko_jikan_dsp();
}

void form5::Form_Activate() {
    if (g_RT_Skip_Activate == 1) {
        g_RT_Skip_Activate = 0;
        return;
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    SSPanel11[0].setForeColor(0);
    SSPanel11[3].setForeColor(0);
    SSPanel11[4].setEnabled(false);
    SSPanel11[7].setEnabled(false);
    // A run under way keeps the patient on its panel: the return from a box during the run or
    // its save neither covers the run with the patient list nor asks for a patient again.
    if ((m_Elapsed_Sec != 0 || Timer2->enabled()) && !Text2[1].text().trimmed().isEmpty() &&
        !Frame7->visible()) {
        platform::DoEvents();
        return;
    }
    SSPanel11_Click(1);
    platform::DoEvents();
}

void form5::Form_Resize() {
    if (g_Skip_Next_Event == 1) {
        g_Skip_Next_Event = 0;
        return;
    }
    if (g_Borg_Scale_Max == 0 || g_Borg_Scale_Max == 1) {
        Borg_Scale_Guides(g_Borg_Scale_Max == 1);
        SSPanel6[2].setTopTwips(SSPanel6[1].topTwips() + VSDraw1->heightTwips());
    }
    platform::DoEvents();
    VSDraw1->setAppearance(platform::VSDraw::ThreeD);
}

void form5::Form_Unload(int& /*cancel*/) {
    if (g_Skip_Next_Event == 1) {
        g_Skip_Next_Event = 0;
        return;
    }
    g_Run_Mode = 0;
    for (platform::Timer* timer :
         {Timer7, Timer2, Timer12, Timer13, Timer10, Timer11, Timer8, Timer1}) {
        timer->setEnabled(false);
    }
}

void form5::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    // A help request restarts the Borg-prompt minute count.
    m_Borg_Minute = 0;
    g_Help_Heading = QStringLiteral("歩行テスト RT_キャプチャ測定");
    g_Help_Page = 5;
    g_Help_Sub_Page = 0;
    Forms::Form3().Timer1->setEnabled(true);
}

void form5::Image1_MouseMove() {
    Image1->setBorderStyle(platform::Image::NoBorder);
}

// The pointer leaving the graph for the frames takes the SKIP button away.
void form5::Hide_Skip_Button() {
    Command4->setTopTwips(qRound(1.2 * VSDraw1->topTwips()));
    Command4->setVisible(false);
    Timer18->setEnabled(false);
}

void form5::Frame2_MouseMove(int /*Index*/) {
    Image1->setBorderStyle(platform::Image::FixedSingle);
    Hide_Skip_Button();
}

void form5::Frame1_MouseMove(int /*Index*/) {
    Hide_Skip_Button();
}

// The panels above the run area are too small for the patient fields and the comments: the
// views take the whole run area, from the clock panel's top down to the indicator's foot.
void form5::placeOverRunArea(platform::Frame& view) {
    const int top = Frame3[1].topTwips();
    view.setGeometryTwips(Frame2[1].leftTwips(), top, Frame2[1].widthTwips(),
                          Frame2[0].topTwips() + Frame2[0].heightTwips() - top);
}

void form5::Frame12_MouseMove() {
    Hide_Skip_Button();
    SSPanel11[5].setForeColor(live::rtcolour::kDarkRed);
}

void form5::Frame4_MouseMove() {
    Command1[0].setBackColor(platform::syscolor::kButtonFace);
    Command1[1].setBackColor(platform::syscolor::kButtonFace);
}

void form5::Slider1_Change(int Index) {
    lblVol[Index].setCaption(QString::number(Slider1[Index].value()));
    Module3::Volume_Set(g_Mixer_Handle, g_Mixer_Controls[static_cast<std::size_t>(Index)],
                        lblVol[Index].caption().toInt());
}

int form5::Set_FormTop(QWidget& frm, int optn) {
    return ::Set_FormTop(frm, optn);
}
