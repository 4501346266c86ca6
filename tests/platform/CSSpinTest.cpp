#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "platform/CSSpin.h"
#include "platform/Colors.h"

namespace {

// A plain spin button's look: its back and two arrows as the style paints them.
struct PlainSpin {
    QWidget back;
    QToolButton up{&back};
    QToolButton down{&back};
};

QImage shown(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Each arrow takes a press, and a held arrow repeats; whatever the arrows looked like before, the
// spin button shows the style's paint of its back and arrows as they are now.
TEST(CSSpinTest, ArrowsStepAndShowTheStylesPaintOfTheirLook) {
    QWidget window;
    window.resize(200, 120);
    auto* spin = new platform::CSSpin(&window);
    spin->setGeometry(20, 20, 20, 28);
    spin->setBackColor(platform::rgb(255, 255, 192));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int ups = 0;
    int downs = 0;
    QObject::connect(spin, &platform::CSSpin::SpinUp, [&] { ++ups; });
    QObject::connect(spin, &platform::CSSpin::SpinDown, [&] { ++downs; });
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 2);

    PlainSpin plain;
    plain.back.setGeometry(spin->geometry());
    plain.back.setPalette(spin->palette());
    plain.back.setAutoFillBackground(true);
    plain.up.setArrowType(Qt::UpArrow);
    plain.down.setArrowType(Qt::DownArrow);
    plain.up.setGeometry(spin->upButton()->geometry());
    plain.down.setGeometry(spin->downButton()->geometry());
    const struct {
        const char* name;
        bool upDown;
        bool enabled;
    } looks[] = {{"up", false, true},
                 {"up held", true, true},
                 {"up again", false, true},
                 {"disabled", false, false}};
    for (const auto& look : looks) {
        spin->upButton()->setDown(look.upDown);
        plain.up.setDown(look.upDown);
        spin->setEnabled(look.enabled);
        plain.back.setEnabled(look.enabled);
        EXPECT_TRUE(shown(*spin) == shown(plain.back)) << look.name;
    }
}

}  // namespace
