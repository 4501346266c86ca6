#include <QEvent>
#include <algorithm>
#include <functional>

#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
namespace {

constexpr int kCaptionWidth = 1200;
constexpr int kCaptionHeight = 240;

// Runs `place` whenever the watched control moves or changes size.
class GeometryFollower : public QObject {
public:
    GeometryFollower(QWidget* watched, std::function<void()> place)
        : QObject(watched), m_place(std::move(place)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            m_place();
        }
        return false;
    }

private:
    std::function<void()> m_place;
};

}  // namespace

namespace live {

// The time-axis captions follow the alarm strip: in a row under it, the first under the graphs'
// left edge, the last under their right edge; the panel's frame lines follow it too. The
// scale-width caption, the frame lines and the header labels stay hidden.
void LivePanel::layoutLiveGraph() {
    for (int k = 0; k <= 8; ++k) {
        platform::Label& caption = f.graph().Label3[k];
        caption.setFontAll("ＭＳ Ｐゴシック", 9);
        caption.setAlignment(
            k == 0 ? platform::Label::AlignLeft
                   : (k == 8 ? platform::Label::AlignRight : platform::Label::AlignCenter));
        caption.setBackStyle(platform::Label::Transparent);
    }
    new GeometryFollower(f.graph().VSDraw3, [this] {
        const int left = f.graph().VSDraw3->leftTwips();
        const int width = f.graph().VSDraw3->widthTwips();
        const int top = f.graph().VSDraw3->topTwips() + f.graph().VSDraw3->heightTwips();
        for (int k = 0; k <= 8; ++k) {
            const int centre = left + width * k / 8;
            const int captionLeft =
                k == 0 ? left
                       : (k == 8 ? left + width - kCaptionWidth : centre - kCaptionWidth / 2);
            f.graph().Label3[k].setGeometryTwips(std::max(0, captionLeft), top, kCaptionWidth,
                                                 kCaptionHeight);
            f.graph().Label3[k].raise();
        }
        // The graph panel's frame lines: its height beside the graphs, its width under them.
        const int graphTop = f.graph().VSDraw1->topTwips();
        const int graphBottom = f.graph().VSDraw2->topTwips() + f.graph().VSDraw2->heightTwips();
        Line1->setPoints(left, graphTop, left, graphBottom);
        Line9->setPoints(left, graphBottom, left + width, graphBottom);
    });
    Line1->setVisible(false);
    Line9->setVisible(false);
    f.graph().Label20->setVisible(false);
    for (const auto& [index, label] : Label30) {
        label->setVisible(false);
    }
    for (const int strip : {0, 1, 3, 4}) {
        f.VSDraw7[strip].setFontSize(45);
    }
}

void LivePanel::connectLiveGraph() {
    layoutLiveGraph();
}

}  // namespace live
