/*
 * Builds the patient entry area once: ten captioned frames in three rows, with the existing boxes,
 * options, combos and search buttons moved into them. The frames are placed first from a table,
 * then patientInFrame reparents a control and its position is given relative to its frame. Length
 * limits and the starting sex and era come last. A second call would add another age-unit label
 * and connect the mouse handler again.
 */
#include <QString>
#include <QWidget>

#include "live/form5.h"
#include "patients/BirthFieldRules.h"
#include "patients/PatientFieldRules.h"
#include "platform/Colors.h"

namespace patient = patients::fields;

namespace {

// Every field frame is one entry row high; its box sits under the caption.
constexpr int kPatientFrameHeight = 660;
// The box ends at 250 + 330 = 580, inside the frame height of 660.
constexpr int kPatientBoxTop = 250;
constexpr int kPatientBoxHeight = 330;
// Row tops work out at 300, 1020 and 1740: a frame height of 660 plus a gap of 60 between rows.
constexpr int kPatientRow1 = 300;
constexpr int kPatientRow2 = kPatientRow1 + kPatientFrameHeight + 60;
constexpr int kPatientRow3 = kPatientRow2 + kPatientFrameHeight + 60;

// Returns the control as its own type so that the geometry call can be chained. The parent has to
// be set first, because the position that follows is meant within the frame.
template <class T>
T& patientInFrame(platform::Frame& frame, T& control) {
    control.setParent(&frame);
    return control;
}

}  // namespace

// The patient fields fill the top of the patient area in three rows of captioned frames, above
// the registration button, the message line and the file list.
void form5::layoutPatientFields() {
    // Frames in a row stand 120 apart and end at 10320, for example 120 + 3240 + 120 = 3480 for
    // the second frame of row 1 and 6960 + 3360 = 10320 for the last. Widening one means moving
    // those to its right.
    const struct {
        int index;
        const char* caption;
        int left, top, width;
    } frames[] = {
        {0, "識別番号", 120, kPatientRow1, 3240},
        {3, "名前", 3480, kPatientRow1, 3360},
        {6, "性別", 6960, kPatientRow1, 3360},
        {4, "生年月日", 120, kPatientRow2, 6720},
        {7, "身長 (0.00.cm)", 6960, kPatientRow2, 1620},
        {8, "体重 (0.00Kg)", 8700, kPatientRow2, 1620},
        {9, "BMI", 120, kPatientRow3, 1320},
        {2, "診療科名", 1560, kPatientRow3, 2820},
        {5, "担当医師", 4500, kPatientRow3, 2820},
        {1, "理学療法士", 7440, kPatientRow3, 2880},
    };
    for (const auto& f : frames) {
        Frame1[f.index].setCaption(QString::fromUtf8(f.caption));
        Frame1[f.index].setGeometryTwips(f.left, f.top, f.width, kPatientFrameHeight);
    }
    // The lambda passes on the frame index and drops the other event arguments.
    Frame1.connectEach(&platform::Frame::MouseMove,
                       [this](int i, auto&&...) { Frame1_MouseMove(i); });

    patientInFrame(Frame1[0], Text2[patient::Id])
        .setGeometryTwips(120, kPatientBoxTop, 2580, kPatientBoxHeight);
    // The button starts 80 past the end of its box: 120 + 2580 + 80 = 2780.
    patientInFrame(Frame1[0], Command16[0]).setGeometryTwips(2780, kPatientBoxTop, 330, 330);
    patientInFrame(Frame1[3], Text2[patient::Name])
        .setGeometryTwips(120, kPatientBoxTop, 2700, kPatientBoxHeight);
    patientInFrame(Frame1[3], Command16[1]).setGeometryTwips(2900, kPatientBoxTop, 330, 330);

    const QStringList& eras = patients::birth::eraNames();
    // Five options 720 apart: the last starts at 120 + 4 * 720 = 3000 and ends at 3700, short of
    // the year box at 3840. The era list must hold at least five names.
    for (int i = 0; i <= 4; ++i) {
        SSOption1[i].setCaption(eras[i]);
        patientInFrame(Frame1[4], SSOption1[i])
            .setGeometryTwips(120 + i * 720, kPatientBoxTop, 700, kPatientBoxHeight);
    }
    patientInFrame(Frame1[4], Text2[patient::Year])
        .setGeometryTwips(3840, kPatientBoxTop, 600, kPatientBoxHeight);
    patientInFrame(Frame1[4], Text2[patient::Month])
        .setGeometryTwips(4500, kPatientBoxTop, 420, kPatientBoxHeight);
    patientInFrame(Frame1[4], Text2[patient::Day])
        .setGeometryTwips(4980, kPatientBoxTop, 420, kPatientBoxHeight);
    patientInFrame(Frame1[4], *Text3)
        .setGeometryTwips(5640, kPatientBoxTop, 480, kPatientBoxHeight);
    // Belongs to the frame, its parent, which deletes it; no member keeps a pointer to it.
    auto* years = new platform::Label(&Frame1[4]);
    years->setCaption(QStringLiteral("歳"));
    years->setGeometryTwips(6180, kPatientBoxTop + 30, 420, 270);

    SSOption2[0].setCaption(QStringLiteral("男性"));
    SSOption2[1].setCaption(QStringLiteral("女性"));
    patientInFrame(Frame1[6], SSOption2[0])
        .setGeometryTwips(120, kPatientBoxTop, 900, kPatientBoxHeight);
    patientInFrame(Frame1[6], SSOption2[1])
        .setGeometryTwips(1140, kPatientBoxTop, 900, kPatientBoxHeight);

    patientInFrame(Frame1[7], Text2[patient::Height])
        .setGeometryTwips(120, kPatientBoxTop, 1380, kPatientBoxHeight);
    patientInFrame(Frame1[8], Text2[patient::Weight])
        .setGeometryTwips(120, kPatientBoxTop, 1380, kPatientBoxHeight);
    // The label is 60 lower in height than a box, so a top 30 further down centres it on the box
    // line.
    patientInFrame(Frame1[9], *Label58).setGeometryTwips(120, kPatientBoxTop + 30, 1080, 270);
    patientInFrame(Frame1[2], *Combo2).setGeometryTwips(120, kPatientBoxTop, 2580, 330);
    patientInFrame(Frame1[5], *Combo4).setGeometryTwips(120, kPatientBoxTop, 2580, 330);
    patientInFrame(Frame1[1], *Combo3).setGeometryTwips(120, kPatientBoxTop, 2640, 330);

    // Six characters hold a value such as 170.25, two decimals included.
    Text2[patient::Height].setMaxLength(6);
    Text2[patient::Weight].setMaxLength(6);
    Text2[patient::Month].setMaxLength(2);
    Text2[patient::Day].setMaxLength(2);
    Text3->setMaxLength(3);
    SSCommand4[0].setCaption(QStringLiteral("検査前登録"));
    // The top is 1740 + 660 + 120 = 2520 and the bottom 2910, which keeps the button above the
    // list frame that placePatientList puts at 3000.
    SSCommand4[0].setGeometryTwips(120, kPatientRow3 + kPatientFrameHeight + 120, 1500, 390);
    SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    // These look-ups are not tested for null as the record loader's are, so m_Sex and m_Birth_Era
    // must already be numbers of existing options.
    SSOption2[m_Sex].setValue(true);
    SSOption1[m_Birth_Era].setValue(true);
}
