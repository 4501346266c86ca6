/*
 * Builds the file-operation controls of the history tab and connects them, together with the
 * search's combo boxes, to the page's handlers. Each new control is added to its array under a
 * fixed index, and the click handlers choose the action by that index, so captions, indices and
 * switch cases have to stay matched. It runs once, after the grid, the search fields and Combo8
 * have been made.
 */
#include "common/FieldColours.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "platform/Colors.h"
#include "store/TimeText.h"

namespace mainwindow {

// The delete, print and patient-change buttons in the list buttons' frame beside "ファイル操作",
// the folder and copy frame's options, folder captions and buttons, the sort caption and the
// search's value list.
void HistoryPage::listOpsMakeControls() {
    QWidget* page = f.SSTab1()->page(2);
    const std::pair<int, const char*> buttons[] = {
        {1, "ファイル削除"}, {3, "リスト印刷"}, {4, "患者情報変更"}};
    for (const auto& [index, caption] : buttons) {
        auto* button = new platform::SSCommand(&f.Frame9()[1]);
        button->setCaption(QString::fromUtf8(caption));
        SSCommand1.add(index, button);
    }
    // Connected after the additions, so button 5 from makeGridControls and the three new ones
    // share one handler.
    SSCommand1.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand1_Click(i); });

    // The folder frame, whose caption is the status line, shows each folder beside its caption
    // as the long-recording window's does; the options follow under it.
    platform::Frame& frame = f.Frame9()[3];
    auto* folders = new platform::Frame(&frame);
    folders->setGeometryTwips(120, 240, 9000, 900);
    // As Frame9(2) this frame is also the status line: statusLine() returns it, and messages
    // appear as its caption.
    f.Frame9().add(2, folders);
    const std::pair<int, const char*> folderCaptions[] = {{9, "選択 フォルダ"},
                                                          {10, "既存 フォルダ"}};
    // The captions land at 260 and 590. The path labels beside them sit at 230 and 560, 30 higher
    // in both rows, so a change of the 330 step has to be made there too.
    int top = 260;
    for (const auto& [index, caption] : folderCaptions) {
        auto* label = new platform::Label(folders);
        label->setGeometryTwips(120, top, 1560, 300);
        label->setCaption(QString::fromUtf8(caption));
        f.Label59().add(index, label);
        top += 330;
    }
    // Label55 already exists and is moved into this frame, so its position counts from the frame's
    // corner.
    f.Label55()->setParent(folders);
    f.Label55()->setGeometryTwips(1800, 230, 7080, 300);
    f.Label55()->setBorderStyle(platform::Label::FixedSingle);
    auto* existing = new platform::Label(folders);
    existing->setGeometryTwips(1800, 560, 7080, 300);
    existing->setBorderStyle(platform::Label::FixedSingle);
    f.Label59().add(5, existing);
    const char* options[] = {
        " 既存 フォルダﾞ の ファイルを  選択(外部) フォルダﾞ にコピーする",
        " 選択(外部) フォルダﾞ の ファイル を グラフ表示 または 既存 フォルダ　にコピーする"};
    for (int i = 0; i <= 1; ++i) {
        auto* option = new platform::SSOption(&frame);
        option->setCaption(QString::fromUtf8(options[i]));
        option->setGeometryTwips(120, 1200 + i * 360, 8000, 360);
        SSOption3.add(i, option);
    }
    SSOption3.connectEach(&platform::SSOption::Click, [this](int i) { SSOption3_Click(i); });
    // The order gives the indices SSCommand25_Click switches on: 0 closes, 1 copies, 2 opens the
    // dialog. They start at 9600, 11300 and 13000, and a width of 1560 leaves gaps of 140.
    const char* commands[] = {"閉じる", "コ ピー実行", "ダイアログ"};
    for (int i = 0; i <= 2; ++i) {
        auto* command = new platform::SSCommand(&frame);
        command->setCaption(QString::fromUtf8(commands[i]));
        command->setGeometryTwips(9600 + i * 1700, 720, 1560, 420);
        SSCommand25.add(i, command);
    }
    SSCommand25.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand25_Click(i); });

    auto* sortCaption = new platform::Label(page);
    // Never shown by this method; the label is passed to History_Sort_Reset along with the sort
    // switch.
    sortCaption->setVisible(false);
    f.Label22().add(3, sortCaption);
    connect(&f.Label59()[2], &platform::Label::Click, this, [this] { Label59_Click(2); });

    Combo8->setGeometryTwips(2240, 360, 2400, 300);
    Combo8->setVisible(false);
    connect(Combo8, &platform::ComboBox::KeyDown, this,
            [this](int& keyCode, int shift) { Combo8_KeyDown(keyCode, shift); });
    connect(Combo8, &platform::ComboBox::LostFocus, this, [this] { Combo8_LostFocus(); });
    connect(Combo8, &platform::ComboBox::GotFocus, this,
            [this] { Combo8->setText(store::trimBlanks(Combo8->text())); });
    // The search boxes take the focus colour while they are used.
    for (platform::ComboBox* box : {Combo6, &Combo7[0], &Combo7[1], Combo8}) {
        // Opening the drop-down colours the box as well as gaining the focus does. The lambdas
        // copy the pointer, since the loop variable is gone when they run.
        for (auto signal : {&platform::ComboBox::GotFocus, &platform::ComboBox::DropDown}) {
            connect(box, signal, this, [box] { box->setBackColor(mainwindow::kFieldFocusColour); });
        }
        connect(box, &platform::ComboBox::LostFocus, this,
                [box] { box->setBackColor(platform::syscolor::kWindowBackground); });
    }
    // The key is passed on by reference, so a handler's change to it reaches the sender's
    // variable; a copy would lose it.
    connect(Combo6, &platform::ComboBox::KeyPress, this,
            [this](int& keyAscii) { Combo6_KeyPress(keyAscii); });
    Combo7.connectEach(&platform::ComboBox::KeyPress,
                       [this](int i, int& keyAscii) { Combo7_KeyPress(i, keyAscii); });
    Combo7.connectEach(&platform::ComboBox::KeyDown, [this](int i, int& keyCode, int shift) {
        Combo7_KeyDown(i, keyCode, shift);
    });
}

}  // namespace mainwindow
