#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "TestFolder.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "platform/Beep.h"
#include "platform/CredentialStore.h"
#include "platform/Form.h"
#include "shell/Form11.h"
#include "shell/ProgramEnd.h"
#include "store/ParamFile.h"

namespace launchertest {

// Acts once, from the event loop, as soon as its condition holds: the way a test answers a
// window that a handler shows modally.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> act)
        : m_timer(std::make_unique<QTimer>()) {
        m_timer->setInterval(1);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this, ready, act] {
            if (ready()) {
                m_timer->stop();
                m_done = true;
                act();
            }
        });
        m_timer->start();
    }
    bool done() const { return m_done; }

private:
    std::unique_ptr<QTimer> m_timer;
    bool m_done = false;
};

// What a message box showed when it was answered.
struct ShownBox {
    QString title;
    QString line0;
    QString line1;
    QString yesCaption;
    QString noCaption;
    bool noVisible = false;
};

// Answers the next MS_Form2 with はい (yes) or キャンセル, noting what it showed.
inline std::unique_ptr<WhenReady> answerMsForm2(bool yes, ShownBox* shown = nullptr) {
    return std::make_unique<WhenReady>(
        [] { return Forms::MS_Form2_Loaded() && Forms::MS_Form2().isVisible(); },
        [yes, shown] {
            MS_Form2& box = Forms::MS_Form2();
            if (shown) {
                *shown = {
                    box.caption(),       box.Ms_bun[0].caption(),   box.Ms_bun[1].caption(),
                    box.はい->caption(), box.キャンセル->caption(), box.キャンセル->isVisible()};
            }
            QTest::mouseClick(
                yes ? static_cast<QWidget*>(box.はい) : static_cast<QWidget*>(box.キャンセル),
                Qt::LeftButton);
        });
}

// Answers the next MS_Form3 with its only button, noting what it showed.
inline std::unique_ptr<WhenReady> answerMsForm3(ShownBox* shown = nullptr) {
    return std::make_unique<WhenReady>(
        [] { return Forms::MS_Form3_Loaded() && Forms::MS_Form3().isVisible(); },
        [shown] {
            MS_Form3& box = Forms::MS_Form3();
            if (shown) {
                *shown = {box.caption(), box.Ms_bun->caption(), {}, box.はい->caption(), {}, false};
            }
            QTest::mouseClick(box.はい, Qt::LeftButton);
        });
}

// Closes a window that a handler shows modally, after noting what the test wants to know of it.
template <class W>
std::unique_ptr<WhenReady> closeWhenShown(std::function<W&()> window,
                                          std::function<void(W&)> note = {}) {
    return std::make_unique<WhenReady>(
        [window] {
            W& w = window();
            return w.isVisible() && w.isModalShown();
        },
        [window, note] {
            W& w = window();
            if (note) {
                note(w);
            }
            w.hideForm();
        });
}

// A parameter file that sets the screen mode of the windows and of the launcher.
inline void writeModes(int screenMode, int menuMode) {
    store::Param_Record record;
    record.Screen_Mode = static_cast<qint16>(screenMode);
    record.Menu_Screen_Mode = static_cast<qint16>(menuMode);
    ASSERT_TRUE(store::writeParamFile(testsupport::pathInProgramFolder("System_data.FIL"), record));
}

// A launcher test: a virtual clock at 13:45:09 on 1 May 2024, a credential store of its own,
// and the program's end counted rather than carried out.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 1), QTime(13, 45, 9)));
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // The launcher as the splash opens it, run to the end of its start-up (the navigator).
    Form11& startLauncher() {
        Form11& launcher = Forms::Form11();
        launcher.showForm(false);
        clock->advance(6000);
        return launcher;
    }

    // Presses a button of the launcher with the mouse.
    static void press(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton); }

    platform::VirtualClock* clock = nullptr;
    shell::ProgramEndRecorder ends;
    platform::BeepRecorder beeps;
};

}  // namespace launchertest
