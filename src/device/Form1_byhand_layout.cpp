/*
 * Lays out tab page 1, where devices are set by hand: the table in Frame4 and a strip of four
 * frames below it for receive form, line settings, device mode and pairing. It also holds
 * tablesSetUp, the single entry that places and connects both this table and the one on page 0.
 * Each table is placed before its own events are connected, so placing it cannot reach its
 * handlers.
 */
#include <QStringList>

#include "device/DeviceTableRules.h"
#include "device/Form1.h"
#include "device/Form1Placing.h"
#include "platform/Colors.h"
#include "platform/Controls.h"

namespace {

// Gives the frames of the lower strip a common top and height; at 4920 they start 90 below the
// table, which ends at 90 + 4740 = 4830. The frame is returned so that the caller can use it as
// parent.
platform::Frame* byHandFrame(platform::Frame* frame, QWidget* parent, const QString& caption,
                             int left, int width) {
    device::placeShown(*frame, parent);
    frame->setCaption(caption);
    frame->setGeometryTwips(left, 4920, width, 1335);
    return frame;
}

// Column lefts and widths of the table: row button, port, maker, model, interval, memo.
constexpr int kByHandLeft[] = {150, 1140, 2430, 4620, 6810, 8310};
// Neighbouring columns are 60 twips apart, as in 1140 + 1230 = 2370 against 2430, and the memo
// ends at 8310 + 2430 = 10740, within the 10860 of Frame4.
constexpr int kByHandWidth[] = {930, 1230, 2130, 2130, 1440, 2430};
constexpr int kByHandRowTop = 570;
constexpr int kByHandRowStep = 405;

}  // namespace

void Form1::tablesSetUp() {
    // A repeated call must do nothing: it would create the headings and the line settings frame
    // again and connect each handler twice.
    if (m_tablesSetUp) {
        return;
    }
    m_tablesSetUp = true;
    byHandTableLayout();
    byHandTableEvents();
    autoTableLayout();
    autoTableEvents();
}

void Form1::byHandTableLayout() {
    QWidget* page = SSTab1->page(1);
    device::placeShown(*Frame4, page);
    Frame4->setGeometryTwips(120, 90, 10860, 4740);
    const QStringList headings = {QStringLiteral("機器 No"),        QStringLiteral("Com Port番号"),
                                  QStringLiteral("メーカー名"),     QStringLiteral("機種名"),
                                  QStringLiteral("測定間隔（秒）"), QStringLiteral("メモ")};
    for (int c = 0; c < headings.size(); ++c) {
        device::placeLabel(Frame4, headings[c], kByHandLeft[c], 240, kByHandWidth[c]);
    }
    for (int i = 0; i < device::tables::kRows; ++i) {
        const int top = kByHandRowTop + i * kByHandRowStep;
        device::placeShown(Option2[i], Frame4);
        Option2[i].setStyle(platform::OptionButton::Graphical);
        Option2[i].setCaption(QStringLiteral("No_") + QString::number(i + 1));
        Option2[i].setGeometryTwips(kByHandLeft[0], top, kByHandWidth[0], 330);
        // Port, maker, model and interval, in column order; entry c is placed in column c + 1,
        // after the row button.
        platform::ComboBox* combos[] = {&Combo3[i], &Combo4[i], &Combo5[i], &Combo1[i]};
        for (int c = 0; c < 4; ++c) {
            device::placeShown(*combos[c], Frame4);
            combos[c]->setGeometryTwips(kByHandLeft[c + 1], top, kByHandWidth[c + 1], 330);
        }
        device::placeShown(Text4[i], Frame4);
        // This limits typing only. cutMemo fits the text to its stored size when the memo is
        // confirmed or left.
        Text4[i].setMaxLength(device::tables::kMemoBytes);
        Text4[i].setGeometryTwips(kByHandLeft[5], top, kByHandWidth[5], 330);
    }

    platform::Frame* rxFrame = byHandFrame(&Frame5[3], page, QStringLiteral("受信形態"), 120, 2520);
    const QStringList rxForms = {QStringLiteral("コンティニュア"), QStringLiteral("機種別対応")};
    // The index is also the stored value: Option1_Click writes k to g_Dev_Rx_Mode, so swapping the
    // captions would change what saved modes mean.
    for (int k = 0; k < 2; ++k) {
        device::placeShown(Option1[k], rxFrame);
        Option1[k].setCaption(rxForms[k]);
        Option1[k].setGeometryTwips(240, 360 + k * 420, 2160, 330);
    }

    platform::Frame* commFrame =
        byHandFrame(new platform::Frame(page), page, QStringLiteral("通信設定"), 2760, 4680);
    const QStringList commLabels = {QStringLiteral("ﾃﾞｰﾀﾋﾞｯﾄ"), QStringLiteral("ｽﾄｯﾌﾟﾋﾞｯﾄ"),
                                    QStringLiteral("ﾊﾟﾘﾃｨ"), QStringLiteral("ﾎﾞｰﾚｰﾄ")};
    for (int k = 0; k < 4; ++k) {
        device::placeLabel(commFrame, commLabels[k], 180 + k * 1110, 360, 1050);
        device::placeShown(Combo6[k], commFrame);
        Combo6[k].setGeometryTwips(180 + k * 1110, 690, 1050, 330);
    }

    platform::Frame* modeFrame =
        byHandFrame(&Frame5[2], page, QStringLiteral("選択機器のモード設定"), 7560, 1980);
    device::placeShown(*Command2, modeFrame);
    Command2->setCaption(QStringLiteral("表示"));
    Command2->setGeometryTwips(300, 480, 1380, 540);
    // Ends at 9660 + 1320 = 10980, in line with the right edge of the table frame.
    platform::Frame* pairFrame =
        byHandFrame(&Frame5[5], page, QStringLiteral("ペアリング"), 9660, 1320);
    device::placeShown(*Command8, pairFrame);
    Command8->setCaption(QStringLiteral("表示"));
    Command8->setGeometryTwips(150, 480, 1020, 540);
    for (platform::CommandButton* button : {Command2, Command8}) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
}
