/*
 * Builds control palettes and remembers the latest few, so that controls with the same starting
 * palette and colours share one result. A lookup compares the whole key, and a miss builds a
 * palette into the next slot in turn.
 */
#include "platform/ControlPalette.h"

#include <QBrush>
#include <QGuiApplication>
#include <array>
#include <cstddef>

#include "platform/Colors.h"

namespace platform {

namespace {

constexpr QPalette::ColorRole kBackRoles[] = {QPalette::Window, QPalette::Base, QPalette::Button};
constexpr QPalette::ColorRole kForeRoles[] = {QPalette::WindowText, QPalette::Text,
                                              QPalette::ButtonText};

// The order matters: setBrush without a group sets the disabled group too, so the system's greys
// must be written after the fore colour.
QPalette build(const QPalette& own, const QPalette& system, std::uint32_t back,
               std::uint32_t fore) {
    // One brush serves each colour's roles.
    QPalette p = own;
    const QBrush backBrush(toQColor(back));
    const QBrush foreBrush(toQColor(fore));
    for (QPalette::ColorRole role : kBackRoles) {
        p.setBrush(role, backBrush);
    }
    for (QPalette::ColorRole role : kForeRoles) {
        p.setBrush(role, foreBrush);
    }
    // A disabled control shows its text greyed, whatever its own fore colour.
    for (QPalette::ColorRole role : kForeRoles) {
        p.setColor(QPalette::Disabled, role, system.color(QPalette::Disabled, role));
    }
    return p;
}

// The inputs of one build beside its result. filled keeps an unused slot, whose colours are 0,
// from matching a request for black on black.
struct Built {
    QPalette own;
    QPalette system;
    std::uint32_t back = 0;
    std::uint32_t fore = 0;
    QPalette result;
    bool filled = false;
};

}  // namespace

bool samePalette(const QPalette& a, const QPalette& b) {
    // The copy test is cheap and settles the usual case. The mask is compared apart because ==
    // looks at brushes, not at which roles are set or inherited.
    return a.isCopyOf(b) || (a.resolveMask() == b.resolveMask() && a == b);
}

QPalette controlPalette(const QPalette& own, std::uint32_t back, std::uint32_t fore) {
    // The system colours come from the application's palette, so it is part of the key.
    static std::array<Built, 8> recent;
    static std::size_t next = 0;
    const QPalette system = QGuiApplication::palette();
    for (const Built& b : recent) {
        if (b.filled && b.back == back && b.fore == fore && samePalette(b.own, own) &&
            samePalette(b.system, system)) {
            return b.result;
        }
    }
    Built& slot = recent[next];
    // Slots are reused in a circle: after slot 7, (7 + 1) % 8 gives 0, so a ninth build replaces
    // the oldest entry.
    next = (next + 1) % recent.size();
    slot = {own, system, back, fore, build(own, system, back, fore), true};
    return slot.result;
}

}  // namespace platform
