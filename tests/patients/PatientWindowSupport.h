#pragma once

#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>

#include "GridPress.h"
#include "MainWindowSupport.h"
#include "PatientFileTestSupport.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "patients/Form9.h"
#include "patients/PatientGlobals.h"
#include "platform/Clock.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

// The patient windows over a data folder of fixture files, with the program's boxes answered.
namespace patienttest {

// What one box said.
struct ShownBox {
    QString caption;
    QStringList lines;
};

// Answers each box that opens while it lives and keeps what it said: a question (MS_Form2,
// MS_Form4) by the next of its answers (1 はい or OK, 0 いいえ or キャンセル, -1 its frame's
// close button; はい once they run out), a notice (MS_Form3) by OK.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::deque<int> answers = {}) : m_answers(std::move(answers)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerShown(); });
        m_timer.start(10);
    }
    std::vector<ShownBox> boxes;

    QStringList captions() const {
        QStringList out;
        for (const ShownBox& box : boxes) {
            out << box.caption;
        }
        return out;
    }

private:
    int next() {
        if (m_answers.empty()) {
            return 1;
        }
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    template <class Box>
    void answer(Box& box, QStringList lines) {
        boxes.push_back({box.caption(), lines});
        switch (next()) {
            case 1:
                testsupport::click(*box.はい);
                break;
            case 0:
                testsupport::click(*box.キャンセル);
                break;
            default:
                box.close();
                break;
        }
    }
    void answerShown() {
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            MS_Form2& box = Forms::MS_Form2();
            answer(box, {box.Ms_bun[0].caption(), box.Ms_bun[1].caption()});
        } else if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
            MS_Form4& box = Forms::MS_Form4();
            QStringList lines;
            for (int i = 0; i <= 3; ++i) {
                lines << box.Label1[i].caption();
            }
            answer(box, lines);
        } else if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
            boxes.push_back({Forms::MS_Form3().caption(), {Forms::MS_Form3().Ms_bun->caption()}});
            testsupport::click(*Forms::MS_Form3().はい);
        }
    }

    std::deque<int> m_answers;
    QTimer m_timer;
};

// The program as it starts, on 10 April 2026 at 10:00 on the virtual clock, with the data
// folder kData; the registration window shown from the launcher (or from the main window's live
// preparation) once the fixture files are written.
class PatientWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useVirtualClock(QDateTime(QDate(2026, 4, 10), QTime(10, 0)));
        g_Screen_Mode = 1;
        g_Data_Folder = kData;
        g_Patient_Search_Key = 0;
        g_Sex = 0;
        g_Ms_Result = 0;
        g_Prereg_File.clear();
        QDir().mkpath(kData);
        main = &testsupport::loadMainWindow();
        main->Frame4->setVisible(false);
    }

    // Shows the registration window as its openers do, without waiting for it to return.
    Form9& openRegistration(bool forLiveTest = false) {
        main->Frame4->setVisible(forLiveTest);
        Form9& form = Forms::Form9();
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // A press on row r of the patient list (a double click with twice), the pointer come onto
    // the row first.
    static void pressRow(Form9& form, int r, bool twice = false) {
        platform::VSFlexGrid& grid = *form.vsFlexGrid3;
        EXPECT_TRUE(twice ? testsupport::openGridRow(grid, r) : testsupport::pressGridRow(grid, r));
    }

    // The names shown in the list, from row 1.
    static QStringList listedNames(const Form9& form) {
        QStringList names;
        for (int r = 1; r < form.vsFlexGrid3->rows(); ++r) {
            if (!form.vsFlexGrid3->textMatrix(r, 0).isEmpty()) {
                names << form.vsFlexGrid3->textMatrix(r, 2);
            }
        }
        return names;
    }

    static store::Test_Record readRecord(const QString& fileBase) {
        return store::decodeTestRecord(readFile(kData + fileBase + QStringLiteral(".KPF")));
    }

    Form2* main = nullptr;
};

}  // namespace patienttest
