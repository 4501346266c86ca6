#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The Borg prompt of a live walk test: which values are asked, the prompt minutes of the
// test, and the blink of the prompt label.
namespace live {

enum class BorgInputs { Neither, ChestOnly, LegsOnly, Both };
// Modes 0 and 2 are on, 1 (and anything else) off.
BorgInputs borgInputs(int chestMode, int legsMode);

QString borgChestPrompt();
QString borgLegsPrompt();
constexpr std::uint32_t kBorgChestColour = 0x0000C0;  // RGB(192, 0, 0)
constexpr std::uint32_t kBorgLegsColour = 0xC00000;   // RGB(0, 0, 192)
constexpr std::uint32_t kBorgBlankGrey = 0x808080;    // RGB(128, 128, 128)

// With both values asked: the leg value is due while the label shows the leg prompt or the
// single blank of its blink.
bool borgLegPhase(const QString& caption);
// The chest value is due: the label shows the chest prompt or the grey of its blink.
bool borgChestPhase(const QString& caption, std::uint32_t colour);

// One blink of the prompt label, from its caption now; none when no value is asked.
struct BorgBlink {
    QString caption;
    std::uint32_t colour = 0;
    // The Borg window's title takes the trimmed caption in this colour.
    std::uint32_t titleColour = 0;
    int intervalMs = 0;
};
std::optional<BorgBlink> borgBlink(BorgInputs inputs, const QString& caption);

// The prompt flags of the test's own minute axis from the 25-minute blocks of the template:
// positions 0..P the rest minutes 0..P, then the walk minutes 1..W, then the recovery minutes
// 1..R. Positions past P + W + R keep their values.
void borgPromptMinutes(const std::array<int, 75>& templ, int pre, int walk, int post,
                       std::array<int, 75>& minutes);

}  // namespace live
