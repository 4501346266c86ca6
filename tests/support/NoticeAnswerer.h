#pragma once

#include <QStringList>
#include <QTimer>

#include "ModalShown.h"
#include "ScreenPress.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"

namespace testsupport {

// Presses OK on the screen in every notice shown while it lives, keeping the lines and titles they
// showed.
class NoticeAnswerer {
public:
    NoticeAnswerer() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (Forms::MS_Form3_Loaded() && showing(Forms::MS_Form3())) {
                lines << Forms::MS_Form3().Ms_bun->caption();
                captions << Forms::MS_Form3().caption();
                testsupport::click(*Forms::MS_Form3().はい);
            }
        });
        m_timer.start(5);
    }
    QStringList lines;
    QStringList captions;

private:
    QTimer m_timer;
};

// Presses `answer` (1 はい, 0 キャンセル) on the screen in every question box shown while it lives,
// keeping the captions and the lines asked.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(int answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (Forms::MS_Form2_Loaded() && showing(Forms::MS_Form2())) {
                MS_Form2& box = Forms::MS_Form2();
                asked << box.caption();
                firstLines << box.Ms_bun[0].caption();
                secondLines << box.Ms_bun[1].caption();
                testsupport::click(answer == 1 ? *box.はい : *box.キャンセル);
            }
        });
        m_timer.start(5);
    }
    QStringList asked;
    QStringList firstLines;
    QStringList secondLines;

private:
    QTimer m_timer;
};

}  // namespace testsupport
