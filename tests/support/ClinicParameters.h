#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>

#include "TestFolder.h"
#include "store/ParamDefaults.h"
#include "store/ParamFile.h"

namespace testsupport {

// The clinic's parameters in the program folder before the program reads them: those already
// written there, else a fresh folder's, changed by `choose`.
inline void chooseParameters(const std::function<void(store::Param_Record&)>& choose) {
    const QString path = pathInProgramFolder(store::kParamFileName);
    store::Param_Record p = store::defaultParamRecord();
    if (QFileInfo::exists(path)) {
        ASSERT_TRUE(store::readParamFile(path, p));
    }
    choose(p);
    ASSERT_TRUE(store::writeParamFile(path, p));
}

// Parameters chosen as a member of a fixture, ahead of the members that start the program.
struct ChosenParameters {
    explicit ChosenParameters(const std::function<void(store::Param_Record&)>& choose) {
        chooseParameters(choose);
    }
};

// Every window and the main menu shown large ("最大表示"), scaled to the screen: the test screen
// is smaller than the windows' standard size, on which a fresh folder starts.
inline void chooseLargeScreens() {
    chooseParameters([](store::Param_Record& p) {
        p.Screen_Mode = 0;
        p.Menu_Screen_Mode = 0;
    });
}

}  // namespace testsupport
