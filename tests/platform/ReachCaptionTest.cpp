#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "Reachability.h"
#include "platform/Label.h"

namespace reachcaption {

// The captions of one window are measured one after the other: a wide label's long caption
// first, then a narrow label whose caption is cut and a small one whose caption fits. Only the
// cut one is reported, whatever the captions before it inked.
TEST(ReachCaption, EachCaptionIsMeasuredInItsOwnPlace) {
    QWidget window;
    window.setGeometry(40, 40, 640, 200);
    platform::Label wide(&window);
    wide.setGeometry(10, 10, 600, 40);
    wide.setCaption(QStringLiteral("Six minute walk test results of the chosen patient"));
    platform::Label cut(&window);
    cut.setGeometry(10, 80, 40, 20);
    cut.setCaption(QStringLiteral("Walk results"));
    platform::Label fits(&window);
    fits.setGeometry(10, 120, 300, 30);
    fits.setCaption(QStringLiteral("SpO2"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const std::vector<reach::Finding> findings = reach::checkWindow(window);
    QStringList found;
    for (const reach::Finding& f : findings) {
        found.append(f.control + QLatin1Char(' ') + f.problem);
    }
    ASSERT_EQ(findings.size(), 1u) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(findings[0].control.contains(QStringLiteral("Walk results")))
        << findings[0].control.toStdString();
    EXPECT_TRUE(findings[0].problem.startsWith(QStringLiteral("cuts its caption")))
        << findings[0].problem.toStdString();
}

}  // namespace reachcaption
