/*
 * Builds the adapter pairing window in code: the constructor attaches the handlers, lays out the
 * controls that the header has already created, then sets the starting state. The layout works
 * from the outside in. layoutFrame sets up the two nested tab strips, and the page functions then
 * move controls onto the pages of those strips. Positions are in twips relative to the immediate
 * parent, so moving a frame carries its contents along. Controls are addressed by array index, and
 * the same indexes are used by the class's other methods, so an index here cannot be renumbered
 * alone.
 */
#include "device/Form20.h"

#include <QFont>

#include "common/PairingMaskTexts.h"
#include "common/ShellPictures.h"
#include "device/AdapterCommands.h"
#include "device/AdapterMulti.h"
#include "platform/Twips.h"

PEDION_DEFINE_FORM(Form20)

namespace {

// Text of the status lines before anything was searched or registered.
const QString kSearchPromptDesign = QStringLiteral(
    "接続する機器の検索　........................................................................"
    " ");
const QString kRegisterPromptDesign = QStringLiteral(
    "機器情報を 登録 "
    "します.............................................................................");
const QString kMultiPromptDesign = QStringLiteral(
    "各マルチ番号の 機器情報を 登録 します...............................................");

// The parent is set before the geometry because Qt's setParent moves a widget to (0, 0) of its new
// parent; in the other order the position would be lost. Header members start as children of the
// form, so this call is what puts them on a page or into a frame.
template <class W>
void place(W& w, QWidget* parent, int left, int top, int width, int height) {
    w.setParent(parent);
    w.setGeometryTwips(left, top, width, height);
}

// The height is fixed at 300 twips, which is 20 pixels at 96 dpi. The text is decoded with
// fromUtf8, so the plain string literals passed here and to the two helpers below must reach the
// program as UTF-8.
void caption(platform::Label& label, QWidget* parent, int left, int top, int width,
             const char* text) {
    place(label, parent, left, top, width, 300);
    label.setCaption(QString::fromUtf8(text));
}

void frame(platform::Frame& f, QWidget* parent, int left, int top, int width, int height,
           const char* text) {
    place(f, parent, left, top, width, height);
    f.setCaption(QString::fromUtf8(text));
}

void button(platform::CommandButton& b, QWidget* parent, int left, int top, int width,
            const char* text) {
    place(b, parent, left, top, width, 375);
    b.setCaption(QString::fromUtf8(text));
}

// Has to run before the other layout functions: they ask SSTab1 and SSTab2 for pages, and the tab
// counts are set here.
void layoutFrame(Form20& f) {
    f.setCaption(QStringLiteral("ペアリング．通信確認"));
    f.setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    f.setClientSize(9600, 9600);
    f.SSTab1->setGeometryTwips(120, 120, 9360, 8580);
    f.SSTab1->setTabs(2);
    f.SSTab1->setTabsPerRow(2);
    f.SSTab1->setTabCaption(0, QStringLiteral("ペアリング"));
    f.SSTab1->setTabCaption(1, QStringLiteral("通信確認"));
    // The inner strip lives on page 0 of the outer one, so the single and multi pages are both
    // hidden while the communication tab is in front.
    place(*f.SSTab2, f.SSTab1->page(0), 60, 60, 9180, 7920);
    f.SSTab2->setTabs(2);
    f.SSTab2->setTabsPerRow(2);
    f.SSTab2->setTabCaption(0, QStringLiteral("シングル接続"));
    f.SSTab2->setTabCaption(1, QStringLiteral("マルチ接続"));

    // Outside both strips: the link mode, the help icon and the back button.
    platform::Frame& back = f.Frame6[7];
    // The parent is the form itself, which keeps this bar visible on every tab. The outer strip
    // ends at 120 + 8580 = 8700, and the bar fills 8760 to 9480 of the 9600 twips of client
    // height.
    place(back, &f, 120, 8760, 9360, 720);
    place(*f.Label6, &back, 240, 270, 5400, 300);
    f.Label6->setCaption(QStringLiteral("[　通信接続　：　シングル　]"));
    place(*f.Image1, &back, 6480, 180, 360, 360);
    f.Image1->setStretch(true);
    // The icon is requested at the pixel size of its 360-twip box, 24 pixels at 96 dpi.
    f.Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(360)));
    // The back button shares the Command1 array with the two register buttons, indexes 0 and 1;
    // closeWindow recolours it through index 2.
    button(f.Command1[2], &back, 7800, 180, 1320, "戻 る");
    button(f.Command5[9], &back, 7080, 180, 600, "送信");
    f.Command5[9].hide();
}

