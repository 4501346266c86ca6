/*
 * Tests the controls that mostly show something: labels, frames, picture boxes, images and lines,
 * plus the beep recorder. The fixture places controls in the window of StandardControls and turns
 * their mouse signals into text in one log, which a test compares as a whole. Looks are checked by
 * grabbing the window or the control and reading pixels. Several label tests compare two labels
 * that must look the same, one of them painted before or copied from its last paint, the other
 * painted afresh. Positions are given in twips, 15 to the pixel.
 */
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QPixmap>

#include "StandardControlsSupport.h"
#include "platform/Beep.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/PictureBox.h"

using platform::Frame;
using platform::Image;
using platform::Label;
using platform::Line;
using platform::PictureBox;

namespace {

class StaticControlsTest : public StandardControls {
protected:
    // The parent owns the control. The explicit show matters once the window is shown, as Qt keeps
    // a child added later hidden until it is shown itself.
    template <class T>
    T* place(QWidget* parent) {
        auto* control = new T(parent);
        control->show();
        return control;
    }
    // Records the mouse events of a label, frame, picture box or image.
    template <class T>
    void record(T* control, const QString& name) {
        // Works for a T that has all five signals with these arguments. An entry reads name,
        // event, button, shift state, x and y, so "label Down 1 2 150 300" is a left press with
        // Ctrl at pixel (10, 20).
        QObject::connect(control, &T::Click, [this, name] { log.add(name + " Click"); });
        QObject::connect(control, &T::DblClick, [this, name] { log.add(name + " DblClick"); });
        QObject::connect(control, &T::MouseDown, [this, name](int b, int s, double x, double y) {
            log.add(QString("%1 Down %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y));
        });
        QObject::connect(control, &T::MouseMove, [this, name](int b, int s, double x, double y) {
            log.add(QString("%1 Move %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y));
        });
        QObject::connect(control, &T::MouseUp, [this, name](int b, int s, double x, double y) {
            log.add(QString("%1 Up %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y));
        });
    }

    EventLog log;
};

TEST_F(StaticControlsTest, LabelCaptionEndsAtTheFirstNul) {
    struct Case {
        QString set;
        QString read;
    };
    // The cases cover a NUL in the middle, at the start and repeated at the end; what follows the
    // first one is lost on reading back.
    const Case cases[] = {
        {"abc", "abc"},
        {QString("ab") + QChar(0) + "cd", "ab"},
        {QString(QChar(0)) + "hidden", ""},
        {QString::fromUtf8("患者") + QChar(0) + QChar(0), QString::fromUtf8("患者")},
    };
    Label* label = place<Label>(window.get());
    for (const Case& c : cases) {
        label->setCaption(c.set);
        EXPECT_EQ(label->caption(), c.read);
    }
}

TEST_F(StaticControlsTest, GeometryIsGivenInTwips) {
    Label* label = place<Label>(window.get());
    label->setGeometryTwips(150, 300, 1500, 450);
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(label->leftTwips(), 150);
    EXPECT_EQ(label->heightTwips(), 450);
}

TEST_F(StaticControlsTest, LabelBackStyleAndAutoSize) {
    QPalette ground = window->palette();
    ground.setColor(QPalette::Window, QColor(0, 0, 255));
    window->setPalette(ground);
    window->setAutoFillBackground(true);
    Label* label = place<Label>(window.get());
    label->setGeometryTwips(150, 150, 300, 300);
    label->setBackColor(platform::rgb(255, 0, 0));
    // The label has no caption yet, so its centre pixel shows its own ground or, when transparent,
    // the blue of the window.
    const auto shown = [&] {
        return window->grab().toImage().pixelColor(label->geometry().center());
    };
    EXPECT_EQ(shown(), QColor(255, 0, 0));
    label->setBackStyle(Label::Transparent);
    // The colour is set while it can't be seen; it must be kept and appear once the label is
    // opaque again.
    label->setBackColor(platform::rgb(255, 255, 255));
    EXPECT_EQ(shown(), QColor(0, 0, 255));
    label->setBackStyle(Label::Opaque);
    EXPECT_EQ(shown(), QColor(255, 255, 255));

    label->setGeometryTwips(0, 0, 300, 300);
    label->setCaption("a caption much wider than twenty pixels");
    label->setAutoSize(true);
    const int oneLine = label->height();
    EXPECT_GT(label->width(), 20);
    // With wrapping on, the automatic size keeps the width, 900 twips or 60 pixels, and grows in
    // height instead.
    label->setWordWrap(true);
    label->setWidthTwips(900);
    label->setCaption("a caption much wider than sixty pixels, again");
    EXPECT_EQ(label->width(), 60);
    EXPECT_GT(label->height(), oneLine);
}

// The looks of labels that the pixel tests below draw: each on its own opaque ground in the
// window, whose font the labels inherit.
struct LabelLookCase {
    const char* name;
    QString caption;
    int alignment = Label::AlignLeft;
    bool border = false;
    bool wrap = false;
    bool enabled = true;
    std::uint32_t fore = platform::rgb(0, 0, 0);
};

// Sets all that the cases vary, along with a fixed place and ground. The size is set directly and
// the automatic size is not turned on, so the caption doesn't alter the area that is grabbed.
void setLook(Label& label, const LabelLookCase& c) {
    label.setGeometry(10, 10, 90, 40);
    label.setCaption(c.caption);
    label.setAlignment(c.alignment);
    label.setBorderStyle(c.border ? Label::FixedSingle : Label::NoBorder);
    label.setWordWrap(c.wrap);
    label.setEnabled(c.enabled);
    label.setForeColor(c.fore);
    label.setBackColor(platform::rgb(255, 255, 192));
}

// What the window shows where the label is.
QImage shownAt(QWidget& window, const QWidget& label) {
    // Takes the label's rectangle in window coordinates, so the label must be a direct child of
    // the window.
    return window.grab(label.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// An opaque label that looks the same again is copied from its last paint: the pixels are those
// of the same label painted afresh straight on the window, as a transparent one on a ground of
// its colour is, and so are those of a label that leaves its parent painted beneath it.
TEST_F(StaticControlsTest, OpaqueLabelShowsThePixelsOfAFreshPaint) {
    const LabelLookCase cases[] = {
        {"left", "Label 12"},
        {"right, bordered", "SpO2 %", Label::AlignRight, true},
        {"centred, two lines", QString::fromUtf8("最低 SpO2 値の時刻です"), Label::AlignCenter,
         false, true},
        {"disabled", QString::fromUtf8("脈拍数"), Label::AlignLeft, true, false, false},
        {"hidden in its ground", "hidden", Label::AlignLeft, true, false, true,
         platform::rgb(255, 255, 192)},
        {"border alone", QString(), Label::AlignLeft, true},
    };
    // The font is set on both windows and not on the labels, so the two labels compared inherit
    // the same one.
    QFont inherited(QStringLiteral("ＭＳ Ｐゴシック"));
    inherited.setPointSize(11);
    inherited.setBold(true);
    window->setFont(inherited);
    QWidget fresh;
    fresh.resize(window->size());
    fresh.setFont(inherited);
    QPalette ground = fresh.palette();
    // The same colour as setLook gives the labels; a transparent label on it must then match an
    // opaque one pixel for pixel.
    ground.setColor(QPalette::Window, QColor(255, 255, 192));
    fresh.setPalette(ground);
    fresh.setAutoFillBackground(true);
    for (const LabelLookCase& c : cases) {
        Label* kept = place<Label>(window.get());
        setLook(*kept, c);
        Label* straight = place<Label>(&fresh);
        setLook(*straight, c);
        straight->setBackStyle(Label::Transparent);
        const QImage expected = shownAt(fresh, *straight);
        EXPECT_TRUE(shownAt(*window, *kept) == expected) << c.name;
        // The second grab follows with no change between, so the label may now be copied from its
        // last paint.
        EXPECT_TRUE(shownAt(*window, *kept) == expected) << c.name << ", painted again";
        // Removed before the next label takes the same spot, or the two would lie over each other
        // in the grab.
        delete kept;
        Label* over = place<Label>(window.get());
        setLook(*over, c);
        over->setCoversParent(false);
        EXPECT_TRUE(shownAt(*window, *over) == expected) << c.name << ", over its parent";
        delete over;
        delete straight;
    }
}

// A caption too large for the raster engine's glyph images is filled as outlines, whose edge
// pixels depend on where on the window it is drawn: such a label far into its window shows the
// pixels of a fresh paint there, not a copy of a paint made at another place.
TEST_F(StaticControlsTest, OpaqueLabelWithOutlinedTextShowsThePixelsOfAFreshPaint) {
    QFont large(QStringLiteral("ＭＳ Ｐゴシック"));
    large.setPointSizeF(49.121053);
    large.setBold(true);
    // The label ends at x 1621 and y 257, so the window is made 1700 by 300 to hold all of it.
    const QRect spot(1396, 170, 225, 87);
    const auto shown = [&](QWidget& window, Label::BackStyle style) {
        window.resize(1700, 300);
        window.setFont(large);
        // The window gets the label's own black, which makes the transparent label comparable with
        // the opaque one.
        QPalette ground = window.palette();
        ground.setColor(QPalette::Window, QColor(0, 0, 0));
        window.setPalette(ground);
        window.setAutoFillBackground(true);
        Label* label = place<Label>(&window);
        label->setGeometry(spot);
        label->setCaption("90");
        label->setAlignment(Label::AlignCenter);
        label->setForeColor(platform::rgb(192, 192, 255));
        label->setBackColor(platform::rgb(0, 0, 0));
        label->setBackStyle(style);
        // This grab is thrown away: it gives the label its first paint, so that the one returned
        // is a repaint.
        window.grab();
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(spot);
    };
    QWidget kept;
    QWidget straight;
    EXPECT_TRUE(shown(kept, Label::Opaque) == shown(straight, Label::Transparent));
}

// Whatever changes after a paint, the label shows what a label made in its new state shows.
TEST_F(StaticControlsTest, OpaqueLabelRepaintsEachChangeOfItsLook) {
    struct Change {
        const char* name;
        void (*apply)(Label&);
    };
    // Each change must move away from the look set below, which is left-aligned, without border,
    // enabled and black on light yellow. A change to a value already set would test nothing.
    const Change changes[] = {
        {"caption", [](Label& l) { l.setCaption("Label 13"); }},
        {"caption colour", [](Label& l) { l.setForeColor(platform::rgb(255, 0, 0)); }},
        {"ground colour", [](Label& l) { l.setBackColor(platform::rgb(0, 255, 255)); }},
        {"disabled", [](Label& l) { l.setEnabled(false); }},
        {"border", [](Label& l) { l.setBorderStyle(Label::FixedSingle); }},
        {"alignment", [](Label& l) { l.setAlignment(Label::AlignRight); }},
        {"size", [](Label& l) { l.resize(50, 20); }},
        {"font", [](Label& l) { l.setFontBold(true); }},
    };
    for (const Change& change : changes) {
        Label* label = place<Label>(window.get());
        setLook(*label, {"before", "Label 12"});
        // Paints the old look first, so that there is a last paint which would show up if the
        // change failed to replace it.
        shownAt(*window, *label);
        change.apply(*label);
        const QImage changed = shownAt(*window, *label);
        delete label;
        // This label gets the same change before its first paint, so it can't show anything of the
        // old look.
        Label* made = place<Label>(window.get());
        setLook(*made, {"before", "Label 12"});
        change.apply(*made);
        EXPECT_TRUE(shownAt(*window, *made) == changed) << change.name;
        delete made;
    }
}

TEST_F(StaticControlsTest, ClickDoubleClickAndMousePositionsInTwips) {
    showWindow();
    Label* label = place<Label>(window.get());
    label->setGeometryTwips(150, 150, 1500, 450);
    record(label, "label");
    // Three rules show in the log: the right button gives Down and Up but no Click, the double
    // click gives DblClick without a Down, and the release after it gives Up without another
    // Click.
    QTest::mouseClick(label, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 20));
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(1, 2));
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 20));
    moveMouse(label, QPoint(4, 5));
    EXPECT_EQ(log.str(),
              "label Down 1 2 150 300, label Up 1 2 150 300, label Click, "
              "label Down 2 0 15 30, label Up 2 0 15 30, "
              "label DblClick, label Up 1 0 150 300, label Move 0 0 60 75");
}

TEST_F(StaticControlsTest, FrameHoldsItsChildrenInTwipsAndDisablesThem) {
    showWindow();
    Frame* frame = place<Frame>(window.get());
    frame->setGeometryTwips(300, 300, 3000, 1500);
    frame->setCaption(QString::fromUtf8("性別"));
    Label* inside = place<Label>(frame);
    // The frame starts at pixel (20, 20) and the label at (10, 20) within it, which makes (30, 40)
    // in the window.
    inside->setGeometryTwips(150, 300, 600, 300);
    EXPECT_EQ(inside->mapTo(window.get(), QPoint(0, 0)), QPoint(30, 40));
    // isEnabled is Qt's effective state and follows the container; enabled is the label's own
    // setting. Both are checked because they differ here.
    frame->setEnabled(false);
    EXPECT_FALSE(inside->isEnabled());
    EXPECT_TRUE(inside->enabled());  // its own property stays as set
    frame->setEnabled(true);

    // A disabled child passes the mouse to its container, as the windows expect.
    record(frame, "frame");
    record(inside, "inside");
    inside->setEnabled(false);
    // The frame reports the point in its own coordinates: (10 + 2, 20 + 2) pixels are 180 and 330
    // twips. The label itself logs nothing.
    moveMouse(inside, QPoint(2, 2));
    EXPECT_EQ(log.str(), "frame Move 0 0 180 330");
}

// The border runs through the middle of the caption's line, so a frame one caption high still
// shows it; without a border the frame draws nothing but its caption.
TEST_F(StaticControlsTest, FrameBorderRunsAtHalfTheCaptionHeight) {
    showWindow();
    Frame* frame = place<Frame>(window.get());
    frame->setGeometryTwips(300, 300, 3000, 1500);
    frame->setCaption(QString::fromUtf8("Bluetooth ﾘｱﾙﾀｲﾑ 測定 "));
    const int expected = QFontMetrics(frame->font()).height() / 2;
    // Row 1 lies above the border while half the caption's height is more than 1, so this pixel is
    // plain ground.
    const QColor background = frame->grab().toImage().pixelColor(frame->width() / 2, 1);
    // The first row that is not background, in a column right of the caption.
    const auto borderRow = [&] {
        // Scans a column 10 pixels from the right edge downwards; the caption must end before it,
        // or its text would be taken for the border. The result is -1 when the whole column is
        // ground.
        const QImage shown = frame->grab().toImage();
        for (int y = 0; y < shown.height(); ++y) {
            if (shown.pixelColor(shown.width() - 10, y) != background) {
                return y;
            }
        }
        return -1;
    };
    EXPECT_EQ(borderRow(), expected);
    frame->setBorderStyle(Frame::NoBorder);
    EXPECT_EQ(borderRow(), -1);
}

TEST_F(StaticControlsTest, PictureBoxReportsTheMouseInItsScale) {
    showWindow();
    PictureBox* box = place<PictureBox>(window.get());
    box->setBorderStyle(PictureBox::NoBorder);
    box->setGeometryTwips(0, 0, 3000, 1500);  // 200 x 100 pixels
    EXPECT_EQ(box->scaleWidth(), 3000);
    record(box, "box");
    moveMouse(box, QPoint(50, 10));
    // 400 units over 200 pixels are 2 to the pixel, so x 50 reads as 100. A width of 0 is refused
    // and leaves the 400 in place.
    EXPECT_TRUE(box->setScaleWidth(400));
    EXPECT_FALSE(box->setScaleWidth(0));
    EXPECT_EQ(box->scaleWidth(), 400);
    // 10 units over 100 pixels turn y 20 into 2. At 400 pixels wide the box still spans 400 units,
    // so x 50 then reads as 50.
    box->setScaleHeight(10);
    moveMouse(box, QPoint(50, 20));
    box->setWidthTwips(6000);  // the scale stretches with the box
    moveMouse(box, QPoint(50, 30));
    EXPECT_EQ(log.str(), "box Move 0 0 750 150, box Move 0 0 100 2, box Move 0 0 50 3");
}

TEST_F(StaticControlsTest, PictureBoxShowsAndClearsItsPicture) {
    showWindow();
    PictureBox* box = place<PictureBox>(window.get());
    box->setGeometryTwips(0, 0, 600, 600);
    box->setBackColor(platform::rgb(255, 255, 255));
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    box->setPicture(red);
    // The picture starts inside the border. It is 10 pixels square, so an offset of 1 falls on it
    // and an offset of 20 on the ground beside it.
    const int inside = box->frameWidth();
    EXPECT_EQ(box->grab().toImage().pixelColor(inside + 1, inside + 1), QColor(Qt::red));
    EXPECT_EQ(box->grab().toImage().pixelColor(inside + 20, inside + 20), QColor(Qt::white));
    // A picture box that was never given a picture supplies the empty one, and setting that clears
    // this box.
    box->setPicture(PictureBox(nullptr).picture());
    EXPECT_TRUE(box->picture().isNull());
    EXPECT_EQ(box->grab().toImage().pixelColor(inside + 1, inside + 1), QColor(Qt::white));
}

TEST_F(StaticControlsTest, LinesArePlacedInTwipsOrInTheScaleOfTheirPictureBox) {
    showWindow();
    window->setPalette(QPalette(Qt::white));
    const QColor blue(0, 0, 255);
    Line* plain = place<Line>(window.get());
    // Runs from pixel (10, 20) to (100, 20). The samples below lie on the line, two rows under it
    // and left of its start.
    plain->setPoints(150, 300, 1500, 300);
    plain->setBorderColor(platform::rgb(0, 0, 255));
    QImage shown = window->grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 20), blue);
    EXPECT_NE(shown.pixelColor(50, 22), blue);
    EXPECT_NE(shown.pixelColor(5, 20), blue);

    PictureBox* box = place<PictureBox>(window.get());
    box->setBorderStyle(PictureBox::NoBorder);
    box->setGeometryTwips(0, 1500, 3000, 1500);  // 200 x 100 pixels at y 100
    box->setBackColor(platform::rgb(255, 255, 255));
    // 100 units over 200 pixels put the line's x of 25 at pixel 50. The height keeps its 1500
    // units, so the line spans the box from top to bottom.
    box->setScaleWidth(100);
    Line* cursor = place<Line>(box);
    cursor->setPoints(25, 0, 25, 1500);
    cursor->setBorderColor(platform::rgb(0, 0, 255));
    shown = window->grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 150), blue);
    EXPECT_NE(shown.pixelColor(52, 150), blue);
    // Now 400 pixels share the 100 units and x 25 falls on pixel 100. The line must move there
    // without its points being set again.
    box->setWidthTwips(6000);
    shown = window->grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 150), blue);
    EXPECT_NE(shown.pixelColor(50, 150), blue);
}

