#include "device/Form20.h"

#include "settings/ParamSaveRules.h"

PEDION_DEFINE_FORM(Form20)

namespace {

void layoutControls(Form20& f) {
    f.setClientSize(9000, 6000);

    f.Label6->setGeometryTwips(240, 240, 6000, 300);
    f.Combo1->setGeometryTwips(240, 660, 2400, 300);
    for (const QString& mode :
         {QStringLiteral("シングル"), QStringLiteral("マルチ_M1"), QStringLiteral("マルチ_M2")}) {
        f.Combo1->addItem(mode);
    }
    f.Command2->setGeometryTwips(2880, 660, 900, 300);
    f.Command2->setCaption(QStringLiteral("OFF"));
    f.Command2->hide();

    // Slot 0: device name, address and the PIN line, which never shows the PIN.
    f.Text3->setGeometryTwips(240, 1200, 4200, 300);
    f.Text3->setText(settings::kNoDeviceName);
    f.Text1->setGeometryTwips(4680, 1200, 2400, 300);
    f.Label1[27].setGeometryTwips(240, 1680, 4200, 300);
    f.Label1[31].setGeometryTwips(4680, 1680, 4080, 300);
    f.Label1[17].setGeometryTwips(240, 2040, 2400, 300);
    f.Label1[27].setCaption(settings::kNoDeviceName);
    f.Label1[31].setCaption(settings::kNoDeviceName);
    f.Label1[17].setCaption(QStringLiteral("******"));

    // Multi slots 1..4: name label, then address label.
    constexpr int kSlotLabels[4][2] = {{13, 12}, {14, 10}, {15, 1}, {16, 7}};
    for (int slot = 0; slot < 4; ++slot) {
        const int top = 2760 + 420 * slot;
        platform::Label& name = f.Label1[kSlotLabels[slot][0]];
        platform::Label& address = f.Label1[kSlotLabels[slot][1]];
        name.setGeometryTwips(240, top, 4200, 300);
        address.setGeometryTwips(4680, top, 4080, 300);
        name.setCaption(settings::kNoDeviceName);
        address.setCaption(settings::kNoDeviceName);
    }
}

}  // namespace

Form20::Form20() {
    layoutControls(*this);
}
