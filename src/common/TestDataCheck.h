#pragma once

#include "store/TimeText.h"

#include <QString>
#include <array>

// The unsaved-change check of the main window's test data: field texts against the copies
// taken when the test was shown, and the per-minute Borg boxes against their values.
namespace mainwindow {

constexpr int kBorgSlots = 75;

using store::trimBlanks;

// A copy as a label shows it: cut at its first NUL, then trimmed.
QString normalisedCopy(const QString& copy);

// Collects the differences in the order the fields are scanned; the label of the last one is
// the one the question names.
class ChangeScan {
public:
    // Normalises the copy in place; the row counts only when counts is true.
    void text(const QString& label, const QString& fieldText, QString& copy, bool counts = true);
    void number(const QString& label, int value, int saved);
    void mark(const QString& label);

    bool changed() const { return m_changed; }
    QString label() const { return m_label; }

private:
    bool m_changed = false;
    QString m_label;
};

// The Borg slots of a protocol: rest before the walk 0..preRest, walk 25..24+walk,
// recovery 50..49+postRest.
struct BorgSlots {
    int preRest = 0;
    int walk = 0;
    int postRest = 0;

    bool inUse(int slot) const;
    // "歩行テスト 3分目" style name of a slot in use.
    QString minuteName(int slot) const;
};

// Scans one Borg table: a blank box stays blank and counts as the stored 0; a box outside the
// protocol holding "0" becomes blank; a box in use whose number differs from its value is a
// change. Returns false
// at the first box in use that holds no number, with that box's name (prefix and minute) in
// unreadable; the boxes before it keep their changes.
bool scanBorg(ChangeScan& scan, const QString& prefix, std::array<QString, kBorgSlots>& boxes,
              const std::array<double, kBorgSlots>& values, const BorgSlots& protocol,
              QString& unreadable);

// "ラップタイム" and the lap number in full-width digits.
QString lapLabel(int lap);

// The question's first line naming the changed field.
QString changeQuestion(const QString& label);
// The notice that a Borg box holds no number and so keeps the page from changing.
QString borgNotNumberNotice(const QString& label);

// FEV1 / FVC × 100 cut to five characters and shown "#0.0"; empty unless both are non-zero
// 16-bit numbers. ok is false when a non-empty text is no 16-bit number.
QString fev1Ratio(const QString& fvc, const QString& fev1, bool& ok);
// Cigarettes a day × years; empty unless both are non-zero 16-bit numbers.
QString smokingIndex(const QString& perDay, const QString& years, bool& ok);

}  // namespace mainwindow