// Both sub-tabs open with the same device list: its prompt, its search button and the list.
void layoutDeviceList(Form20& f, int tab, platform::Frame& list, int prompt, int search) {
    // The argument tab selects both the page of SSTab2 and the entry of List2, so the two must
    // stay in step. The arguments prompt and search are indexes into Label1 and Command5: 24 and 0
    // for the single page, 29 and 7 for the multi page.
    frame(list, f.SSTab2->page(tab), 120, 60, 8760, 2280, "機器リスト");
    place(f.Label1[prompt], &list, 120, 300, 7200, 300);
    f.Label1[prompt].setCaption(kSearchPromptDesign);
    button(f.Command5[search], &list, 7440, 240, 1200, "検 索");
    place(f.List2[tab], &list, 120, 720, 8520, 1440);
}

void layoutSingle(Form20& f) {
    QWidget* page = f.SSTab2->page(0);
    layoutDeviceList(f, 0, f.Frame6[0], 24, 0);

    platform::Frame& chosen = f.Frame1[0];
    frame(chosen, page, 120, 2400, 8760, 2100, "選択機器情報");
    caption(f.Label3[0], &chosen, 240, 360, 1560, "機器名 変更 ：");
    place(*f.Text3, &chosen, 1800, 330, 4800, 330);
    // The placeholder marks that no device has been taken yet. The parameter saver reads this box,
    // so another starting text could be stored as a device name.
    f.Text3->setText(device::kNoDeviceName);
    caption(f.Label3[1], &chosen, 240, 780, 1560, "アドレス ：");
    place(f.Label1[3], &chosen, 1800, 780, 3000, 300);
    f.Label1[3].setCaption(device::kNoDeviceName);
    caption(f.Label3[2], &chosen, 240, 1200, 1560, "PINコード ：");
    place(*f.Text1, &chosen, 1800, 1170, 2400, 330);
    f.Text1->setPasswordChar(QStringLiteral("*"));
    f.Text1->setText(device::kPinMask);
    place(*f.Frame_Master, &chosen, 4800, 1080, 3840, 900);
    f.Frame_Master->setCaption(QStringLiteral("マスター/スレーブ"));
    f.Option2[0].setCaption(QStringLiteral("端末　= マスター"));
    f.Option2[1].setCaption(QStringLiteral(" ＰＣ = マスター    "));
    // The option buttons were created as children of Frame_Master in the header, so they need
    // geometry but no place call. The same holds for the other option arrays.
    f.Option2[0].setGeometryTwips(120, 240, 3600, 300);
    f.Option2[1].setGeometryTwips(120, 540, 3600, 300);
    f.Option2[0].setValue(true);

    place(f.Label1[25], page, 120, 4680, 7320, 300);
    f.Label1[25].setCaption(kRegisterPromptDesign);
    button(f.Command1[0], page, 7560, 4620, 1320, "登 録");

    platform::Frame& stored = f.Frame6[1];
    frame(stored, page, 120, 5160, 6120, 1500, "ペアリング情報");
    // Pairs the Label1 index of a value with the caption beside it. The value indexes follow no
    // order, while the captions use Label3[3] to Label3[5] in sequence. Row 2, for example, puts
    // Label3[5] and Label1[17] at top 300 + 390 * 2 = 1080.
    const std::pair<int, const char*> storedLines[] = {
        {27, "機 器 名 ："}, {31, "アドレス ："}, {17, "PINコード ："}};
    for (int row = 0; row < 3; ++row) {
        const int top = 300 + 390 * row;
        caption(f.Label3[3 + row], &stored, 240, top, 1440, storedLines[row].second);
        place(f.Label1[storedLines[row].first], &stored, 1680, top, 4320, 300);
    }
    f.Label1[27].setCaption(device::kNoDeviceName);
    f.Label1[31].setCaption(device::kNoDeviceName);
    f.Label1[17].setCaption(device::kPinMask);

    platform::Frame& dongle = f.Frame6[2];
    frame(dongle, page, 6360, 5160, 2520, 1500, "USB ドングル初期化");
    button(f.Command5[8], &dongle, 600, 600, 1320, "実 行");
}

