#include <QImage>
#include <functional>

#include "StandardControlsSupport.h"
#include "platform/CheckBox.h"
#include "platform/Colors.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

namespace {

// A pure red the style never uses on its own: where the caption is drawn in it, it shows.
constexpr std::uint32_t kRedText = 0x0000FF;

bool inksOtherThan(QWidget& control, const QColor& ground) {
    const QImage image = control.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != ground) {
                return true;
            }
        }
    }
    return false;
}

bool inksRed(QWidget& control) {
    const QImage image = control.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                return true;
            }
        }
    }
    return false;
}

class DisabledLook : public StandardControls {};

// A control the operator cannot use shows its caption greyed, even with a fore colour of its own
// (the parameter window colours its live settings orange and still disables some of them).
TEST_F(DisabledLook, ADisabledControlDrawsItsTextGreyedWhateverItsForeColour) {
    const struct {
        const char* kind;
        std::function<QWidget*(QWidget*)> make;
    } kinds[] = {
        {"option",
         [](QWidget* parent) {
             auto* o = new platform::OptionButton(parent);
             o->setCaption(QStringLiteral("３ 時間"));
             o->setForeColor(kRedText);
             return o;
         }},
        {"check box",
         [](QWidget* parent) {
             auto* c = new platform::CheckBox(parent);
             c->setCaption(QStringLiteral("表示する"));
             c->setForeColor(kRedText);
             return c;
         }},
        {"combo box",
         [](QWidget* parent) {
             auto* c = new platform::ComboBox(parent);
             c->addItem(QStringLiteral("３０ 秒"));
             c->setListIndex(0);
             c->setForeColor(kRedText);
             return c;
         }},
        {"text box",
         [](QWidget* parent) {
             auto* t = new platform::TextBox(parent);
             t->setText(QStringLiteral("１２３４５"));
             t->setForeColor(kRedText);
             return t;
         }},
        {"graphical button",
         [](QWidget* parent) {
             auto* b = new platform::CommandButton(parent);
             b->setStyle(platform::CommandButton::Graphical);
             b->setCaption(QStringLiteral("確定 送信"));
             b->setForeColor(kRedText);
             return b;
         }},
    };
    showWindow();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        QWidget* control = kind.make(window.get());
        control->setGeometry(10, 10, 200, 30);
        control->show();
        EXPECT_TRUE(inksRed(*control));
        control->setEnabled(false);
        EXPECT_FALSE(inksRed(*control));
        control->setEnabled(true);
        EXPECT_TRUE(inksRed(*control));
        delete control;
    }
}

// A read-out drawn in its own background colour stays unreadable in a disabled frame too: the
// disabled grey would show it.
TEST_F(DisabledLook, ACaptionInItsBackColourStaysHiddenWhenDisabled) {
    showWindow();
    platform::Label label(window.get());
    label.setCaption(QStringLiteral("10"));
    label.setForeColor(platform::syscolor::kButtonFace);
    label.setGeometry(10, 10, 60, 20);
    label.show();
    const QColor ground = label.grab().toImage().pixelColor(0, 0);
    for (const bool enabled : {true, false, true}) {
        SCOPED_TRACE(enabled);
        label.setEnabled(enabled);
        EXPECT_FALSE(inksOtherThan(label, ground));
    }
    label.setForeColor(0);
    EXPECT_TRUE(inksOtherThan(label, ground));
}

}  // namespace
