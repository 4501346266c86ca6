// The Bluetooth page of the parameter window.
#include "settings/Form10.h"
#include "settings/ParamPageFlow.h"

using settings::pageflow::Pages;

// Tab 15: the PC's Bluetooth adapter, the start mat and the pairing panel.
void Form10::layoutBluetoothPage() {
    const Pages pages(*this);
    // Puts one value label into a captioned frame of its own. The first number picks the label in
    // Label101 and the second the frame in Frame2; they do not run in step, for example label 8
    // goes into frame 1.
    const auto valueBox = [&](const QString& caption, int index, int holder) {
        return pages.group(caption, {Label101.at(index)}, Frame2.at(holder));
    };
    SSPanel13->setCaption(QStringLiteral("ペアリング "));
    pages.group(QStringLiteral("PC Bloutooth ドングル"),
                {Option114.at(0), Option114.at(1), nullptr,
                 valueBox(QStringLiteral("データ通信 間隔（秒）"), 8, 1),
                 valueBox(QStringLiteral("データ表示 間隔（秒）"), 0, 2),
                 valueBox(QStringLiteral("アラーム音 待機 (秒)"), 5, 3),
                 valueBox(QStringLiteral("受信異常 待機 (秒)"), 12, 4), nullptr, SSPanel14.at(0),
                 SSPanel14.at(1)},
                Frame19, 9000);
    // The page is built from the inside out: Frame9 is filled here, placed in Frame21 next, and
    // Frame21 goes into the page's outer frame at the end.
    pages.group(
        QString(),
        {valueBox(QStringLiteral("Com 番号"), 6, 5), valueBox(QStringLiteral("ｽﾄｯﾌﾟﾋﾞｯﾄ"), 7, 6),
         valueBox(QStringLiteral("ﾃﾞｰﾀﾋﾞｯﾄ"), 9, 7), valueBox(QStringLiteral("ﾊﾟﾘﾃｨ"), 10, 8),
         pages.group(QStringLiteral("ﾎﾞｰﾚｰﾄ"), {Combo101}), nullptr, SSPanel15.at(0),
         SSPanel15.at(1)},
        Frame9, 9000);
    pages.group(QStringLiteral("ラップタイム スタートマット"),
                {Option113.at(0), Option113.at(1), nullptr, Frame9}, Frame21, 9600);
    // This frame and Frame21 are laid out in full although layoutStartStates hides both, so
    // showing them later needs no new layout.
    pages.group(QStringLiteral("ペアリング．通信確認"), {SSPanel13}, Frame13.at(12));
    pages.page(15,
               {pages.group(QStringLiteral("Bluetooth 通信 "),
                            {Frame19, nullptr, Frame21, Frame13.at(12)}, Frame13.at(9), 13600)});
}