TEST_F(StaticControlsTest, LineLetsTheMouseThroughAndDrawsInItsColour) {
    showWindow();
    Label* label = place<Label>(window.get());
    label->setGeometryTwips(0, 0, 1500, 1500);
    Line* line = place<Line>(window.get());
    line->setPoints(0, 300, 1500, 300);
    line->setBorderColor(platform::rgb(0, 0, 255));
    line->setBorderWidth(3);
    record(label, "label");
    // The click goes to the native window, so Qt picks the widget under the pointer. Sent straight
    // to the label it would arrive even if the line blocked the mouse.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    // Counts entries equal to this text, so the Down and Up entries of the same click don't
    // matter.
    EXPECT_EQ(log.count("label Click"), 1);
    const QImage picture = window->grab(QRect(0, 0, 100, 100)).toImage();
    EXPECT_EQ(picture.pixelColor(50, 20), QColor(0, 0, 255));
    line->setBorderStyle(Line::Transparent);
    EXPECT_NE(window->grab(QRect(0, 0, 100, 100)).toImage().pixelColor(50, 20), QColor(0, 0, 255));
}

TEST_F(StaticControlsTest, ImageFitsItsPictureUnlessStretched) {
    Image* image = place<Image>(window.get());
    image->setGeometryTwips(0, 0, 1500, 1500);
    QPixmap icon(32, 24);
    icon.fill(Qt::blue);
    // Without stretch the picture sets the size: the 100 by 100 image shrinks to 32 by 24, and a
    // border added later leaves that alone.
    image->setPicture(icon);
    EXPECT_EQ(image->size(), QSize(32, 24));
    image->setBorderStyle(Image::FixedSingle);
    EXPECT_EQ(image->size(), QSize(32, 24));
    image->setStretch(true);
    // The size is set again because the picture had shrunk it; with stretch on, setting the
    // picture must leave it at 100 by 100.
    image->setGeometryTwips(0, 0, 1500, 1500);
    image->setPicture(icon);
    EXPECT_EQ(image->size(), QSize(100, 100));
}

TEST(Beep, RecorderCountsBeepsInsteadOfSounding) {
    platform::BeepRecorder recorder;
    platform::Beep();
    platform::Beep();
    EXPECT_EQ(recorder.count(), 2);
}

}  // namespace
