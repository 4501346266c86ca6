#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QMessageLogContext>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/GlyphWarmUp.h"
#include "platform/Label.h"
#include "platform/LookPainting.h"
#include "platform/PaintWarmUp.h"
#include "platform/SSCommand.h"
#include "platform/SSFrame.h"
#include "platform/SSPanel.h"
#include "platform/TextBox.h"
#include "platform/VSDraw.h"

using platform::Label;

namespace {

QFont gothic(int points, bool bold = false) {
    QFont font(QString::fromUtf8("ＭＳ Ｐゴシック"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Every captioned control kind, made on `parent` with a caption in its place.
std::vector<QWidget*> captionedControls(QWidget& parent) {
    const QString caption = QString::fromUtf8("検査日 ：2020/05/01");
    auto* label = new Label(&parent);
    label->setBorderStyle(Label::FixedSingle);
    label->setCaption(caption);
    auto* panel = new platform::SSPanel(&parent);
    panel->setCaption(caption);
    auto* command = new platform::SSCommand(&parent);
    command->setText(caption);
    auto* frame = new platform::Frame(&parent);
    frame->setCaption(caption);
    auto* box = new platform::SSFrame(&parent);
    box->setCaption(caption);
    std::vector<QWidget*> controls = {label, panel, command, frame, box};
    for (int i = 0; i < int(controls.size()); ++i) {
        controls[i]->setGeometry(8, 8 + 40 * i, 220, 36);
        controls[i]->setFont(gothic(9 + i, i % 2 == 1));
    }
    return controls;
}

QImage opaque(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// What the warm-up draws of a control is what the control's own paint shows.
TEST(PaintWarmUpTest, EachControlsLookIsWhatItsPaintShows) {
    QWidget window;
    window.resize(240, 220);
    const std::vector<QWidget*> controls = captionedControls(window);
    window.show();
    for (QWidget* control : controls) {
        auto* look = dynamic_cast<platform::LookPainting*>(control);
        ASSERT_NE(look, nullptr) << control->metaObject()->className();
        EXPECT_TRUE(look->showsCaption());
        QImage drawn(control->size(), QImage::Format_RGB32);
        {
            QPainter painter(&drawn);
            look->paintLook(painter);
        }
        EXPECT_EQ(drawn, opaque(control->grab().toImage())) << control->metaObject()->className();
    }
}

TEST(PaintWarmUpTest, ALabelsLookWithACaptionIsWhatItShowsOnceGivenIt) {
    QWidget window;
    auto* label = new Label(&window);
    label->setGeometry(0, 0, 200, 20);
    label->setFont(gothic(11));
    window.show();
    const QString caption = QString::fromUtf8("担当 医師 ：");
    QImage drawn(label->size(), QImage::Format_RGB32);
    {
        QPainter painter(&drawn);
        label->paintLookWith(painter, caption);
    }
    EXPECT_TRUE(label->caption().isEmpty());
    label->setCaption(caption);
    EXPECT_EQ(drawn, opaque(label->grab().toImage()));
}

// A window of two pages on top of each other, as a tab control keeps them: the first shown, the
// second hidden with its captioned controls, an empty label that a caption comes to later and a
// graph, scaled ahead, that numbers are written on later.
struct TwoPages {
    explicit TwoPages(QWidget& window) {
        window.resize(300, 220);
        for (QWidget*& page : pages) {
            page = new QWidget(&window);
            page->setGeometry(0, 0, 300, 220);
        }
        new Label(pages[0]);
        captionedControls(*pages[1]);
        later = new Label(pages[1]);
        later->setGeometry(8, 200, 220, 18);
        graph = new platform::VSDraw(pages[1]);
        graph->setGeometry(236, 8, 56, 190);
        graph->setScaleHeight(1000);
        graph->setFontSize(37);
        pages[1]->setVisible(false);
    }
    QImage secondPage(QWidget& window) {
        pages[0]->setVisible(false);
        pages[1]->setVisible(true);
        later->setCaption(QString::fromUtf8("ｵｰﾀﾞNo："));
        for (int i = 0; i < 5; ++i) {
            graph->setTextX(1.3 * i);
            graph->setTextY(37.0 + 180.0 * i);
            graph->setText(QString::number(100 - 10 * i));
        }
        return window.grab().toImage();
    }
    QWidget* pages[2] = {};
    Label* later = nullptr;
    platform::VSDraw* graph = nullptr;
};

// What a clinician or a test could read of the window's controls.
QStringList stateOf(const QWidget& window) {
    QStringList state;
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        const auto* label = qobject_cast<const Label*>(w);
        state << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(w->metaObject()->className())
                     .arg(w->isVisible())
                     .arg(QStringLiteral("%1,%2 %3x%4")
                              .arg(w->x())
                              .arg(w->y())
                              .arg(w->width())
                              .arg(w->height()))
                     .arg(w->font().key(), label != nullptr ? label->caption() : QString());
    }
    return state;
}

// Counts the paint events any widget gets.
class PaintCount : public QObject {
public:
    PaintCount() { QCoreApplication::instance()->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST(PaintWarmUpTest, LeavesTheWindowAndItsLaterPicturesAsTheyWere) {
    QWidget warmed;
    TwoPages warmedPages(warmed);
    warmed.show();
    // The showing's own paints, before the warm-up's turns.
    QCoreApplication::processEvents();
    const QStringList before = stateOf(warmed);
    const QImage shown = warmed.grab().toImage();
    {
        const PaintCount count;
        platform::warmHiddenCaptionsInSteps(warmed,
                                            {{warmedPages.later, QStringLiteral("ID   ：")}});
        for (int turn = 0; turn < 32; ++turn) {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(count.paints, 0);
    }
    EXPECT_EQ(stateOf(warmed), before);
    EXPECT_EQ(warmed.grab().toImage(), shown);

    QWidget plain;
    TwoPages plainPages(plain);
    plain.show();
    EXPECT_EQ(warmedPages.secondPage(warmed), plainPages.secondPage(plain));
}

// The fonts to draw figures in ahead: only those a control shows a caption in, each once however
// many controls share it; a font nothing has written in yet is left to its first caption.
TEST(PaintWarmUpTest, FontsWrittenInAreThoseCaptionsShowEachOnce) {
    QWidget window;
    window.setFont(gothic(9));
    for (int i = 0; i < 2; ++i) {
        auto* label = new Label(&window);
        label->setFont(gothic(11, true));
        label->setCaption(QString::fromUtf8("検査日"));
        (new Label(&window))->setFont(gothic(12));
        auto* box = new platform::TextBox(&window);
        box->setFont(gothic(8));
        auto* drawing = new platform::VSDraw(&window);
        drawing->resize(300, 200);
        drawing->setFontSize(30);
    }

    const std::vector<QFont> fonts = platform::fontsWrittenIn(window);
    ASSERT_EQ(fonts.size(), 1U);
    EXPECT_EQ(fonts.front(), gothic(11, true));
}

// A label that counts the drawings of its look.
class CountedLabel : public Label {
public:
    CountedLabel(QWidget* parent, int& drawings) : Label(parent), m_drawings(drawings) {}
    void paintLook(QPainter& painter) override {
        ++m_drawings;
        Label::paintLook(painter);
    }

private:
    int& m_drawings;
};

// Drawn in steps, one control per turn of the event loop, so a press waits for one control at
// most; a control released between turns is passed over, and the window's release ends the rest.
TEST(PaintWarmUpTest, InStepsDrawsOneControlPerTurnAndOutlivesWhatIsReleased) {
    auto window = std::make_unique<QWidget>();
    auto* page = new QWidget(window.get());
    int drawings = 0;
    std::vector<QPointer<CountedLabel>> labels;
    for (int i = 0; i < 4; ++i) {
        auto* label = new CountedLabel(page, drawings);
        label->setGeometry(0, 20 * i, 200, 18);
        label->setCaption(QString::fromUtf8("検査日 ：%1").arg(i));
        labels.emplace_back(label);
    }
    page->setVisible(false);
    window->show();

    // Right after the show the window has no image yet: the first step draws all the same, and
    // without a painter's warning.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    platform::warmHiddenCaptionsInSteps(*window);
    qInstallMessageHandler(before);
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'|').toStdString();
    delete labels[1];
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(drawings, 2);
    window.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(drawings, 2);

    QWidget whole;
    auto* wholePage = new QWidget(&whole);
    int wholeDrawings = 0;
    for (int i = 0; i < 3; ++i) {
        (new CountedLabel(wholePage, wholeDrawings))->setCaption(QStringLiteral("ID"));
    }
    wholePage->setVisible(false);
    whole.show();
    platform::warmHiddenCaptionsInSteps(whole);
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(wholeDrawings, 3);
}

// A control drawn ahead keeps the pixels it drew: its first paint, as long as it looks the same,
// copies them instead of drawing its look again.
TEST(PaintWarmUpTest, AControlDrawnAheadCopiesItsKeptLookAtItsFirstPaint) {
    QWidget window;
    window.resize(240, 80);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 240, 80);
    int drawings = 0;
    auto* label = new CountedLabel(page, drawings);
    label->setGeometry(8, 8, 200, 18);
    label->setCaption(QString::fromUtf8("検査日 ：2020/05/01"));
    page->setVisible(false);
    window.show();
    QCoreApplication::processEvents();

    platform::warmHiddenCaptionsInSteps(window);
    for (int turn = 0; turn < 8; ++turn) {
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(drawings, 1);
    page->setVisible(true);
    label->repaint();
    EXPECT_EQ(drawings, 1);
    label->setCaption(QString::fromUtf8("検査日 ：2020/05/02"));
    label->repaint();
    EXPECT_EQ(drawings, 2);
}

// On its window a look is drawn straight at its first paint and kept only when painted again: a
// read-out whose figures change at every opening pays for no image that is never copied. At each
// step the window shows what a label made with that caption shows.
TEST(PaintWarmUpTest, OnItsWindowAControlKeepsOnlyALookPaintedTwice) {
    const QString first = QString::fromUtf8("検査日 ：2020/05/01");
    const QString second = QString::fromUtf8("検査日 ：2020/05/02");
    const QRect place(8, 8, 200, 18);
    QWidget window;
    window.resize(240, 80);
    int drawings = 0;
    auto* label = new CountedLabel(&window, drawings);
    label->setGeometry(place);
    label->setCaption(second);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const auto fresh = [&](const QString& caption) {
        QWidget other;
        other.resize(window.size());
        auto* made = new Label(&other);
        made->setGeometry(place);
        made->setCaption(caption);
        return opaque(other.grab(place).toImage());
    };
    struct Step {
        const QString& caption;
        int drawn;
    };
    const Step steps[] = {{first, 1}, {first, 1}, {first, 0}, {second, 1},
                          {first, 1}, {first, 1}, {first, 0}};
    int index = 0;
    for (const Step& step : steps) {
        label->setCaption(step.caption);
        const int before = drawings;
        label->repaint();
        EXPECT_EQ(drawings - before, step.drawn) << "step " << index;
        EXPECT_TRUE(opaque(window.screen()->grabWindow(window.winId()).toImage()).copy(place) ==
                    fresh(step.caption))
            << "step " << index;
        ++index;
    }
}

// A window that counts the warm-ups that ask for its captions to come.
class CountingForm : public platform::Form {
public:
    int warmUps = 0;

protected:
    std::vector<std::pair<Label*, QString>> captionsToCome() override {
        ++warmUps;
        return {};
    }
};

TEST(PaintWarmUpTest, AWindowWarmsUpOnceRightAfterItsFirstShowingWhenAsked) {
    CountingForm asked;
    asked.warmHiddenCaptionsAtFirstShowing();
    CountingForm plain;
    for (CountingForm* form : {&asked, &plain}) {
        form->show();
        EXPECT_EQ(form->warmUps, 0);
        QCoreApplication::processEvents();
        form->hide();
        form->show();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(asked.warmUps, 1);
    EXPECT_EQ(plain.warmUps, 0);
}

}  // namespace
