#pragma once

#include <QString>
#include <vector>

#include "help/HelpDispatch.h"

namespace help {

constexpr int kIndexLabelCount = 76;

// One label of the help index: a group heading, or an entry that opens a page, beeps or does
// nothing.
struct HelpIndexEntry {
    enum Kind { Heading, Opens, Beeps, Inert };
    QString caption;
    Kind kind = Inert;
    HelpView view = HelpView::None;
    int subPage = 0;
    QString heading;
};

// The labels of the index in their order.
const std::vector<HelpIndexEntry>& helpIndexEntries();

// The top of index label n (twips): each heading stands a quarter line lower than the line
// before it.
int helpIndexTop(int n);

// The entry whose caption, trimmed of ASCII and ideographic spaces, is the key; null for a key
// that no entry has.
const HelpIndexEntry* findIndexEntry(const QString& key);

}  // namespace help
