#pragma once

#include <QStringList>
#include <QTimer>

#include "common/MS_Form2.h"
#include "common/MS_Form3.h"

namespace testsupport {

// Answers every OK notice with OK while it lives, keeping the lines and titles they showed.
class NoticeAnswerer {
public:
    NoticeAnswerer() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
                lines << Forms::MS_Form3().Ms_bun->caption();
                captions << Forms::MS_Form3().caption();
                Forms::MS_Form3().はい_Click();
            }
        });
        m_timer.start(5);
    }
    QStringList lines;
    QStringList captions;

private:
    QTimer m_timer;
};

// Answers every question box with `answer` (1 はい, 0 いいえ) while it lives, keeping the
// captions and the lines asked.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(int answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
                MS_Form2& box = Forms::MS_Form2();
                asked << box.caption();
                firstLines << box.Ms_bun[0].caption();
                secondLines << box.Ms_bun[1].caption();
                answer == 1 ? box.はい_Click() : box.キャンセル_Click();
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
