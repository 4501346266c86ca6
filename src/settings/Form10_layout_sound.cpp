// The sound page of the parameter window.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/Twips.h"
#include "settings/Form10.h"
#include "settings/ParamPageFlow.h"

using platform::twipsToPixels;
using settings::pageflow::kCaptionTop;
using settings::pageflow::kGap;
using settings::pageflow::Pages;
using settings::pageflow::textWidth;

// Tab 6: sounds on or off with their volume sliders, sound files and their check buttons.
// A knob inside its track, the on/off pair beside it; the track keeps its design height,
// for the volume is the knob's share of it.
platform::Frame* Form10::layoutSoundPage() {
    const Pages pages(*this);
    // One row per sound. The arrays are held by reference, so the loop below moves the window's
    // own controls. In each slider array, 0 is the track and 1 the knob. A new sound needs a
    // holder frame of its own, or its controls would land on top of another sound's.
    const struct {
        const platform::ControlArray<platform::OptionButton>& onOff;
        const platform::ControlArray<platform::SSPanel>& slider;
        platform::Frame* holder;
        QString caption;
        // In twips. A knob of 105 leaves 1350 of the 1455 of the track to move in; the 100 of the
        // first row leaves 1355.
        int knobHeight;
    } sounds[] = {
        {Option106, SSPanel3, Frame22.at(0), QStringLiteral("アラームⅠ(上下限値)"), 100},
        {Option102, SSPanel4, Frame24, QStringLiteral("アラームⅡ(通信異常)"), 105},
        {Option120, SSPanel5, Frame22.at(1), QStringLiteral("パルス音"), 105},
        {Option121, SSPanel6, Frame22.at(2), QStringLiteral("ボルグ入力音"), 105},
        {Option122, SSPanel7, Frame22.at(3), QStringLiteral("終了音"), 105},
        {Option123, SSPanel8, Frame22.at(4), QStringLiteral("歩行中掛け声"), 105},
        {Option124, SSPanel9, Frame22.at(5), QStringLiteral("歩行開始前音"), 105},
        {Option125, SSPanel20, Frame22.at(6), QStringLiteral("歩行前ｶｳﾝﾄﾀﾞｳﾝ"), 105},
        {Option126, SSPanel21, Frame22.at(7), QStringLiteral("クリック確認音"), 105},
        {Option127, SSPanel22, Frame22.at(8), QStringLiteral("*********"), 105},
    };
    constexpr int kTrackWidth = 600;
    constexpr int kTrackHeight = 1455;
    constexpr int kSwitchWidth = 600;
    std::vector<QWidget*> soundFrames;
    for (const auto& sound : sounds) {
        platform::SSPanel& track = sound.slider[0];
        platform::SSPanel& knob = sound.slider[1];
        platform::Frame* f = sound.holder;
        f->setCaption(sound.caption);
        // Qt moves a widget to the corner of its new parent, so the parent has to be set before
        // the geometry, here and for the track and knob below.
        sound.onOff[0].setParent(f);
        sound.onOff[0].setGeometryTwips(kGap, kCaptionTop + 120, kSwitchWidth, 300);
        sound.onOff[1].setParent(f);
        // Starts 420 below the first button, which is 300 high, so 120 stay free between the two.
        sound.onOff[1].setGeometryTwips(kGap, kCaptionTop + 540, kSwitchWidth, 300);
        track.setParent(f);
        track.setGeometryTwips(2 * kGap + kSwitchWidth, kCaptionTop, kTrackWidth, kTrackHeight);
        track.setBackColor(14737632);
        // As a child of the track, the knob counts its position from the track's top edge and
        // moves along with it.
        knob.setParent(&track);
        knob.setGeometryTwips(0, 0, kTrackWidth, sound.knobHeight);
        knob.setBackColor(16777215);
        // Qt hides a widget when its parent changes, so all four must be shown again.
        for (QWidget* w :
             std::initializer_list<QWidget*>{&sound.onOff[0], &sound.onOff[1], &track, &knob}) {
            w->show();
        }
        const int width = 3 * kGap + kSwitchWidth + kTrackWidth;
        // Three gaps and two columns of 600 are the least width; a longer caption widens the frame
        // so that it is not cut off.
        f->resize(twipsToPixels(std::max(width, textWidth(f, sound.caption) + 360)),
                  twipsToPixels(kCaptionTop + kTrackHeight + kGap));
        soundFrames.push_back(f);
    }
    std::vector<QWidget*> tab6 = soundFrames;
    // Ends the sound frames, so the check group starts on a row below them.
    tab6.push_back(nullptr);
    const QString check = QStringLiteral("Ceck");
    for (const auto& button : Command4) {
        button.second->setCaption(check);
    }
    // The button number must fit the list beside it: 0 goes with Combo104, 1 with Combo105 and 2
    // with Combo106.
    const auto checked = [&](const QString& caption, platform::ComboBox* box, int button) {
        platform::CommandButton& press = Command4[button];
        return pages.group(caption, {box, &press});
    };
    tab6.push_back(
        pages.group(QStringLiteral("選択可能音の確認"),
                    {checked(QStringLiteral("アラームⅠ (SpO2・PR 上下限値異常)"), Combo104, 0),
                     checked(QStringLiteral("アラームⅡ （ 通信異常 ）"), Combo105, 1),
                     checked(QStringLiteral("パルス 音"), Combo106, 2)},
                    nullptr, 12000));
    // The received data format is kept hidden on its page: it takes no room in the page's rows.
    platform::Frame* rxFormat =
        pages.group(QStringLiteral("受信データ形式の選択"),
                    {Option103.at(0), Option103.at(1), Combo103}, Frame1.at(3));
    // The change of parent hides the frame, and no show() follows it here.
    rxFormat->setParent(SSTab1->page(6));
    pages.page(6,
               {pages.group(QStringLiteral("アラーム音 ・ 音量設定"), tab6, Frame13.at(8), 13800)});
    return rxFormat;
}
