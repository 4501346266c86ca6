/*
 * Stores a drawing's times as number codes in m_codes instead of as texts. Clock times within the
 * day become codes computed from their second; other texts go to m_others and are coded by their
 * index there. Reading reverses this, and the side table is pruned or cleared as positions are
 * overwritten or dropped.
 */
#include "store/PlotTimes.h"

#include <algorithm>
#include <optional>

#include "platform/Dora.h"
#include "store/SharedClock.h"

namespace store {

QString PlotTimes::textOf(Code code) const {
    if (code == kEmptyCode) {
        return {};
    }
    if (code < kFirstOther) {
        // Clock codes are the second plus one: code 3601 gives the text for second 3600.
        return clockTextOf(int(code - 1));
    }
    return m_others[code - kFirstOther];
}

PlotTimes::Code PlotTimes::codeOf(const QString& text) {
    const int shared = sharedClockSeconds(text);
    if (shared >= 0) {
        return clockCode(shared);
    }
    if (text.isNull()) {
        return kEmptyCode;
    }
    const std::optional<platform::dora::ClockParts> parts = platform::dora::clockParts(text);
    return parts && parts->withinDay() ? clockCode(parts->ofDay()) : otherCode(text);
}

// Only the last entry is compared, so A, B, A takes three entries. With 10 positions held, pruning
// waits until more than 84 entries exist.
PlotTimes::Code PlotTimes::otherCode(const QString& text) {
    // Runs of one odd text share its entry.
    if (!m_others.empty() && m_others.back() == text) {
        return kFirstOther + Code(m_others.size() - 1);
    }
    // Texts overwritten since the last dimensioning are let go before they outnumber the held
    // positions.
    if (!m_writing && m_others.size() > 2 * m_codes.heldSpan().size() + 64) {
        keepOnlyHeldOthers();
    }
    m_others.push_back(text);
    return kFirstOther + Code(m_others.size() - 1);
}

void PlotTimes::keepOnlyHeldOthers() {
    std::vector<QString> kept;
    // Maps old indexes to new codes; kEmptyCode means not moved yet. Held texts C, A, C out of A,
    // B, C leave C, A.
    std::vector<Code> moved(m_others.size(), kEmptyCode);
    const std::span<const Code> held = m_codes.heldSpan();
    for (std::size_t i = 0; i < held.size(); ++i) {
        const Code code = held[i];
        if (code < kFirstOther) {
            continue;
        }
        Code& to = moved[code - kFirstOther];
        if (to == kEmptyCode) {
            kept.push_back(m_others[code - kFirstOther]);
            to = kFirstOther + Code(kept.size() - 1);
        }
        m_codes[i] = to;
    }
    m_others = std::move(kept);
}

void PlotTimes::assign(std::size_t count, const QString& text) {
    // Cleared first, because codeOf() may add the entry that the new codes refer to.
    m_others.clear();
    m_codes.assign(count, codeOf(text));
}

void PlotTimes::resize(std::size_t count) {
    m_codes.resize(count);
    if (count == 0) {
        m_others.clear();
    }
}

void PlotTimes::clear() {
    m_codes.clear();
    m_others.clear();
}

void PlotTimes::push_back(const QString& text) {
    m_codes.push_back(codeOf(text));
}

bool operator==(const PlotTimes& a, const PlotTimes& b) {
    if (a.size() != b.size()) {
        return false;
    }
    const std::span<const PlotTimes::Code> ha = a.m_codes.heldSpan();
    const std::span<const PlotTimes::Code> hb = b.m_codes.heldSpan();
    const std::size_t held = std::max(ha.size(), hb.size());
    for (std::size_t i = 0; i < held; ++i) {
        const PlotTimes::Code ca = i < ha.size() ? ha[i] : PlotTimes::kEmptyCode;
        const PlotTimes::Code cb = i < hb.size() ? hb[i] : PlotTimes::kEmptyCode;
        const bool plain = ca < PlotTimes::kFirstOther && cb < PlotTimes::kFirstOther;
        // Codes of other texts index each object's own table, so only their texts can be compared.
        if (plain ? ca != cb : a.textOf(ca) != b.textOf(cb)) {
            return false;
        }
    }
    return true;
}

}  // namespace store