void layoutMulti(Form20& f) {
    QWidget* page = f.SSTab2->page(1);
    layoutDeviceList(f, 1, f.Frame6[3], 29, 7);

    platform::Frame& chosen = f.Frame1[1];
    frame(chosen, page, 120, 2400, 8760, 1260, "選択機器情報");
    caption(f.Label3[6], &chosen, 240, 360, 1320, "機器名 変更");
    place(*f.Text4, &chosen, 1560, 330, 4560, 330);
    f.Text4->setText(device::kNoDeviceName);
    caption(f.Label3[7], &chosen, 240, 780, 1320, "アドレス");
    place(f.Label1[21], &chosen, 1560, 780, 3000, 300);
    f.Label1[21].setCaption(device::kNoDeviceName);
    // The roles are fixed captions here, whereas the single page offers them as a choice through
    // Option2.
    caption(f.Label3[8], &chosen, 6360, 360, 2280, "PC =マスター");
    caption(f.Label3[9], &chosen, 6360, 780, 2280, "機器 =スレーブ");

    frame(*f.Frame_Slots, page, 120, 3720, 8760, 2520, "選択機器情報の取り込み");
    // One row per slot: the Label1 index of the device name, then that of the address. Swapping
    // two numbers would show a name in an address field without any error.
    constexpr int kSlotLabels[4][2] = {{13, 12}, {14, 10}, {15, 1}, {16, 7}};
    // Fills a grid of two columns and two rows, left to right. Slot 3 gets left 120 + 4320 = 4440
    // and top 240 + 1140 = 1380, with captions Label3[16] and Label3[17], the last entries of that
    // array. Slots count from 0 but are captioned from 1.
    for (int slot = 0; slot < 4; ++slot) {
        const int left = 120 + 4320 * (slot % 2);
        const int top = 240 + 1140 * (slot / 2);
        f.Option1[slot].setGeometryTwips(left, top, 1200, 330);
        f.Option1[slot].setCaption(QStringLiteral("ﾏﾙﾁ_") + QString::number(slot + 1));
        caption(f.Label3[10 + 2 * slot], f.Frame_Slots, left + 120, top + 390, 1080, "機器名 ：");
        caption(f.Label3[11 + 2 * slot], f.Frame_Slots, left + 120, top + 750, 1080, "アドレス ：");
        platform::Label& name = f.Label1[kSlotLabels[slot][0]];
        platform::Label& address = f.Label1[kSlotLabels[slot][1]];
        place(name, f.Frame_Slots, left + 1200, top + 390, 2940, 300);
        place(address, f.Frame_Slots, left + 1200, top + 750, 2940, 300);
        name.setCaption(device::kNoDeviceName);
        address.setCaption(device::kNoDeviceName);
    }

    place(f.Label1[22], page, 120, 6420, 7320, 300);
    f.Label1[22].setCaption(kMultiPromptDesign);
    button(f.Command1[1], page, 7560, 6360, 1320, "登 録");
}

