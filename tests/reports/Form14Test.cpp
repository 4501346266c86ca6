/*
 * Ticks boxes in two groups, closes the report dialog by its button and reads the parameter file
 * back to see what was stored.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "TestFolder.h"
#include "platform/CredentialStore.h"
#include "reports/Form14.h"
#include "shell/Globals.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"

TEST(Form14, CloseStoresTheReportSelectionAndHidesTheWindow) {
    // Keeps credentials in memory for this case; the last line takes this store out again.
    platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    Form14& f14 = Forms::Form14();
    f14.showForm(false);
    f14.Check2[3].setValue(1);
    f14.Check4[9].setValue(2);
    QTest::mouseClick(&f14.Option1[2], Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(g_Report_Group, 2);

    QTest::mouseClick(&f14.Command5[0], Qt::LeftButton);

    EXPECT_FALSE(f14.isVisible());
    store::Param_Record r;
    ASSERT_TRUE(store::readParamFile(g_Program_Folder + store::kParamFileName, r));
    EXPECT_EQ(r.Report_Group, 2);
    EXPECT_EQ(r.Report_Checks[3], 1);
    // The ticks lie group after group, ten each: 2 * 10 + 9 = 29. The grey value 2 is stored as it
    // is.
    EXPECT_EQ(r.Report_Checks[29], 2);
    platform::CredentialStore::install(nullptr);
}
