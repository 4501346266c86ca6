/*
 * Runs the Borg entry prompt on the live panel: it opens the value labels in the colour of the
 * scale being asked, closes them again, and answers with zero when the time runs out. Timer12
 * doubles as the shared "entry is open" state: opening starts it, each way of closing stops it,
 * and the time-out reads it to decide whether an answer is still owed. The caption of Label50[9]
 * tells which of the two scales is being asked.
 */
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "live/Form17.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/MeasureClock.h"
#include "live/TestDataFields.h"

namespace {

constexpr std::uint32_t kChest = platform::rgb(128, 0, 0);
constexpr std::uint32_t kLegs = platform::rgb(0, 0, 192);
constexpr std::uint32_t kChestQuestionColour = platform::rgb(192, 0, 0);
const QString kChestQuestion = QStringLiteral("胸部 修正ボルグ値を入力します");
const QString kLegsQuestion = QStringLiteral("下肢部 修正ボルグ値を入力します");
// The value label "0".
constexpr int kZeroLabel = 23;

// Modes 0 and 2 mean the scale is asked; with mode 1, for example, it is not.
bool on(int mode) {
    return mode == 0 || mode == 2;
}

// The value labels "10" .. "0", then "11" .. "20".
template <class Step>
void eachValueLabel(platform::ControlArray<platform::Label>& labels, Step step) {
    for (int i = 12; i <= 23; ++i) {
        // Each label has its own guard, so one that fails does not keep the rest from being
        // updated.
        shell::skipOnFailure([&] { step(labels[i]); });
    }
    for (int i = 0; i <= 9; ++i) {
        shell::skipOnFailure([&] { step(labels[i]); });
    }
}

bool entryWindowShown() {
    // The loaded test comes first, so the form is not touched while it is not loaded.
    return Forms::Form17_Loaded() && Forms::Form17().isVisible();
}

void closeEntryWindow() {
    if (entryWindowShown()) {
        Forms::Form17().unload();
    }
}

void answerZero(live::LivePanel& live) {
    g_Borg_Pick = kZeroLabel;
    int index = kZeroLabel;
    live.Label70_Click(index);
}

}  // namespace

namespace live {

// With both scales on, the caption decides: the legs question or a single space gives the legs
// colour, anything else, an empty caption included, the chest colour. No value means neither scale
// is on.
std::optional<std::uint32_t> LivePanel::tickColour() {
    const bool chest = on(g_Borg_Chest_Mode);
    const bool legs = on(g_Borg_Legs_Mode);
    if (chest && legs) {
        const QString caption = f.Label50()[9].caption();
        return caption == kLegsQuestion || caption == QStringLiteral(" ") ? kLegs : kChest;
    }
    if (chest) {
        return kChest;
    }
    if (legs) {
        return kLegs;
    }
    return std::nullopt;
}

// popupRequested is only ever raised here, so the caller must set it to false beforehand.
void LivePanel::open(std::uint32_t colour, bool& popupRequested) {
    g_Countdown_Chimes = g_Borg_Chest_Chime;
    Timer10->setInterval(100);
    Timer10->setEnabled(true);
    f.testData().Frame49()[1].setEnabled(true);
    f.Label50()[9].setCaption(QString());
    Timer12->setEnabled(true);
    eachValueLabel(Label70, [colour](platform::Label& label) {
        label.setEnabled(true);
        label.setBackColor(platform::syscolor::kWindowBackground);
        label.setForeColor(colour);
    });
    // Index 10 lies outside both ranges of eachValueLabel (12 to 23 and 0 to 9).
    Label70[10].setEnabled(true);
    if (!entryWindowShown() && g_Borg_Auto_Popup == 1) {
        popupRequested = true;
    }
}

void LivePanel::clear(bool recovery) {
    eachValueLabel(Label70, [](platform::Label& label) {
        label.setEnabled(false);
        label.setBackColor(platform::syscolor::kButtonFace);
    });
    if (recovery) {
        Label70[10].setEnabled(false);
    }
    f.testData().Frame49()[1].setEnabled(false);
    f.Label50()[9].setCaption(QString());
    Timer12->setEnabled(false);
}

void LivePanel::walkClosed() {
    f.testData().Frame49()[1].setEnabled(false);
    f.Label50()[9].setCaption(QStringLiteral("ボルグスケール"));
    Timer12->setEnabled(false);
    eachValueLabel(Label70, [](platform::Label& label) {
        label.setEnabled(false);
        label.setBackColor(platform::syscolor::kButtonFace);
    });
}

// Sounds the same chime as an opening prompt but leaves the labels and Timer12 alone.
void LivePanel::minuteChime() {
    g_Countdown_Chimes = g_Borg_Chest_Chime;
    Timer10->setInterval(100);
    Timer10->setEnabled(true);
}

void LivePanel::timeOut() {
    if (!live::promptTimeoutSecond(f.Label50()[10].caption())) {
        return;
    }
    if (!Timer12->enabled()) {
        // Nothing is waiting for an answer, so only a leftover entry window is closed.
        shell::skipOnFailure(closeEntryWindow);
        return;
    }
    Borg_Auto_Entry = 1;
    const bool chest = on(g_Borg_Chest_Mode);
    const bool legs = on(g_Borg_Legs_Mode);
    shell::skipOnFailure([&] {
        platform::Label& caption = f.Label50()[9];
        if (chest && !legs) {
            caption.setCaption(kChestQuestion);
            caption.setForeColor(kChestQuestionColour);
            answerZero(*this);
        } else if (legs && !chest) {
            caption.setCaption(kLegsQuestion);
            caption.setForeColor(kLegs);
            answerZero(*this);
        } else if (chest && legs) {
            if (caption.caption() == kChestQuestion) {
                caption.setForeColor(kChestQuestionColour);
                answerZero(*this);
            }
            // The caption is read afresh: if the chest answer moved it on to the legs question,
            // both scales get their zero in this one call.
            if (caption.caption() == kLegsQuestion) {
                answerZero(*this);
            }
        }
    });
    // Outside the guarded step, so the flag drops even when answering failed.
    Borg_Auto_Entry = 0;
    // The automatic end waits for as long as Timer12 is enabled.
    Timer12->setEnabled(false);
    for (int i = 12; i <= 23; ++i) {
        shell::skipOnFailure([&] {
            Label70[i].setBackColor(platform::syscolor::kButtonFace);
            Label70[i].setEnabled(false);
        });
    }
    shell::skipOnFailure(closeEntryWindow);
}

}  // namespace live
