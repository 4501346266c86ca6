/*
 * Checks when changed parameters reach an open main window. The fixture stores a parameter file
 * and a recorded test, opens the walk-test window over them, and plants known texts in the pick
 * fields and result labels. One test calls Para_Reset() directly; the other saves the parameters
 * and lets a tab switch pick the change up through g_Param_Changed. Both read the outcome from the
 * same labels, where the text "before" means that no analysis has run.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "MainWindowSupport.h"
#include "StoredPair.h"
#include "TestFolder.h"

#include "analysis/AnalysisGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "settings/ParamSave.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/ShownSeries.h"

namespace {

const QString kResetBase = QStringLiteral("山田-20200501100000");

// The main window over a stored 3-6-3 test at 1 s with its walk-test window: rest at 97 % and
// 70 bpm, a walk at 90 % and 110 bpm with one sample at 88 % and 120 bpm, and a recovery back at 97
// % after 20 s and at 70 bpm after 15 s. The parameter file offers one name in each of the four
// pick lists.
class ParaReset : public ::testing::Test {
protected:
    void SetUp() override {
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        store::Param_Record p;
        p.Department_Names[1] = QStringLiteral("内科");
        p.Doctor_Names[1] = QStringLiteral("佐藤");
        p.Therapist_Names[1] = QStringLiteral("鈴木");
        p.Diagnosis_Names[1] = QStringLiteral("COPD");
        p.Pre_Rest_Minutes = QStringLiteral("3");
        p.Walk_Minutes = QStringLiteral("6");
        p.Post_Rest_Minutes = QStringLiteral("3");
        testsupport::writeProgramFile(store::kParamFileName, store::encodeParamRecord(p));

        form = &testsupport::loadMainWindow();
        QDir().mkpath(QStringLiteral("data"));
        g_Data_Folder = QStringLiteral("data/");
        // 721 samples cover 12 minutes at 1 s with both ends included. The walk ends at sample
        // 540, so SpO2 back at 97 from sample 560 gives 20 s, and pulse back at 70 from sample 555
        // gives 15 s.
        testsupport::writeStoredPair(
            kResetBase, 721,
            [](int i) {
                return i == 300 ? 88 : i <= 180 ? 97 : i <= 540 ? 90 : i < 560 ? 92 : 97;
            },
            [](int i) {
                return i == 300 ? 120 : i <= 180 ? 70 : i <= 540 ? 110 : i < 555 ? 100 : 70;
            });
        // The rest lengths, 3 x 60 samples each, must be in the stored record before the walk
        // window is opened from it.
        store::Test_Record r;
        ASSERT_TRUE(store::readTestRecordFile(recordPath(), r));
        r.Pre_Rest_Samples = 180;
        r.Post_Rest_Samples = 180;
        ASSERT_TRUE(store::writeTestRecordFile(recordPath(), r));
        testsupport::openStoredWalkWindow(kResetBase);
        g_Baseline_Method = 0;
        g_Test_File_Loaded = 0;
        g_Param_Changed = 0;

        // These texts differ from the names in the parameter file, so a field overwritten from its
        // list would show.
        const std::pair<platform::ComboBox*, const char*> chosen[] = {
            {form->testData().Combo1, "循環器科"},
            {form->testData().Combo4, "田中"},
            {form->testData().Combo10, "高橋"},
            {form->testData().Combo15, "間質性肺炎"}};
        for (const auto& [field, text] : chosen) {
            field->clear();
            field->setText(QString::fromUtf8(text));
        }
        for (const int i : {19, 20}) {
            form->Label17[i].setCaption(QStringLiteral("before"));
        }
    }

    // The globals outlive the fixture, so they are emptied here to keep this recording out of
    // later tests.
    void TearDown() override {
        g_Sample_Spo2.clear();
        g_Sample_Pulse.clear();
        g_Window_Samples = 0;
        g_Span_Samples = 0;
        g_Walk_Graph_Made = 0;
        g_Param_Changed = 0;
    }

    // Depends on g_Data_Folder, so it is valid only once SetUp() has set that.
    static QString recordPath() { return store::recordFilePath(g_Data_Folder, kResetBase); }

    void show(const char* nameHeader, int graphMade) {
        form->Label11[1].setCaption(QString::fromUtf8(nameHeader));
        g_Walk_Graph_Made = graphMade;
    }

    void expectPickFieldsKeptWithTheirListsReloaded() {
        const std::tuple<platform::ComboBox*, const char*, const char*> fields[] = {
            {form->testData().Combo1, "循環器科", "内科"},
            {form->testData().Combo4, "田中", "佐藤"},
            {form->testData().Combo10, "高橋", "鈴木"},
            {form->testData().Combo15, "間質性肺炎", "COPD"}};
        // findText() gives -1 for a missing entry, so 0 or more proves the stored name is in the
        // list again.
        for (const auto& [field, kept, listed] : fields) {
            EXPECT_EQ(field->text(), QString::fromUtf8(kept));
            EXPECT_GE(field->findText(QString::fromUtf8(listed)), 0) << listed;
        }
    }

    // Points to the window loadMainWindow() hands out by reference; the fixture never deletes it.
    Form2* form = nullptr;
};

}  // namespace

// Analysis needs both a name after the header's colon and a drawn graph; the lists are reloaded in
// all three cases.
TEST_F(ParaReset, OnlyAShownWalkTestGraphIsAnalysedAgain) {
    const struct {
        const char* nameHeader;
        int graphMade;
        bool analysed;
    } cases[] = {
        {"名前 ：", 1, false},
        {"名前 ：  山田", 0, false},
        {"名前 ：  山田", 1, true},
    };
    for (const auto& c : cases) {
        // Repeats the setup for each case, putting back "before" and the typed texts that the
        // previous case may have changed.
        SetUp();
        show(c.nameHeader, c.graphMade);
        form->graph().Para_Reset();
        expectPickFieldsKeptWithTheirListsReloaded();
        EXPECT_EQ(form->Label17[19].caption(), c.analysed ? "00分20秒" : "before") << c.nameHeader;
        EXPECT_EQ(form->Label17[20].caption(), c.analysed ? "00分15秒" : "before") << c.nameHeader;
    }
}

TEST_F(ParaReset, ASaveOfTheParametersIsTakenOverOnTheNextTabSwitch) {
    show("名前 ：  山田", 1);
    form->SSTab1->setTab(0);
    // Set after the switch to tab 0, so that only later steps can replace it.
    form->Label17[19].setCaption(QStringLiteral("before"));
    EXPECT_EQ(g_Param_Changed, 0);

    // Saving only raises the flag; the label stays untouched until the tab changes.
    Module1::Settings_File_Put();
    EXPECT_EQ(g_Param_Changed, 1);
    EXPECT_EQ(form->Label17[19].caption(), "before");

    // The switch uses up the flag: it reloads the lists, analyses the shown test again and returns
    // the flag to 0.
    form->SSTab1->setTab(1);
    EXPECT_EQ(g_Param_Changed, 0);
    expectPickFieldsKeptWithTheirListsReloaded();
    EXPECT_EQ(form->Label17[19].caption(), "00分20秒");
    EXPECT_EQ(form->Label17[20].caption(), "00分15秒");

    // Without a new save the next switch reloads nothing.
    form->Label17[19].setCaption(QStringLiteral("before"));
    // With the flag at 0 the label keeps "before"; another analysis would write 00分20秒 over it.
    form->SSTab1->setTab(0);
    EXPECT_EQ(form->Label17[19].caption(), "before");
}
