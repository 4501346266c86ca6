#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form3.h"
#include "common/ProgramFolders.h"
#include "device/LiveControl.h"
#include "live/Form6.h"
#include "live/LivePanel.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
namespace live {

// The distance remainder of the last, incomplete lap, asked at the end of a walk with laps.
void LivePanel::Live_Remainder_Ask(int laps, const QString& distance, int maxMetres) {
    Form6& question = Forms::Form6();
    question.Combo5->setVisible(true);
    live::remainderItemsFill(*question.Combo5, maxMetres);
    question.setCaption(QStringLiteral("歩行距離端数の入力"));
    question.Label6->setCaption(device::remainderPrompt(laps, distance));
    question.showForm(true);
    platform::DoEvents();
    if (g_Ms_Result == 1) {
        g_Walk_Remainder.clear();
    }
    if (Forms::Form6_Loaded()) {
        Forms::Form6().unload();
    }
}

// The end of a live test tells the operator whether its files were written: a save that
// failed is never reported as complete, and the operator learns how to save again.
void LivePanel::Live_Saved_Notice(bool saved, const QString& caption, const QString& text) {
    MS_Form3& box = Forms::MS_Form3();
    box.setCaption(caption);
    box.Ms_bun->setCaption(
        saved ? text
              : QStringLiteral("測定データを保存できませんでした。　保存先 ") + g_Data_Folder +
                    QStringLiteral(" を確認し、[ 終 了 ] で保存し直して下さい。"));
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->setVisible(true);
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
}

}  // namespace live
