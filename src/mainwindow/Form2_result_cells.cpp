#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

namespace {

template <class T>
void addMissing(platform::ControlArray<T>& array, QWidget* parent, int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (!array.contains(i)) {
            array.add(i, new T(parent));
        }
    }
}

}  // namespace

// The result cells of Label17 that the live frame does not hold, the recovery-edit panel's
// quantity and reference labels, the panel's earlier recovery time and the header lines.
void Form2::makeResultCells() {
    for (const auto& [first, last] : {std::pair{0, 21}, {23, 39}, {42, 45}, {48, 84}, {91, 134}}) {
        addMissing(Label17, SSPanel8, first, last);
    }
    for (const int i : {0, 3, 4, 10, 12, 13}) {
        addMissing(Label46, &Frame23[8], i, i);
    }
    m_TestData->makeEarlierRecoveryLabel();
    addMissing(Label11, this, 4, 6);
}
