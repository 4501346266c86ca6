#pragma once

#include <QSet>
#include <QString>
#include <cstdint>

// The colours of the parameter window: orange marks the settings that act during a live
// measurement, blue the explanations; the light orange shows the field being edited or chosen.
namespace settings::marks {

constexpr std::uint32_t kRealTime = 0x000040C0;
constexpr std::uint32_t kExplanation = 0x00FF0000;
constexpr std::uint32_t kCurrent = 0x00C0E0FF;

// The opening of tab 3's explanation of the reference-distance formulas.
inline const QString kFormulaGuideStart =
    QStringLiteral("（6分間の歩行距離に対する 基準歩行距離 の計算式 を選択します");

// The captions, without their outer blanks, of the frames of one tab that are drawn in orange
// with everything inside them.
QSet<QString> realTimeFrames(int tab);

}  // namespace settings::marks