void layoutCommunication(Form20& f) {
    QWidget* page = f.SSTab1->page(1);
    platform::Frame& link = f.Frame6[4];
    frame(link, page, 120, 60, 4500, 1260, "通信接続");
    place(*f.Combo1, &link, 120, 300, 2040, 300);
    f.Combo1->addItems(
        {QStringLiteral("シングル"), QStringLiteral("マルチ_M1"), QStringLiteral("マルチ_M2")});
    button(f.Command5[6], &link, 2280, 270, 1080, "再送信");
    button(*f.Command2, &link, 3480, 270, 900, "OFF");
    f.Command2->hide();
    place(*f.Label10, &link, 120, 780, 4260, 300);
    f.Label10->setCaption(QStringLiteral("PC_BT_ADRESS = "));

    frame(*f.Frame_View, page, 4740, 60, 4440, 1260, "     通信");
    // Index order is the reverse of screen order: Option4[1] stands on the left and is the initial
    // choice.
    f.Option4[1].setCaption(QStringLiteral("ASCIIデータ"));
    f.Option4[0].setCaption(QStringLiteral("コンテニュア"));
    f.Option4[1].setGeometryTwips(120, 300, 1680, 300);
    f.Option4[0].setGeometryTwips(1920, 300, 1680, 300);
    f.Option4[1].setValue(true);
    place(f.Label1[0], f.Frame_View, 3840, 300, 300, 300);
    f.Label1[0].setBorderStyle(platform::Label::FixedSingle);
    button(f.Command5[1], f.Frame_View, 120, 720, 1320, "開 始");
    button(f.Command5[2], f.Frame_View, 1560, 720, 1320, "切 断");

    platform::Frame& at = f.Frame6[5];
    frame(at, page, 120, 1380, 4500, 1260, "ATコマンド");
    place(*f.Combo2, &at, 120, 300, 2880, 300);
    f.Combo2->addItems(device::adapterCommandList());
    f.Combo2->setText(QStringLiteral("ATZ"));
    button(f.Command5[3], &at, 3120, 270, 1200, "送信");
    place(*f.Label2, &at, 120, 780, 4260, 300);

    frame(*f.Frame_LineEnd, page, 4740, 1380, 4440, 1260, "送信");
    place(*f.Text2, f.Frame_LineEnd, 120, 300, 2880, 330);
    button(f.Command5[5], f.Frame_LineEnd, 3120, 270, 1200, "送信");
    const char* lineEnds[] = {"なし", "CR", "CR+LF"};
    for (int i = 0; i < 3; ++i) {
        f.Option5[i].setGeometryTwips(120 + 1200 * i, 780, 1140, 300);
        f.Option5[i].setCaption(QString::fromUtf8(lineEnds[i]));
    }
    // CR+LF is preselected to agree with Line_End_Mode, which starts at 2; change both together.
    f.Option5[2].setValue(true);

    platform::Frame& data = f.Frame6[6];
    frame(data, page, 120, 2700, 7080, 5100, "通信データリスト");
    place(*f.List1, &data, 120, 300, 6840, 4680);

    frame(*f.Frame_List, page, 7320, 2700, 1860, 1860, "データ リスト");
    f.Option3[0].setCaption(QStringLiteral("自動クリア"));
    f.Option3[1].setCaption(QStringLiteral("連 続"));
    f.Option3[0].setGeometryTwips(120, 300, 1620, 300);
    f.Option3[1].setGeometryTwips(120, 660, 1620, 300);
    // Matches Data_List_Continuous, which starts at 0.
    f.Option3[0].setValue(true);
    button(f.Command5[4], f.Frame_List, 240, 1200, 1380, "クリア");
    place(*f.Label4, page, 7320, 4680, 1860, 300);
    place(*f.Label5, page, 7320, 5040, 1860, 300);
}

}  // namespace

// The connect calls come first, so what they attach is already in place while the layout sets
// texts and options.
Form20::Form20() : Multi_Replies(std::make_unique<device::MultiRegistrationReplies>()) {
    connectLinkReset();
    connectReceive();
    connectLinkChains();
    connectSearch();
    connectMulti();
    connectWindow();
    layoutFrame(*this);
    layoutSingle(*this);
    layoutMulti(*this);
    layoutCommunication(*this);
    // Nothing is chosen at the start, so the name and PIN fields, the chosen addresses and both
    // register buttons begin disabled.
    for (platform::TextBox* field : {Text1, Text3, Text4}) {
        field->setEnabled(false);
    }
    Label1[3].setEnabled(false);
    Label1[21].setEnabled(false);
    Command1[0].setEnabled(false);
    Command1[1].setEnabled(false);
    // Configures the port without opening it. A threshold of 2 raises the receive event once two
    // characters are waiting; closeWindow sets its own value of 4 before its hang-up sequence.
    PDQComm1->setSettings(QStringLiteral("9600,N,8,1"));
    PDQComm1->setRThreshold(2);
}

// Defined here and not in the header, where MultiRegistrationReplies is only forward declared: the
// unique_ptr needs the complete type to delete it.
Form20::~Form20() = default;
