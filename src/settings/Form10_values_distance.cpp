// The display switch of the reference walking distance: the distance is predicted for a
// six-minute walk only, so the switch and the walk time keep each other in step.
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MainWindowSettings.h"
#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "settings/ReferenceDistanceRule.h"

namespace {

// The box is shown modally; what the operator answers is left in g_Ms_Result.
void askAboutReferenceDistance(const QString& caption, const QString& first, const QString& second,
                               const QString& yes, bool withNo) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(caption);
    box.Ms_bun[0].setCaption(first);
    box.Ms_bun[1].setCaption(second);
    box.はい->setCaption(yes);
    box.はい->show();
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    // The state set here stays on the form, so each call sets both buttons: the warning hides this
    // one, and a later question has to bring it back.
    box.キャンセル->setVisible(withNo);
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
}

void unmarkWalkDistanceField() {
    common::mainWindow().unmarkWalkDistanceField();
}

}  // namespace

// The rule is given the box's state, the walk time's text and whether the walk time was what
// changed; its verdict is carried out here. While g_Suppress_Events is 1 the call does nothing.
void Form10::checkReferenceDistance(bool WalkTimeChanged) {
    if (g_Suppress_Events == 1) {
        return;
    }
    using settings::ReferenceDistanceAction;
    // The flag is up only while the box is being set, so a change event that leads back here
    // returns at once and raises no second message.
    const auto setSwitch = [this](int value) {
        g_Suppress_Events = 1;
        Check5[5].setValue(value);
        g_Show_Ref_Distance = value;
        g_Suppress_Events = 0;
    };
    switch (
        settings::referenceDistanceAction(Check5[5].value(), Combo23->text(), WalkTimeChanged)) {
        case ReferenceDistanceAction::Nothing:
            break;
        case ReferenceDistanceAction::Show:
            g_Show_Ref_Distance = 1;
            break;
        case ReferenceDistanceAction::Hide:
            g_Show_Ref_Distance = 0;
            break;
        case ReferenceDistanceAction::ClearAndWarn:
            // The switch goes off before the message opens, so box and variable already agree
            // while it is shown. This message offers no choice, and its answer is not read.
            setSwitch(0);
            if (WalkTimeChanged) {
                unmarkWalkDistanceField();
            }
            askAboutReferenceDistance(
                QStringLiteral(" 警告"),
                QStringLiteral("基準歩行距離 は 歩行時間 6分 を対象に計算されます。"),
                WalkTimeChanged
                    ? QStringLiteral("6分以外の設定時は 基準歩行距離 の Check をOFFとします。")
                    : QStringLiteral("6分以外 の設定時は 基準歩行距離の表示をOFFとします。"),
                QStringLiteral("OK"), false);
            break;
        case ReferenceDistanceAction::AskToShow:
            askAboutReferenceDistance(
                QStringLiteral(" 基準歩行距離"),
                QStringLiteral("基準歩行距離 は歩行時間 6分を対象に計算されます。"),
                QStringLiteral("基準歩行距離 を表示しますか。 "), QStringLiteral("はい"), true);
            // Only 1 ticks the box. A 0 sets the variable alone, and any other answer leaves both
            // as they were; the field is unmarked in all these cases.
            if (g_Ms_Result == 1) {
                setSwitch(1);
            } else if (g_Ms_Result == 0) {
                g_Show_Ref_Distance = 0;
            }
            unmarkWalkDistanceField();
            break;
    }
}
