#include "longrec/LongRecPassInputs.h"

namespace longrec {

void SeriesContents::take(const SeriesGenerations& generations) {
    if (m_version && generations.known && generations == m_generations) {
        return;
    }
    m_generations = generations;
    m_version = std::make_shared<const int>(0);
}

bool PassInputs::same(const SeriesContents& contents, int first, int last,
                      std::initializer_list<int> settings) {
    // Where the first sample without a time lies follows from the contents and the range.
    std::vector<int> key{first, last};
    key.insert(key.end(), settings);
    if (m_held && contents.version() == m_version && key == m_key) {
        return true;
    }
    m_version = contents.version();
    m_key = std::move(key);
    m_held = false;
    return false;
}

}  // namespace longrec
