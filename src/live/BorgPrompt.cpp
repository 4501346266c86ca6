/*
 * Decides which Borg values are asked, computes the next blink of the prompt label and maps the
 * template's minutes to the test's axis. No state is kept here: the label's own caption and colour
 * carry the phase and the blink position, so whoever shows a BorgBlink has to write its caption
 * back unchanged before asking for the next one.
 */
#include "live/BorgPrompt.h"

namespace live {

namespace {

constexpr int kShowMs = 1000;
constexpr int kBlankMs = 200;

bool on(int mode) {
    return mode == 0 || mode == 2;
}

}  // namespace

BorgInputs borgInputs(int chestMode, int legsMode) {
    if (on(chestMode)) {
        return on(legsMode) ? BorgInputs::Both : BorgInputs::ChestOnly;
    }
    return on(legsMode) ? BorgInputs::LegsOnly : BorgInputs::Neither;
}

QString borgChestPrompt() {
    return QStringLiteral("胸部 修正ボルグ値を入力します");
}

QString borgLegsPrompt() {
    return QStringLiteral("下肢部 修正ボルグ値を入力します");
}

bool borgLegPhase(const QString& caption) {
    // The single blank is compared untrimmed on purpose: trimming would make it equal to the empty
    // caption, which is the chest prompt's blank.
    return caption.trimmed() == borgLegsPrompt() || caption == QStringLiteral(" ");
}

bool borgChestPhase(const QString& caption, std::uint32_t colour) {
    return caption.trimmed() == borgChestPrompt() || colour == kBorgBlankGrey;
}

std::optional<BorgBlink> borgBlink(BorgInputs inputs, const QString& caption) {
    if (inputs == BorgInputs::Neither) {
        return std::nullopt;
    }
    const QString shown = caption.trimmed();
    BorgBlink blink;
    // With both values asked, the chest text and its empty blank keep coming back here; the
    // function never moves on to the legs by itself. That happens once the label is given the legs
    // text from outside.
    if (inputs == BorgInputs::ChestOnly || (inputs == BorgInputs::Both && !borgLegPhase(caption))) {
        // The chest text blinks with a grey blank, which marks the chest phase.
        const bool showText = shown != borgChestPrompt();
        blink.caption = showText ? borgChestPrompt() : QString();
        blink.colour = showText ? kBorgChestColour : kBorgBlankGrey;
        blink.titleColour = kBorgChestColour;
    } else if (inputs == BorgInputs::LegsOnly) {
        blink.caption = shown != borgLegsPrompt() ? borgLegsPrompt() : QString();
        blink.colour = kBorgLegsColour;
        blink.titleColour = kBorgLegsColour;
    } else {
        // With both asked the legs' blank is one blank, which keeps the leg phase.
        blink.caption = shown != borgLegsPrompt() ? borgLegsPrompt() : QStringLiteral(" ");
        blink.colour = kBorgLegsColour;
        blink.titleColour = blink.caption == borgLegsPrompt() ? kBorgLegsColour : kBorgChestColour;
    }
    // Trimming gives the empty and the one-space blank the same short time: text for 1000 ms,
    // blank for 200 ms.
    blink.intervalMs = blink.caption.trimmed().isEmpty() ? kBlankMs : kShowMs;
    return blink;
}

// With pre 3, walk 6 and post 5, positions 0 to 3 read slots 0 to 3, positions 4 to 9 read slots
// 25 to 30, and positions 10 to 14 read slots 50 to 54. A slot past 74 is skipped and leaves its
// minute as it was.
void borgPromptMinutes(const std::array<int, 75>& templ, int pre, int walk, int post,
                       std::array<int, 75>& minutes) {
    for (int i = 0; i <= pre + walk + post && i < 75; ++i) {
        int slot = i;
        if (i > pre + walk) {
            slot = i - pre - walk + 49;
        } else if (i > pre) {
            slot = i - pre + 24;
        }
        if (slot >= 0 && slot < 75) {
            minutes[i] = templ[slot];
        }
    }
}

}  // namespace live
