#include "device/Form20.h"

#include "device/AdapterCommands.h"
#include "settings/ParamSaveRules.h"

PEDION_DEFINE_FORM(Form20)

namespace {

template <class W>
void place(W& w, QWidget* page, int left, int top, int width, int height) {
    w.setParent(page);
    w.setGeometryTwips(left, top, width, height);
}

void layoutTabs(Form20& f) {
    f.setClientSize(9600, 7200);
    f.SSTab1->setGeometryTwips(120, 120, 9360, 6960);
    f.SSTab1->setTabs(2);
    f.SSTab1->setTabsPerRow(2);
    f.SSTab1->setTabCaption(0, QStringLiteral("ペアリング"));
    f.SSTab1->setTabCaption(1, QStringLiteral("通信確認"));
    place(*f.SSTab2, f.SSTab1->page(0), 120, 120, 9000, 6200);
    f.SSTab2->setTabs(2);
    f.SSTab2->setTabsPerRow(2);
    f.SSTab2->setTabCaption(0, QStringLiteral("シングル接続"));
    f.SSTab2->setTabCaption(1, QStringLiteral("マルチ接続"));
}

// Slot 0 on the single tab, slots 1..4 on the multi tab; the PIN line never shows the PIN.
void layoutSlots(Form20& f) {
    QWidget* single = f.SSTab2->page(0);
    QWidget* multi = f.SSTab2->page(1);
    place(*f.Text3, single, 120, 3960, 4200, 300);
    f.Text3->setText(settings::kNoDeviceName);
    place(*f.Text1, single, 4440, 3960, 2400, 300);
    place(f.Label1[27], single, 120, 4380, 4200, 300);
    place(f.Label1[31], single, 4440, 4380, 4200, 300);
    place(f.Label1[17], single, 120, 4740, 2400, 300);
    f.Label1[27].setCaption(settings::kNoDeviceName);
    f.Label1[31].setCaption(settings::kNoDeviceName);
    f.Label1[17].setCaption(settings::kPinMask);

    constexpr int kSlotLabels[4][2] = {{13, 12}, {14, 10}, {15, 1}, {16, 7}};
    for (int slot = 0; slot < 4; ++slot) {
        const int top = 3240 + 420 * slot;
        platform::Label& name = f.Label1[kSlotLabels[slot][0]];
        platform::Label& address = f.Label1[kSlotLabels[slot][1]];
        place(name, multi, 120, top, 4200, 300);
        place(address, multi, 4440, top, 4200, 300);
        name.setCaption(settings::kNoDeviceName);
        address.setCaption(settings::kNoDeviceName);
    }
}

void layoutSearch(Form20& f) {
    const QString seek = QStringLiteral("検 索");
    for (int tab = 0; tab < 2; ++tab) {
        QWidget* page = f.SSTab2->page(tab);
        const int button = tab == 0 ? 0 : 7;
        place(f.Command5[button], page, 7560, 120, 1200, 375);
        f.Command5[button].setCaption(seek);
        place(f.Label1[tab == 0 ? 24 : 29], page, 120, 120, 7320, 300);
        place(f.List2[tab], page, 120, 540, 8640, tab == 0 ? 2160 : 2520);
    }
    place(f.Label1[25], f.SSTab2->page(0), 120, 2820, 8640, 300);
    place(*f.Frame_Master, f.SSTab2->page(0), 120, 5100, 5400, 600);
    f.Frame_Master->setCaption(QStringLiteral("マスター/スレーブ"));
    f.Option2[0].setCaption(QStringLiteral("端末　= マスター"));
    f.Option2[1].setCaption(QStringLiteral(" ＰＣ = マスター    "));
    f.Option2[0].setGeometryTwips(120, 240, 2400, 300);
    f.Option2[1].setGeometryTwips(2640, 240, 2640, 300);
    f.Option2[0].setValue(true);
    place(f.Label1[3], f.SSTab2->page(0), 4440, 4740, 3000, 300);
    place(f.Command1[0], f.SSTab2->page(0), 5640, 5220, 1200, 375);
    f.Command1[0].setCaption(QStringLiteral("登 録"));
    place(f.Command5[8], f.SSTab2->page(0), 7560, 5220, 1200, 375);
    f.Command5[8].setCaption(QStringLiteral("実 行"));
}

void layoutCommunication(Form20& f) {
    QWidget* page = f.SSTab1->page(1);
    place(*f.Label6, page, 120, 120, 6000, 300);
    place(*f.Combo1, page, 120, 480, 2400, 300);
    for (const QString& mode :
         {QStringLiteral("シングル"), QStringLiteral("マルチ_M1"), QStringLiteral("マルチ_M2")}) {
        f.Combo1->addItem(mode);
    }
    place(f.Command5[6], page, 2640, 480, 1080, 300);
    f.Command5[6].setCaption(QStringLiteral("再送信"));
    place(*f.Command2, page, 3840, 480, 900, 300);
    f.Command2->setCaption(QStringLiteral("OFF"));
    f.Command2->hide();

    place(f.Label1[0], page, 120, 960, 300, 300);
    place(f.Command5[1], page, 540, 900, 1080, 375);
    f.Command5[1].setCaption(QStringLiteral("開 始"));
    place(f.Command5[2], page, 1740, 900, 1080, 375);
    f.Command5[2].setCaption(QStringLiteral("切 断"));
    place(*f.Label10, page, 3000, 960, 5400, 300);
    f.Label10->setCaption(QStringLiteral("PC_BT_ADRESS = "));

    place(*f.Combo2, page, 120, 1440, 2400, 300);
    for (const QString& command : device::adapterCommandList()) {
        f.Combo2->addItem(command);
    }
    f.Combo2->setText(QStringLiteral("ATZ"));
    place(f.Command5[3], page, 2640, 1440, 900, 300);
    place(*f.Text2, page, 3720, 1440, 3600, 300);
    place(f.Command5[5], page, 7440, 1440, 900, 300);
    for (const int send : {3, 5}) {
        f.Command5[send].setCaption(QStringLiteral("送信"));
    }

    place(*f.Frame_View, page, 120, 1860, 2880, 600);
    place(*f.Frame_List, page, 3120, 1860, 2520, 600);
    place(*f.Frame_LineEnd, page, 5760, 1860, 3000, 600);
    const std::pair<platform::OptionButton*, const char*> options[] = {
        {&f.Option4[1], "ASCIIデータ"}, {&f.Option4[0], "コンテニュア"},
        {&f.Option3[0], "自動クリア"},  {&f.Option3[1], "連 続"},
        {&f.Option5[0], "なし"},        {&f.Option5[1], "CR"},
        {&f.Option5[2], "CR+LF"}};
    for (const auto& [option, caption] : options) {
        option->setCaption(QString::fromUtf8(caption));
    }
    f.Option4[1].setGeometryTwips(120, 240, 1320, 300);
    f.Option4[0].setGeometryTwips(1440, 240, 1320, 300);
    f.Option3[0].setGeometryTwips(120, 240, 1320, 300);
    f.Option3[1].setGeometryTwips(1440, 240, 960, 300);
    for (int i = 0; i < 3; ++i) {
        f.Option5[i].setGeometryTwips(120 + 960 * i, 240, 900, 300);
    }
    f.Option4[1].setValue(true);
    f.Option3[0].setValue(true);
    f.Option5[2].setValue(true);

    place(*f.List1, page, 120, 2580, 7440, 3600);
    place(f.Command5[4], page, 7680, 2580, 1080, 375);
    f.Command5[4].setCaption(QStringLiteral("クリア"));
    place(*f.Label2, page, 7680, 3060, 1080, 300);
    place(*f.Label4, page, 7680, 3420, 1080, 300);
    place(*f.Label5, page, 7680, 3780, 1080, 300);
    f.Command5[9].setCaption(QStringLiteral("送信"));
    f.Command5[9].hide();
}

}  // namespace

Form20::Form20() {
    layoutTabs(*this);
    layoutSlots(*this);
    layoutSearch(*this);
    layoutCommunication(*this);
    Option3.connectEach(&platform::OptionButton::Click,
                        [this](int i) { Data_List_Continuous = i; });
    Option5.connectEach(&platform::OptionButton::Click, [this](int i) { Line_End_Mode = i; });
    PDQComm1->setSettings(QStringLiteral("9600,N,8,1"));
    PDQComm1->setRThreshold(2);
}
