#pragma once

#include <QString>

// The Borg frame's captions: which part's value the pad takes next.
namespace live::rtborgcaption {
inline QString chest() {
    return QStringLiteral("胸部 修正ボルグ スケール");
}
inline QString legs() {
    return QStringLiteral("下肢部 修正ボルグ スケール");
}
}  // namespace live::rtborgcaption
